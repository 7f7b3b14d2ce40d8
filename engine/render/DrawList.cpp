#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr size_t SLOT_POINTS = 4;
// A few slots of the first block have room for a long line, which others borrow (see MakeRoom).
constexpr size_t LONG_LINE_SLOTS = 16;
constexpr size_t LONG_LINE_POINTS = 64;
constexpr size_t SLOT_PATH = 128;
constexpr size_t SLOT_BLOCK = 64;
// The first block holds a busy level frame (a few hundred commands) with room to spare.
constexpr size_t FIRST_BLOCK = 1024;
// Batch pieces: room for a screen of busy terrain from the first frame.
constexpr size_t FIRST_PIECES = 2048;

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width);
  float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void DrawList::ApplyClip(DrawCommand& command) const {
  if (!_clips.empty()) command.clip = command.clip ? Intersect(*command.clip, _clips.back()) : _clips.back();
}

void DrawList::Grow() {
  // Slots come in blocks, each with room for the usual polygon and image path, so a frame a
  // little busier than the last seldom allocates.
  const size_t index = _pool.size();
  const size_t grown = index == 0 ? FIRST_BLOCK : index + std::max(SLOT_BLOCK, index / 4);
  _pool.resize(grown);
  for (size_t i = index; i < grown; ++i) {
    _pool[i].points.reserve(i < LONG_LINE_SLOTS ? LONG_LINE_POINTS : SLOT_POINTS);
    _pool[i].imagePath.reserve(SLOT_PATH);
  }
  // The sort's index lists trade buffers: each holds every slot, so no sort allocates.
  _order.reserve(grown);
  _scratch.reserve(grown);
  _runs.reserve(grown);
  _handedOut.resize(grown, 0);
}

DrawCommand& DrawList::Next(DrawKind kind, SortKey key, Color c) {
  const size_t index = _order.size();
  if (index == _pool.size()) Grow();
  DrawCommand& cmd = _pool[index];
  // Grow keeps room in the order for every slot, so this never reallocates.
  if (_order.size() == _order.capacity()) __builtin_unreachable();
  _order.push_back(Packed::Of(key, static_cast<uint32_t>(index)));
  // The shape fields back to their defaults (see DrawCommand), the points emptied but keeping their
  // room; a slot handed out whole has every field reset.
  cmd.rect = {};
  cmd.rotation = 0;
  cmd.thickness = 1;
  cmd.points.clear();
  cmd.closed = false;
  cmd.clip.reset();
  cmd.firstPiece = 0;
  cmd.pieceCount = 0;
  if (_handedOut[index] != 0) {
    _handedOut[index] = 0;
    cmd.imagePath.clear();
    cmd.shape = ImageShape::Rect;
    cmd.flipX = false;
    cmd.flipY = false;
    cmd.source.reset();
    cmd.text.clear();
    cmd.fontSize = 24;
    cmd.anchor = TextAnchor::MiddleCenter;
    cmd.wrap = false;
  }
  cmd.kind = kind;
  cmd.key = key;
  cmd.color = c;
  if (!_clips.empty()) ApplyClip(cmd);
  return cmd;
}

DrawCommand& DrawList::Add(DrawCommand command) {
  DrawCommand& cmd = Next(command.kind, command.key, command.color);
  _handedOut[_order.back().slot()] = 1;
  cmd = std::move(command);
  cmd.firstPiece = 0;
  cmd.pieceCount = 0;
  ApplyClip(cmd);
  return cmd;
}

void DrawList::OpenBatch(SortKey key) {
  DrawCommand& cmd = Next(DrawKind::Batch, key, Color::white());
  cmd.firstPiece = static_cast<uint32_t>(_pieceCount);
  _openBatch = _order.size();
  _batchKey = key;
  _openSlot = _order.back().slot();
}

void DrawList::GrowPieces(size_t count) {
  _pieces.resize(std::max({FIRST_PIECES, 2 * _pieces.size(), _pieceCount + count}));
}

void DrawList::FillRect(const Rect& r, Color c, SortKey key, float rotation) {
  DrawCommand& cmd = Next(DrawKind::FilledRect, key, c);
  cmd.rect = r;
  cmd.rotation = rotation;
}

void DrawList::StrokeRect(const Rect& r, Color c, float thickness, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::RectOutline, key, c);
  cmd.rect = r;
  cmd.thickness = thickness;
}

void DrawList::FillEllipse(const Rect& box, Color c, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::FilledEllipse, key, c);
  cmd.rect = box;
}

