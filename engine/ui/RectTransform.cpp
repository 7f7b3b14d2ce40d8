#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Base<Component>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}
ENGINE_REGISTER_TYPE(RectTransform)

Rect RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  if (parent != nullptr) {
    if (auto* rt = parent->gameObject()->GetComponent<RectTransform>()) return rt->rect();
  }
  // A root canvas spans the screen; anything else without a rectangle parent anchors to its
  // parent's origin.
  if (auto* canvas = GetComponent<Canvas>()) {
    const Vector2 s = canvas->CanvasSize();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
  }
  return {};
}

Vector2 RectTransform::size() const {
  const Rect p = parentRect();
  return {p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect p = parentRect();
  const Vector2 a{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  const Vector2 b{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  return {a.x + (b.x - a.x) * pivot.x, a.y + (b.y - a.y) * pivot.y};
}

void RectTransform::SyncTransform() {
  Transform* t = transform();
  const Vector3 local = t->localPosition();
  if (local.x != _applied.x || local.y != _applied.y) anchoredPosition = Vector2{local.x, local.y} - _lastRef;
  const Vector2 ref = AnchorReference();
  const Vector2 want = ref + anchoredPosition;
  if (want.x != local.x || want.y != local.y) t->SetLocalPosition({want.x, want.y, local.z});
  _applied = want;
  _lastRef = ref;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  SyncTransform();
  anchoredPosition = position;
  SyncTransform();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  SyncTransform();
  sizeDelta = size;
  SyncTransform();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SyncTransform();
  anchorMin = min;
  anchorMax = max;
  SyncTransform();
}

void RectTransform::SetPivot(Vector2 value) {
  SyncTransform();
  pivot = value;
  SyncTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
  const Rect p = parentRect();
  Vector2 d = sizeDelta;
  if (axis == 0) {
    d.x = value - p.width * (anchorMax.x - anchorMin.x);
  } else {
    d.y = value - p.height * (anchorMax.y - anchorMin.y);
  }
  SetSizeDelta(d);
}

Vector3 RectTransform::LocalToWorld(Vector2 local) const {
  return transform()->TransformPoint({local.x, local.y, 0});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  return {LocalToWorld({r.x, r.y}), LocalToWorld({r.x, r.y + r.height}),
          LocalToWorld({r.x + r.width, r.y + r.height}), LocalToWorld({r.x + r.width, r.y})};
}

}  // namespace engine
