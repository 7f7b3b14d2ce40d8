#pragma once
// A screen-space canvas: draws the UI elements below it, scaled so that the project's reference
// resolution fits the output surface (blend of width and height matching by
// `matchWidthOrHeight`: 0 width, 1 height). A root canvas (no canvas above it) spans the screen;
// its own RectTransform is kept stretched over it.
//
// Drawing order: canvases by sorting order (lower first), equal orders in hierarchy order; inside
// a canvas depth first, parents before children. A nested canvas draws inline with its parent
// canvas unless `overrideSorting` is set, in which case it sorts by its own `sortingOrder`.
// A disabled canvas hides everything below it.
// Scene data: {"type": "Canvas", "sortingOrder": 10, "overrideSorting": true}

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  float matchWidthOrHeight = 0.5f;

  void SetSortingOrder(int order) { sortingOrder = order; }
  int GetSortingOrder() const { return sortingOrder; }

  // The top-most canvas above (or at) this one.
  Canvas* rootCanvas() const;
  bool isRootCanvas() const { return rootCanvas() == this; }
  // The sorting order this canvas's elements draw at.
  int renderOrder() const;

  // Pixels per canvas unit (of the root canvas).
  float scaleFactor() const;
  // The root canvas's size in canvas units (the screen divided by the scale factor).
  Vector2 CanvasSize() const;

  // Canvas space: the root canvas's parent frame (world space for a root object), y up, the
  // screen centre at the origin.
  Vector2 WorldToCanvasPoint(Vector3 world) const;
  Vector3 CanvasToWorldPoint(Vector2 canvasPoint) const;
  Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
  Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const;

  void Awake() override;
  void OnEnable() override;

  static void Reflect(TypeBuilder<Canvas>& t);

 private:
  mutable Canvas* _root = nullptr;
  mutable uint64_t _rootVersion = 0;
  struct ScaleMemo {
    float width = -1, height = -1, refX = 0, refY = 0, match = 0, scale = 1;
  };
  mutable ScaleMemo _scale;
};

}  // namespace engine
