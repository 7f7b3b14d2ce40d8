/*
 * Computes an element's rectangle and anchor reference from its parent's, and keeps the
 * Transform's local x/y in step with them. Queries go through Current, which recomputes its memo
 * only when an input differs. SyncTransform builds on that and settles whether the Transform or
 * anchoredPosition changed last. The setters sync both before and after their write.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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

namespace {
// Shared by all rectangles, so a stamp identifies one computation of one rectangle.
uint64_t g_memoStamps = 0;
uint64_t g_passes = 0;
bool g_inPass = false;
}  // namespace

void RectTransform::BeginLayoutPass() {
  ++g_passes;
  g_inPass = true;
}

void RectTransform::EndLayoutPass() { g_inPass = false; }

// Caches the lookups per hierarchy version, sparing a component search on each query.
void RectTransform::FindLinks() const {
  const uint64_t version = World::Current().hierarchyVersion();
  if (_linksVersion == version) return;
  const Transform* parent = transform()->parent();
  _parentRt = parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
  _ownCanvas = GetComponent<Canvas>();
  _linksVersion = version;
}

// Recurses up the parent chain, so a change in an ancestor reaches this element through fresh
// stamps. anchoredPosition is not an input: the rectangle is relative to the pivot, so moving the
// element leaves the memo valid.
const RectTransform::Memo& RectTransform::Current() const {
  Memo& m = _memo;
  FindLinks();
  const RectTransform* parentRt = _parentRt;
  Rect parentRect;
  uint64_t parentStamp = 0;
  if (parentRt != nullptr) {
    // The parent's memo is used directly only if it was checked in this very pass; otherwise the
    // parent checks itself first.
    const bool checked = g_inPass && parentRt->_memo.valid && parentRt->_memo.pass == g_passes;
    const Memo& pm = checked ? parentRt->_memo : parentRt->Current();
    parentRect = pm.rect;
    parentStamp = pm.stamp;
  } else if (const Canvas* canvas = _ownCanvas) {
    // A root canvas spans the screen; anything else without a rectangle parent anchors to its
    // parent's origin.
    const Vector2 s = canvas->CanvasSize();
    parentRect = {-s.x / 2, -s.y / 2, s.x, s.y};
  }
  // With a parent, an equal stamp proves its rectangle unchanged. Without one the rectangle itself
  // is compared, which catches a new canvas size.
  const bool same = m.valid && m.parent == parentRt &&
                    (parentRt != nullptr ? m.parentStamp == parentStamp : m.parentRect == parentRect) &&
                    m.anchorMin == anchorMin && m.anchorMax == anchorMax && m.pivot == pivot &&
                    m.sizeDelta == sizeDelta;
  // Marked before the early return, so children can also rely on a memo that needed no
  // recomputing.
  if (g_inPass) m.pass = g_passes;
  if (same) return m;
  m.valid = true;
  m.parent = parentRt;
  m.parentStamp = parentStamp;
  m.parentRect = parentRect;
  m.anchorMin = anchorMin;
  m.anchorMax = anchorMax;
  m.pivot = pivot;
  m.sizeDelta = sizeDelta;
  const Rect& p = parentRect;
  // Parent 800 wide from x = -400, anchors 0 to 1, sizeDelta -20, pivot 0.5: width 780, rect.x
  // -390, reference x 0.
  const Vector2 s{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                  p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  m.rect = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  const Vector2 a{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  const Vector2 b{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  m.anchorReference = {a.x + (b.x - a.x) * pivot.x, a.y + (b.y - a.y) * pivot.y};
  m.stamp = ++g_memoStamps;
  return m;
}

Rect RectTransform::parentRect() const { return Current().parentRect; }

Vector2 RectTransform::size() const {
  const Rect& r = Current().rect;
  return {r.width, r.height};
}

Rect RectTransform::rect() const { return Current().rect; }

Vector2 RectTransform::AnchorReference() const { return Current().anchorReference; }

void RectTransform::SyncTransform() {
  Transform* t = transform();
  const Vector3 local = t->localPosition();
  // A local position other than the one last written means other code moved the Transform. The old
  // reference is subtracted because the move was made against it: with old reference 0, local x 30
  // and new reference 50, anchoredPosition becomes 30 and the pivot goes to 80.
  if (local.x != _applied.x || local.y != _applied.y) anchoredPosition = Vector2{local.x, local.y} - _lastRef;
  const Vector2 ref = AnchorReference();
  const Vector2 want = ref + anchoredPosition;
  if (want.x != local.x || want.y != local.y) t->SetLocalPosition({want.x, want.y, local.z});
  _applied = want;
  _lastRef = ref;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Absorbs any pending Transform move first; otherwise the second sync would take that move as
  // newer and overwrite the position just set.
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
  // anchoredPosition is kept, so changing the anchors moves the element along with its reference
  // point.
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
    // Solves size = span + sizeDelta for sizeDelta: a value of 300 with anchors spanning half of
    // an 800 parent gives -100.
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
