#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width);
  float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Takes a spare from the pool, or a new empty one.
template <class T>
T TakeSpare(std::vector<T>& spares) {
  if (spares.empty()) return T();
  T spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

// Returns the room of `value` to the pool (small strings have none worth keeping).
template <class T>
void KeepSpare(std::vector<T>& spares, T& value, size_t worthKeeping) {
  if (value.capacity() <= worthKeeping) return;
  value.clear();
  spares.push_back(std::move(value));
}

// Room made up front for a busy frame's image paths, texts and polygons, so that a frame that
// draws more of them than any frame before still allocates nothing.
constexpr size_t RESERVED_TEXTS = 128;
constexpr size_t RESERVED_TEXT_CHARS = 96;
constexpr size_t RESERVED_POINT_LISTS = 64;
constexpr size_t RESERVED_POINTS = 8;

}  // namespace

DrawList::DrawList() {
  _spareTexts.resize(RESERVED_TEXTS);
  for (std::string& text : _spareTexts) text.reserve(RESERVED_TEXT_CHARS);
  _sparePoints.resize(RESERVED_POINT_LISTS);
  for (std::vector<Vector2>& points : _sparePoints) points.reserve(RESERVED_POINTS);
}

DrawCommand& DrawList::Add(DrawCommand command) {
  if (!_clips.empty()) command.clip = command.clip ? Intersect(*command.clip, _clips.back()) : _clips.back();
  _commands.push_back(std::move(command));
  return _commands.back();
}

void DrawList::FillRect(const Rect& r, Color c, SortKey key, float rotation) {
  DrawCommand cmd;
  cmd.kind = DrawKind::FilledRect;
  cmd.rect = r;
  cmd.color = c;
  cmd.key = key;
  cmd.rotation = rotation;
  Add(std::move(cmd));
}

void DrawList::StrokeRect(const Rect& r, Color c, float thickness, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::RectOutline;
  cmd.rect = r;
  cmd.color = c;
  cmd.thickness = thickness;
  cmd.key = key;
  Add(std::move(cmd));
}

void DrawList::FillEllipse(const Rect& box, Color c, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::FilledEllipse;
  cmd.rect = box;
  cmd.color = c;
  cmd.key = key;
  Add(std::move(cmd));
}

void DrawList::StrokeEllipse(const Rect& box, Color c, float thickness, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::EllipseOutline;
  cmd.rect = box;
  cmd.color = c;
  cmd.thickness = thickness;
  cmd.key = key;
  Add(std::move(cmd));
}

void DrawList::Line(Vector2 a, Vector2 b, Color c, float thickness, SortKey key) {
  Polyline({a, b}, c, thickness, false, key);
}

void DrawList::Polyline(std::span<const Vector2> points, Color c, float thickness, bool closed, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::Polyline;
  cmd.points = TakeSpare(_sparePoints);
  cmd.points.assign(points.begin(), points.end());
  cmd.color = c;
  cmd.thickness = thickness;
  cmd.closed = closed;
  cmd.key = key;
  Add(std::move(cmd));
}

void DrawList::FillPolygon(std::span<const Vector2> points, Color c, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::FilledPolygon;
  cmd.points = TakeSpare(_sparePoints);
  cmd.points.assign(points.begin(), points.end());
  cmd.color = c;
  cmd.key = key;
  Add(std::move(cmd));
}

DrawCommand& DrawList::Image(const Rect& destination, Color tint, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::Image;
  cmd.imagePath = TakeSpare(_spareTexts);
  cmd.rect = destination;
  cmd.color = tint;
  cmd.key = key;
  return Add(std::move(cmd));
}

DrawCommand& DrawList::Text(std::string_view text, const Rect& box, float fontSize, Color c,
                            TextAnchor anchor, SortKey key) {
  DrawCommand cmd;
  cmd.kind = DrawKind::Text;
  cmd.text = TakeSpare(_spareTexts);
  cmd.text.assign(text);
  cmd.rect = box;
  cmd.fontSize = fontSize;
  cmd.color = c;
  cmd.anchor = anchor;
  cmd.key = key;
  return Add(std::move(cmd));
}

void DrawList::PushClip(const Rect& r) { _clips.push_back(_clips.empty() ? r : Intersect(_clips.back(), r)); }

void DrawList::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
}

void DrawList::Sort() {
  // Stable by key, through an index list and a second command list that both keep their room
  // from frame to frame: a steady frame sorts without allocating.
  const size_t n = _commands.size();
  _order.resize(n);
  for (size_t i = 0; i < n; ++i) _order[i] = static_cast<uint32_t>(i);
  std::sort(_order.begin(), _order.end(), [&](uint32_t a, uint32_t b) {
    const SortKey& ka = _commands[a].key;
    const SortKey& kb = _commands[b].key;
    return ka < kb || (!(kb < ka) && a < b);
  });
  _sorted.resize(n);
  for (size_t i = 0; i < n; ++i) _sorted[i] = std::move(_commands[_order[i]]);
  _commands.swap(_sorted);
}

void DrawList::Clear() {
  const size_t smallText = std::string().capacity();
  for (DrawCommand& cmd : _commands) {
    KeepSpare(_sparePoints, cmd.points, 0);
    KeepSpare(_spareTexts, cmd.imagePath, smallText);
    KeepSpare(_spareTexts, cmd.text, smallText);
  }
  _commands.clear();
  _clips.clear();
}

}  // namespace engine
