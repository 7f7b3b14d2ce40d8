#pragma once
// One frame's drawing, as a flat list of commands in pixels of the output surface (origin top
// left, y down). Producers (world drawables through the camera, canvases) append commands with a
// sort key; the Renderer sorts the list once and a backend draws it front to back in list order.
//
// Contracts:
// - Coordinates and sizes are pixels; rotations are degrees, clockwise on screen, about the
//   centre of the command's rect.
// - Colours are multiplied by nothing further: a command's colour is what lands on the surface
//   (alpha-blended). Channels outside 0..1 are clamped when drawn.
// - Sort() is stable: commands with equal keys keep the order they were added in. A command's
//   key is taken when it is added; writing `key` on a command afterwards does not move it.
// - A command with a clip rect is drawn only inside that rect (pixels).
// - A list keeps its commands' room from frame to frame: a frame like the one before adds its
//   commands (points, image paths, texts and batch pieces included) without allocating.
// - A batch is one command holding filled rects and triangles at one key; a backend draws its
//   pieces in the order added, each as the FilledRect or FilledPolygon command it stands for
//   (with the batch's clip), so a batch draws the same pixels as those commands would.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"

namespace engine {

// The output surface: what producers need to lay out their drawing.
struct ScreenInfo {
  int width = 1280;
  int height = 720;
  Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// World drawing comes first, then canvases (screen-space UI), then the overlay (diagnostics).
enum class DrawGroup : int { World = 0, Canvas = 1, Overlay = 2 };

// Orders commands: group, then layer, then order. World: layer = sorting-layer index, order =
// order in layer. Canvas: layer = the canvas's sorting order, order = the element's drawing order
// inside the canvas (depth first, parents before children).
struct SortKey {
  DrawGroup group = DrawGroup::World;
  int layer = 0;
  int order = 0;

