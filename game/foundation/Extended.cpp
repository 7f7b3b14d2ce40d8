/*
 * Holds independent static helpers for layers, arcs, child clean-up, random numbers and canvas
 * coordinates. Two random sources are kept apart: the dice reseed and use the engine's shared
 * generator, while rng() owns a separate one. WorldToCanvasPosition builds on
 * ViewportToCanvasPosition for its last step.
 */
#include "game/foundation/Extended.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool Extended::IsInLayerMask(const engine::GameObject* obj, engine::LayerMask layerMask) {
  if (obj == nullptr) return false;
  uint32_t bit = uint32_t{1} << static_cast<uint32_t>(obj->layer());
  return static_cast<int32_t>(static_cast<uint32_t>(layerMask.value) & bit) > 0;
}

// The sign, 1 or -1, picks the root: a = 1, b = -3, c = 2 gives 2 for 1 and 1 for -1.
float Extended::QuadraticEquation(float a, float b, float c, float sign) {
  return (sign * std::sqrt(b * b - 4.0f * a * c) - b) / (2.0f * a);
}

void Extended::RemoveAllChild(engine::Transform* root,
                              const std::function<bool(engine::GameObject*)>& condition) {
  if (root == nullptr || root->childCount() == 0) return;
  for (int i = root->childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    if (!condition || condition(child)) engine::Destroy(child);
  }
}

namespace {
// This also restarts the sequence for other users of the shared generator, such as the draw for a
// Random popup.
void ReseedSharedGenerator() { engine::Random::InitState(engine::Clock::UtcNow().Millisecond()); }
}  // namespace

int Extended::RollADice(int numberOfSides) {
  ReseedSharedGenerator();
  // At the largest int, adding 1 would overflow, so that value itself is left out of the range.
  // Otherwise 6 sides draw from Range(1, 7), which is 1 to 6.
  if (numberOfSides >= std::numeric_limits<int>::max()) return engine::Random::Range(1, numberOfSides);
  return engine::Random::Range(1, numberOfSides + 1);
}

float Extended::RandomFloat(float min, float max) {
  ReseedSharedGenerator();
  return engine::Random::Range(min, max);
}

engine::Vector3 Extended::ViewportToCanvasPosition(const engine::Canvas* canvas,
                                                   engine::Vector3 viewportPosition) {
  if (canvas == nullptr) return {};
  engine::Vector2 size = canvas->CanvasSize();
  if (const auto* rect = canvas->GetComponent<engine::RectTransform>()) size = rect->size();
  // On an 800 x 600 canvas, viewport (1, 0.5) becomes (400, 0).
  return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0};
}

engine::Vector3 Extended::WorldToCanvasPosition(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                                                const engine::Camera* camera, bool useNormalizeViewPort) {
  if (camera == nullptr) camera = engine::Camera::main();
  if (camera == nullptr) return {};
  engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
  if (useNormalizeViewPort) {
    const engine::Rect& r = camera->rect;
    // With r.x = 0.5 and r.width = 0.5, a viewport x of 0.5 becomes 0.75.
    v.x = r.x + v.x * r.width;
    v.y = r.y + v.y * r.height;
  }
  return ViewportToCanvasPosition(canvas, v);
}

engine::RandomGenerator& Extended::rng() {
  static engine::RandomGenerator generator;
  return generator;
}

}  // namespace game
