/*
 * Places an element on the screen for drawing and hit tests, and supplies the base behaviour of
 * drawn elements. Freezing a context reduces the path from element through canvas to pixels to an
 * origin and two axis vectors, which LocalToScreen then applies without touching the hierarchy.
 * Projected quads and the pixel scale are derived from that map and remembered with it, so
 * remaking the map must drop both. An unfrozen context goes through the live transforms on each
 * call.
 */
#include "engine/ui/Graphic.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

bool PixelQuad::Contains(Vector2 p) const {
  // Inside a convex quad: on the same side of every edge.
  bool anyPositive = false;
  bool anyNegative = false;
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 a = corners[i];
    const Vector2 b = corners[(i + 1) % 4];
    // The sign tells which side of the edge the point is on. Both signs are tracked because
    // mirroring reverses the winding; zero, a point on the edge's line, rules nothing out.
    const float c = Cross(b - a, p - a);
    if (c > 0) anyPositive = true;
    if (c < 0) anyNegative = true;
  }
  // In a quad collapsed to one point the cross products above are all zero, which would otherwise
  // count as a hit everywhere.
  if (Cross(corners[3] - corners[0], corners[1] - corners[0]) == 0) return false;  // no area
  return !(anyPositive && anyNegative);
}

void UIDrawContext::Freeze() { Freeze(canvas != nullptr ? canvas->scaleFactor() : 1.0f); }

void UIDrawContext::Freeze(float s) {
  // Cleared before localRect() is called, which would otherwise return the old frozenRect and hide
  // a change of size.
  frozen = false;
  Freeze(s, localRect());
}

void UIDrawContext::Freeze(float s, const Rect& rect) {
  frozen = false;
  if (rectTransform == nullptr || canvas == nullptr) {
    frozenRect = rect;
    // A zero map sends every point to (0, 0), the same answer LocalToScreen gives unfrozen without
    // a transform or canvas.
    mapOrigin = mapX = mapY = {};
    _freezeMemo.valid = false;
    _projectMemo.valid = false;
    _pixelScaleMemo = -1;
    frozen = true;
    return;
  }
  // The element lies below its root canvas, so the chain's stamp also follows the canvas's frame.
  FreezeMemo& m = _freezeMemo;
  const Transform* t = nullptr;
  uint64_t stamp = 0;
  if (m.valid && m.rectTransform == rectTransform) {
    // An element's Transform is its object's for life.
    t = m.transform;
    stamp = t->changeStamp();
    // Everything the map depends on is unchanged, so the map stays, and with it the remembered
    // projection and pixel scale.
    if (m.stamp == stamp && m.scale == s && m.canvas == canvas && m.screen.width == screen.width &&
        m.screen.height == screen.height && frozenRect == rect) {
      frozen = true;
      return;
    }
  } else {
    t = rectTransform->transform();
    stamp = t->changeStamp();
  }
  frozenRect = rect;
  // The steps of LocalToScreen, with the scale and the screen read once for the three points.
  const Vector2 half{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
  // Canvas::WorldToCanvasPoint, with the root canvas's frame looked up once.
  const Transform* frame = canvas->rootCanvas()->transform()->parent();
  // The origin and one unit step along each axis; subtracting the mapped origin leaves the axis
  // vectors. For an unrotated, unscaled element at canvas (10, 20), scale 2, screen 800x600:
  // mapOrigin (420, 260), mapX (2, 0), mapY (0, -2), so local (5, 5) lands at (430, 250).
  constexpr std::array<Vector3, 3> LOCAL{Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}};
  std::array<Vector3, 3> world;
  t->TransformPoints(LOCAL.data(), world.data(), LOCAL.size());
  const auto toScreen = [&](Vector3 w) {
    const Vector2 c = frame != nullptr ? Vector2(frame->InverseTransformPoint(w)) : Vector2(w);
    return Vector2{half.x + c.x * s, half.y - c.y * s};
  };
  mapOrigin = toScreen(world[0]);
  mapX = toScreen(world[1]) - mapOrigin;
  mapY = toScreen(world[2]) - mapOrigin;
  m = {true, stamp, s, rectTransform, t, canvas, screen};
  // Both were measured through the previous map.
  _projectMemo.valid = false;
  _pixelScaleMemo = -1;
  frozen = true;
}

Rect UIDrawContext::LiveRect() const { return rectTransform != nullptr ? rectTransform->rect() : Rect{}; }

Vector2 UIDrawContext::LocalToScreen(Vector2 local) const {
  if (frozen) return mapOrigin + mapX * local.x + mapY * local.y;
  if (rectTransform == nullptr || canvas == nullptr) return {};
  return canvas->CanvasToScreenPoint(canvas->WorldToCanvasPoint(rectTransform->LocalToWorld(local)));
}

PixelQuad PixelQuad::FromCorners(const std::array<Vector2, 4>& corners) {
  PixelQuad q;
  q.corners = corners;
  const Vector2 ex = q.corners[3] - q.corners[0];
  const Vector2 ey = q.corners[1] - q.corners[0];
  // Edge lengths rather than screen extents, so the box keeps its size when the element is
  // rotated; the angle is carried separately and the box shares the quad's centre.
  const float w = ex.magnitude();
  const float h = ey.magnitude();
  const Vector2 centre = q.corners[0] + (ex + ey) * 0.5f;
  q.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
  q.rotation = w > 0 ? std::atan2(ex.y, ex.x) * RAD2DEG : 0;
  // Rounding noise below a thousandth of a degree becomes exactly zero, so an upright element
  // reports no rotation.
  if (std::fabs(q.rotation) < 1e-3f) q.rotation = 0;
  // Unmirrored, the element's up edge points up the screen: a negative cross product.
  q.flipY = Cross(ex, ey) > 0;
  return q;
}

const PixelQuad& UIDrawContext::ProjectAnew(const Rect& r) const {
  ProjectMemo& m = _projectMemo;
  m.quad = PixelQuad::FromCorners({LocalToScreen({r.x, r.y}), LocalToScreen({r.x, r.y + r.height}),
                                   LocalToScreen({r.x + r.width, r.y + r.height}),
                                   LocalToScreen({r.x + r.width, r.y})});
  // Only a projection through the frozen map is kept for the next call.
  m.local = r;
  m.valid = frozen;
  return m.quad;
}

float UIDrawContext::PixelScaleAnew() const {
  const Vector2 a = LocalToScreen({0, 0});
  const Vector2 b = LocalToScreen({0, 1});
  const float scale = (b - a).magnitude();
  // A live measurement is not kept, since the element may move before the next call.
  if (frozen) _pixelScaleMemo = scale;
  return scale;
}

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Base<Component>()
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);
}
ENGINE_REGISTER_TYPE(Graphic)

void Graphic::Awake() {
  if (GetComponent<RectTransform>() == nullptr) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

std::shared_ptr<Material> Graphic::GetMaterial() {
  if (!material) material = std::make_shared<Material>();
  return material;
}

bool Graphic::HitTest(const UIDrawContext& ctx, Vector2 screenPoint) const {
  // Tests the projected quad itself, so the empty corners around a rotated element do not count as
  // hits.
  return ctx.Project(ctx.localRect()).Contains(screenPoint);
}

}  // namespace engine