  static constexpr SortKey World(int sortingLayerIndex, int orderInLayer) {
    return {DrawGroup::World, sortingLayerIndex, orderInLayer};
  }
  static constexpr SortKey Canvas(int canvasSortingOrder, int elementOrder) {
    return {DrawGroup::Canvas, canvasSortingOrder, elementOrder};
  }
  static constexpr SortKey Overlay(int order = 0) { return {DrawGroup::Overlay, 0, order}; }
  constexpr bool operator<(const SortKey& o) const {
    if (group != o.group) return group < o.group;
    if (layer != o.layer) return layer < o.layer;
    return order < o.order;
  }
  constexpr bool operator==(const SortKey&) const = default;
};

enum class DrawKind : uint8_t {
  FilledRect,
  RectOutline,
  FilledEllipse,
  EllipseOutline,
  Polyline,
  FilledPolygon,
  Image,
  Text,
  Batch,
};

// What an image stands in for when it has no PNG (or the PNG cannot be read).
enum class ImageShape : uint8_t { Rect, Circle, Triangle };

// Text placement inside its box.
enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Value names as authored data writes them.
ENGINE_ENUM_NAMES(ImageShape, {ImageShape::Rect, "rect"}, {ImageShape::Circle, "circle"},
                  {ImageShape::Triangle, "triangle"})

ENGINE_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                  {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                  {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                  {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                  {TextAnchor::LowerRight, "LowerRight"})

// One piece of a batch: a filled axis-aligned rect (a FilledRect command with no rotation) or a
// filled triangle (a FilledPolygon command of its corners a, b, c).
struct DrawPiece {
  Color color;
  // Rects: `a` is the top-left corner and `b` the size; `c` is unused.
  Vector2 a, b, c;
  bool triangle = false;
  Rect rect() const { return {a.x, a.y, b.x, b.y}; }
};

// A new field needs its default restored in DrawList::Next, which reuses commands, and its copy
// in DrawList::AddCopy.
struct DrawCommand {
  DrawKind kind = DrawKind::FilledRect;
  SortKey key;
  Color color = Color::white();
  // Rects and ellipses: the shape's box. Images: the destination. Texts: the layout box.
  Rect rect;
  float rotation = 0;
  // Outlines and polylines: stroke width in pixels.
  float thickness = 1;
  // Polylines (closed or open) and polygons (convex or simple, filled by triangle fan).
  std::vector<Vector2> points;
  bool closed = false;
  std::optional<Rect> clip;

  // Images: an optional PNG (path as given to the loader; empty for none) and the shape drawn
  // in its place. `source` selects a part of the PNG in normalised coordinates (0..1, origin
  // top left), e.g. {0, 0, fill, 1} for a horizontal fill.
  std::string imagePath;
  ImageShape shape = ImageShape::Rect;
  bool flipX = false;
  bool flipY = false;
  std::optional<Rect> source;

  // Texts: UTF-8 text, font size in pixels, placement; `wrap` breaks lines at the box width.
  std::string text;
  float fontSize = 24;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool wrap = false;

  // Batches: their pieces in the list that made them (see DrawList::pieces).
  uint32_t firstPiece = 0;
  uint32_t pieceCount = 0;
};

class DrawList final {
 public:
  // The commands in drawing order once sorted (in the order added until then). Valid until the
  // list changes.
  class Commands {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = DrawCommand;
      using difference_type = std::ptrdiff_t;
      using pointer = const DrawCommand*;
      using reference = const DrawCommand&;
      Iterator() = default;
      Iterator(const DrawList* list, size_t index) : _list(list), _index(index) {}
      reference operator*() const { return _list->At(_list->_order[_index].slot()); }
      pointer operator->() const { return &**this; }
      Iterator& operator++() {
        ++_index;
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++_index;
        return before;
      }
      bool operator==(const Iterator& o) const { return _index == o._index; }

     private:
      const DrawList* _list = nullptr;
      size_t _index = 0;
    };
    explicit Commands(const DrawList& list) : _list(&list) {}
    size_t size() const { return _list->_order.size(); }
    bool empty() const { return _list->_order.empty(); }
    const DrawCommand& operator[](size_t i) const { return _list->At(_list->_order[i].slot()); }
    Iterator begin() const { return {_list, 0}; }
    Iterator end() const { return {_list, size()}; }

   private:
    const DrawList* _list;
  };

  void FillRect(const Rect& r, Color c, SortKey key, float rotation = 0);
  void StrokeRect(const Rect& r, Color c, float thickness, SortKey key);
  void FillEllipse(const Rect& box, Color c, SortKey key);
  void StrokeEllipse(const Rect& box, Color c, float thickness, SortKey key);
  void Line(Vector2 a, Vector2 b, Color c, float thickness, SortKey key);
  void Polyline(std::span<const Vector2> points, Color c, float thickness, bool closed, SortKey key);
  void Polyline(std::initializer_list<Vector2> points, Color c, float thickness, bool closed, SortKey key) {
    Polyline(std::span<const Vector2>(points.begin(), points.size()), c, thickness, closed, key);
  }
  // A polyline whose points the caller appends to the list returned, which has room for `count`
  // of them; valid until the next command is added.
  std::vector<Vector2>& Polyline(size_t count, Color c, float thickness, bool closed, SortKey key);
  void FillPolygon(std::span<const Vector2> points, Color c, SortKey key);
  void FillPolygon(std::initializer_list<Vector2> points, Color c, SortKey key) {
    FillPolygon(std::span<const Vector2>(points.begin(), points.size()), c, key);
  }
  // An image command with every image field at its default; fill in the rest on the result.
  DrawCommand& Image(const Rect& destination, Color tint, SortKey key);
  DrawCommand& Text(std::string_view text, const Rect& box, float fontSize, Color c, TextAnchor anchor,
                    SortKey key);
  // A copy of a command; a batch copied in keeps none of its pieces.
  DrawCommand& Add(DrawCommand command);
  // The same for a command kept by its producer from an earlier frame: copied into the slot's
  // room, so a frame that hands over the same kept commands as the last allocates nothing.
  DrawCommand& AddCopy(const DrawCommand& command);
  // A command its producer keeps from frame to frame, taken by reference, not copied: it must
  // stay as it is, where it is, until the list is cleared. Under a clip, or for a batch, it is
  // copied in as AddCopy does. Among commands of equal keys, kept ones come after the others. A
  // copy of the list refers to the same kept commands.
  void AddKept(const DrawCommand& command) {
    if (!_clips.empty() || command.kind == DrawKind::Batch) {
      AddCopy(command);
      return;
    }
    // Every entry of the order keeps a slot of the pool, so the sort's lists keep their room.
    if (_order.size() == _pool.size()) Grow();
    _order.push_back(Packed::Of(command.key, KEPT_SLOT | static_cast<uint32_t>(_kept.size())));
    _kept.push_back(&command);
  }

  // Pieces of a batch at `key`: they join the newest command when it is a batch at that key made
  // under the current clip, else they start a new batch. Drawn as FillRect (no rotation) and
  // FillPolygon would draw them, in one command.
  void BatchRect(const Rect& r, Color c, SortKey key) { SetRect(*BatchPieces(key, 1), r, c); }
  void BatchTriangle(Vector2 a, Vector2 b, Vector2 c, Color color, SortKey key) {
    SetTriangle(*BatchPieces(key, 1), a, b, c, color);
  }
  // Room for `count` more pieces of a batch at `key` (joining or starting one, as above), for the
  // caller to fill in with SetRect and SetTriangle; valid until the list changes.
  DrawPiece* BatchPieces(SortKey key, size_t count) {
    if (_openBatch == 0 || _openBatch != _order.size() || !(key == _batchKey)) OpenBatch(key);
    _pool[_openSlot].pieceCount += static_cast<uint32_t>(count);
    if (_pieceCount + count > _pieces.size()) GrowPieces(count);
    DrawPiece* room = _pieces.data() + _pieceCount;
    _pieceCount += count;
    return room;
  }
  // Gives back the last `unused` pieces of the room BatchPieces returned last, for a caller that
  // asked for room for the most it might write; valid before anything else is added.
  void TrimBatch(size_t unused) {
    _pool[_openSlot].pieceCount -= static_cast<uint32_t>(unused);
    _pieceCount -= unused;
  }
  static void SetRect(DrawPiece& piece, const Rect& r, Color c) {
    piece.color = c;
    piece.a = {r.x, r.y};
    piece.b = {r.width, r.height};
    piece.triangle = false;
  }
  static void SetTriangle(DrawPiece& piece, Vector2 a, Vector2 b, Vector2 c, Color color) {
    piece.color = color;
    piece.a = a;
    piece.b = b;
    piece.c = c;
    piece.triangle = true;
  }
  // A batch's pieces in the order added (empty for other commands). Valid until the list changes.
  std::span<const DrawPiece> pieces(const DrawCommand& batch) const {
    if (batch.kind != DrawKind::Batch) return {};
    return {_pieces.data() + batch.firstPiece, batch.pieceCount};
  }

  // Applies to every command added from here until the matching PopClip (nested clips intersect).
  void PushClip(const Rect& r);
  void PopClip();

  void Sort();
  void Clear();
  Commands commands() const { return Commands(*this); }
  size_t size() const { return _order.size(); }
  bool empty() const { return _order.empty(); }

 private:
  // A slot at its defaults (its buffers emptied, their room kept), with the current clip.
  DrawCommand& Next(DrawKind kind, SortKey key, Color c);
  // Opens a batch at `key` as the newest command.
  void OpenBatch(SortKey key);
  void GrowPieces(size_t count);
  void ApplyClip(DrawCommand& command) const;
  // Another block of slots, with room in the sort's lists for all of them.
  void Grow();
  // Room for `count` points in the command's (empty) list.
  void MakeRoom(DrawCommand& command, size_t count);

  // A command's sort key and slot packed into two words, so that ordering compares integers:
  // group and layer in the first, order and slot in the second (signed values offset to sort as
  // unsigned). The slot makes every key distinct and keeps ties in adding order.
  struct Packed {
    uint64_t high = 0;
    uint64_t low = 0;
    static Packed Of(const SortKey& key, uint32_t slot) {
      const auto bias = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
      return {(static_cast<uint64_t>(key.group) << 32) | bias(key.layer), (bias(key.order) << 32) | slot};
    }
    uint32_t slot() const { return static_cast<uint32_t>(low); }
    bool operator<(const Packed& o) const { return high != o.high ? high < o.high : low < o.low; }
  };

  // A slot naming an entry of `_kept` rather than of `_pool`.
  static constexpr uint32_t KEPT_SLOT = 0x80000000u;
  const DrawCommand& At(uint32_t slot) const {
    return (slot & KEPT_SLOT) != 0 ? *_kept[slot & ~KEPT_SLOT] : _pool[slot];
  }

  // Slots, never shrunk; of the first `_order.size()`, those not standing for a kept command
  // hold this frame's commands, in adding order.
  std::vector<DrawCommand> _pool;
  // This frame's kept commands (see AddKept), in adding order.
  std::vector<const DrawCommand*> _kept;
  // Drawing order: the commands' packed keys, naming their slots in `_pool`.
  std::vector<Packed> _order;
  std::vector<Rect> _clips;
  // Sort's working room, kept from frame to frame.
  struct Run {
    uint32_t begin = 0;
    uint32_t end = 0;
  };
  std::vector<Run> _runs;
  std::vector<Packed> _scratch;
  // Every batch's pieces, in adding order; the first `_pieceCount` are this frame's. Never shrunk.
  std::vector<DrawPiece> _pieces;
  size_t _pieceCount = 0;
  // The open batch, as the list's size just after it was added (0 for none), and its key.
  size_t _openBatch = 0;
  SortKey _batchKey;
  uint32_t _openSlot = 0;
  // Whether a slot was handed out whole (an image, a text, a copy), so that any field may differ
  // from its default; the other kinds set only the shape fields, which every reuse resets.
  std::vector<uint8_t> _handedOut;
};

}  // namespace engine
