/*
 * Works out which canvas heads a hierarchy, what order its elements draw at and how canvas units
 * map to screen pixels. The scale factor and the point conversions start from the root canvas, so
 * a nested canvas gives the same answers as its root. The root and the scale are remembered in
 * mutable members, each with the values it was made from, and are worked out again when one of
 * those differs.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Base<Component>()
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}
ENGINE_REGISTER_TYPE(Canvas)

void Canvas::Awake() {
  if (GetComponent<RectTransform>() == nullptr) {
    auto* rt = gameObject()->AddComponent<RectTransform>();
    // Only a root is stretched over its whole parent area; a nested canvas keeps the
    // RectTransform's defaults. A RectTransform that already exists is left as it is.
    if (isRootCanvas()) {
      rt->anchorMin = {0, 0};
      rt->anchorMax = {1, 1};
      rt->sizeDelta = {0, 0};
    }
  }
}

void Canvas::OnEnable() { World::Current().GetSystem<UISystem>().RegisterCanvas(*this); }

Canvas* Canvas::rootCanvas() const {
  const uint64_t version = World::Current().hierarchyVersion();
  // The remembered root holds only for the hierarchy version it was found at; another version
  // forces a new walk up the parents.
  if (_root != nullptr && _rootVersion == version) return _root;
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    // Overwritten at each canvas met on the way up, so the last one found, the top-most, wins.
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  }
  _root = root;
  _rootVersion = version;
  return root;
}

int Canvas::renderOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    // The nearest canvas above answers for itself, so the recursion ends at the first one that
    // overrides sorting or is the root.
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c->renderOrder();
  }
  return sortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  const Vector2 ref = Project::Settings().referenceResolution;
  const ScreenInfo screen = Screen::size();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  // Guards the divisions and logarithms below against a zero reference or an empty screen.
  if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1.0f;
  const float match = Mathf::Clamp01(root->matchWidthOrHeight);
  ScaleMemo& m = _scale;
  if (m.width != w || m.height != h || m.refX != ref.x || m.refY != ref.y || m.match != match) {
    // Blending logarithms lets opposite ratios cancel: width ratio 2, height ratio 0.5 and match
    // 0.5 give (1 - 1) / 2 = 0, so scale 1, where a plain average would give 1.25.
    const float logScale = Mathf::LerpUnclamped(std::log2(w / ref.x), std::log2(h / ref.y), match);
    m = {w, h, ref.x, ref.y, match, std::exp2(logScale)};
  }
  return m.scale;
}

Vector2 Canvas::CanvasSize() const {
  const float s = scaleFactor();
  const ScreenInfo screen = Screen::size();
  return {static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s};
}

Vector2 Canvas::WorldToCanvasPoint(Vector3 world) const {
  Transform* frame = rootCanvas()->transform()->parent();
  return frame != nullptr ? Vector2(frame->InverseTransformPoint(world)) : Vector2(world);
}

Vector3 Canvas::CanvasToWorldPoint(Vector2 canvasPoint) const {
  Transform* frame = rootCanvas()->transform()->parent();
  return frame != nullptr ? frame->TransformPoint(canvasPoint) : Vector3(canvasPoint);
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 p) const {
  const float s = scaleFactor();
  const ScreenInfo screen = Screen::size();
  // Screen y grows downwards, hence the minus. On an 800x600 screen at scale 2, (100, 50) lands at
  // (600, 200).
  return {static_cast<float>(screen.width) * 0.5f + p.x * s,
          static_cast<float>(screen.height) * 0.5f - p.y * s};
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 p) const {
  const float s = scaleFactor();
  const ScreenInfo screen = Screen::size();
  return {(p.x - static_cast<float>(screen.width) * 0.5f) / s,
          (static_cast<float>(screen.height) * 0.5f - p.y) / s};
}

}  // namespace engine