void DrawList::StrokeEllipse(const Rect& box, Color c, float thickness, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::EllipseOutline, key, c);
  cmd.rect = box;
  cmd.thickness = thickness;
}

void DrawList::Line(Vector2 a, Vector2 b, Color c, float thickness, SortKey key) {
  Polyline({a, b}, c, thickness, false, key);
}

void DrawList::Polyline(std::span<const Vector2> points, Color c, float thickness, bool closed, SortKey key) {
  Polyline(points.size(), c, thickness, closed, key).assign(points.begin(), points.end());
}

std::vector<Vector2>& DrawList::Polyline(size_t count, Color c, float thickness, bool closed, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::Polyline, key, c);
  cmd.thickness = thickness;
  cmd.closed = closed;
  MakeRoom(cmd, count);
  return cmd.points;
}

void DrawList::FillPolygon(std::span<const Vector2> points, Color c, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::FilledPolygon, key, c);
  MakeRoom(cmd, points.size());
  cmd.points.assign(points.begin(), points.end());
}

void DrawList::MakeRoom(DrawCommand& command, size_t count) {
  if (command.points.capacity() >= count) return;
  // A long line lands in a different slot from frame to frame: it borrows the room of a slot whose
  // points are empty (a shape, or a slot unused this frame) instead of growing a list again.
  for (DrawCommand& other : _pool) {
    if (&other != &command && other.points.empty() && other.points.capacity() >= count) {
      command.points.swap(other.points);
      return;
    }
  }
  command.points.reserve(count);
}

DrawCommand& DrawList::Image(const Rect& destination, Color tint, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::Image, key, tint);
  _handedOut[_order.back().slot()] = 1;
  cmd.rect = destination;
  return cmd;
}

DrawCommand& DrawList::Text(std::string_view text, const Rect& box, float fontSize, Color c,
                            TextAnchor anchor, SortKey key) {
  DrawCommand& cmd = Next(DrawKind::Text, key, c);
  _handedOut[_order.back().slot()] = 1;
  cmd.text.assign(text);
  cmd.rect = box;
  cmd.fontSize = fontSize;
  cmd.anchor = anchor;
  return cmd;
}

void DrawList::PushClip(const Rect& r) {
  _clips.push_back(_clips.empty() ? r : Intersect(_clips.back(), r));
  _openBatch = 0;
}

void DrawList::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
  _openBatch = 0;
}

void DrawList::Sort() {
  // Packed keys are distinct and order ties by slot, which is the adding order: any sort of them
  // is a stable sort of the commands.
  // Producers add runs in key order (a drawable's commands, a tile map, the canvases), so the
  // list is a few sorted runs: merging neighbouring runs pairwise until one is left costs a pass
  // per doubling of the runs. A list that is one run is sorted already.
  _runs.clear();
  size_t start = 0;
  for (size_t i = 1; i < _order.size(); ++i) {
    if (_order[i] < _order[i - 1]) {
      _runs.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(i)});
      start = i;
    }
  }
  if (_runs.empty()) return;
  // The last run's part above every command before it (the canvases after the world, say) is in
  // place already: it is left out of the merging, kept in both lists the merges trade.
  Packed top = _order[_runs.front().end - 1];
  for (const Run& r : _runs) top = std::max(top, _order[r.end - 1]);
  const auto tail = std::upper_bound(_order.begin() + static_cast<std::ptrdiff_t>(start), _order.end(), top);
  const auto merged = static_cast<uint32_t>(tail - _order.begin());
  _runs.push_back({static_cast<uint32_t>(start), merged});
  _scratch.resize(_order.size());
  std::copy(tail, _order.end(), _scratch.begin() + merged);
  while (_runs.size() > 1) {
    size_t kept = 0;
    for (size_t r = 0; r < _runs.size(); r += 2) {
      const Run a = _runs[r];
      const auto from = _order.begin();
      const auto to = _scratch.begin() + a.begin;
      if (r + 1 == _runs.size()) {
        std::copy(from + a.begin, from + a.end, to);
        _runs[kept++] = a;
        break;
      }
      const Run b = _runs[r + 1];
      std::merge(from + a.begin, from + a.end, from + b.begin, from + b.end, to);
      _runs[kept++] = {a.begin, b.end};
    }
    _runs.resize(kept);
    _order.swap(_scratch);
  }
}

void DrawList::Clear() {
  _order.clear();
  _clips.clear();
  _pieceCount = 0;
  _openBatch = 0;
}

}  // namespace engine
