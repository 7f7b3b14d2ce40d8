#pragma once
// Rectangle placement of a UI element, beside the object's Transform, in canvas units (the
// project's reference resolution scaled to the screen; y up, (0, 0) at the screen centre for a
// root canvas).
//
// The parent rectangle is the parent's RectTransform; for a root canvas it is the whole screen.
// The anchors are fractions of the parent rectangle; the element's pivot sits at the anchor
// reference point (anchors lerped by the pivot) plus `anchoredPosition`; its size is the anchors'
// span plus `sizeDelta`.
//
// Transform sync: the UI keeps the Transform's local x/y equal to the pivot's place in the
// parent's frame (before input and before drawing, and on every setter below), so local moves,
// rotations and scales of the Transform (tweens) apply to the element and world positions of UI
// objects are canvas positions. When code writes the Transform's local position, that write wins
// and `anchoredPosition` follows it. Author `anchoredPosition`, not the object's "position".
// Scene data: {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
//              "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // The element's rectangle in its own frame, relative to its pivot.
  Rect rect() const;
  Vector2 size() const;
  // The parent rectangle in the parent's frame (relative to the parent's pivot).
  Rect parentRect() const;
  // Where anchoredPosition (0, 0) puts the pivot, in the parent's frame.
  Vector2 AnchorReference() const;
  // Whether the parent object has a RectTransform, whose rectangle is this one's parent
  // rectangle; without one a canvas spans the screen.
  bool HasParentRect() const {
    FindLinks();
    return _parentRt != nullptr;
  }

  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 size);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors span.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // A point of the rectangle's frame (relative to the pivot) in world space.
  Vector3 LocalToWorld(Vector2 local) const;

  // Brings the Transform's local position in line (see above); the UI calls it every pass.
  void SyncTransform();

  // Between these two calls (the UI's layout and drawing, which visit parents before children
  // and run no game code), a rectangle already checked since Begin is taken as it is by its
  // children, instead of each query checking its whole chain up to the canvas again. Its own
  // fields are still compared on every query.
  static void BeginLayoutPass();
  static void EndLayoutPass();

  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  // The rectangles last computed, with what they were computed from: a query compares its inputs
  // (own fields, the parent's memo stamp or the canvas size) and recomputes only when one moved,
  // so any write, direct or through a setter, shows at the next query.
  struct Memo {
    bool valid = false;
    const RectTransform* parent = nullptr;
    uint64_t parentStamp = 0;
    Rect parentRect;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Rect rect;
    Vector2 anchorReference;
    uint64_t stamp = 0;  // unique per computation
    uint64_t pass = 0;   // the layout pass it was last checked in
  };
  const Memo& Current() const;
  // The parent's RectTransform and this object's Canvas, looked up again when the hierarchy
  // changes (which it does whenever a component comes or goes).
  void FindLinks() const;

  mutable const RectTransform* _parentRt = nullptr;
  mutable const Canvas* _ownCanvas = nullptr;
  mutable uint64_t _linksVersion = 0;

  Vector2 _applied;  // the local x/y last written to the Transform
  Vector2 _lastRef;  // the anchor reference used for that write
  mutable Memo _memo;
};

}  // namespace engine
