/*
 * Converts points between world, viewport, screen and canvas space for an orthographic camera.
 * Viewport space is the hub: world and screen conversions go through it, with 0 to 1 across the
 * camera's area and y pointing up. Screen y points down, so both directions between viewport and
 * screen flip it. All sizes derive from orthographicSize and the pixel area, which comes from the
 * current world's Renderer.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Base<Component>()
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect);
}
ENGINE_REGISTER_TYPE(Camera)

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  Camera* first = nullptr;
  for (Component* component : World::Current().TrackedComponents<Camera>()) {
    auto* c = static_cast<Camera*>(component);
    GameObject* go = c->gameObject();
    // Skips cameras that are being destroyed, inactive or disabled. Among the rest, a tagged one
    // wins at once; otherwise the first in tracking order is returned, or null if none qualifies.
    if (go->doomed() || !go->activeInHierarchy() || !c->enabled()) continue;
    if (go->CompareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

ScreenInfo Camera::screen() const {
  if (World::HasCurrent()) {
    if (Renderer* r = World::Current().FindSystem<Renderer>()) return r->screen();
  }
  // Without a world or renderer the caller gets a default ScreenInfo, not an error.
  return {};
}

Rect Camera::pixelRect() const {
  ScreenInfo s = screen();
  const float w = static_cast<float>(s.width);
  const float h = static_cast<float>(s.height);
  // rect measures y from the bottom, pixels from the top. With y 0.5, height 0.5 and a 1000-pixel
  // screen, the top is (1 - 0.5 - 0.5) * 1000 = 0, the upper half.
  return {rect.x * w, (1 - rect.y - rect.height) * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  // An area without height counts as square, which avoids dividing by zero.
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Bounds Camera::viewBounds() const {
  // orthographicSize is half the visible height: 5 with an aspect of 2 gives a view 10 high and 20
  // wide.
  const float h = 2 * orthographicSize;
  return {Vector2(transform()->position()), {h * aspect(), h}};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 c = transform()->position();
  const float h = 2 * orthographicSize;
  const float w = h * aspect();
  // A view without height cannot be divided by, so every point maps to the centre.
  if (h <= 0) return {0.5f, 0.5f, world.z - c.z};
  // With the camera at x 0 and a width of 20, world x 5 gives 5 / 20 + 0.5 = 0.75. The z result is
  // the distance from the camera along z.
  return {(world.x - c.x) / w + 0.5f, (world.y - c.y) / h + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 c = transform()->position();
  const float h = 2 * orthographicSize;
  const float w = h * aspect();
  // Undoes WorldToViewportPoint: 0.75 gives (0.75 - 0.5) * 20 = 5, and viewport.z is added back as
  // an offset from the camera.
  return {c.x + (viewport.x - 0.5f) * w, c.y + (viewport.y - 0.5f) * h, c.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + (1 - viewport.y) * p.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
  Rect p = pixelRect();
  // An empty pixel area yields the centre instead of a division by zero.
  if (p.width <= 0 || p.height <= 0) return {0.5f, 0.5f, screenPoint.z};
  return {(screenPoint.x - p.x) / p.width, 1 - (screenPoint.y - p.y) / p.height, screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector2 Camera::WorldToCanvasPoint(Vector3 world, Vector2 canvasSize) const {
  Vector3 v = WorldToViewportPoint(world);
  // Canvas points are measured from the centre: viewport x 0.75 on a canvas 800 wide gives 200.
  return {(v.x - 0.5f) * canvasSize.x, (v.y - 0.5f) * canvasSize.y};
}

}  // namespace engine
