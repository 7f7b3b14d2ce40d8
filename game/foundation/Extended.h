#pragma once
// The kit's static toolbox: the layer filter of the contact handlers, the projectile-arc root, child
// clean-up, an in-place shuffle on a generator of its own, a deep copy through the record JSON form,
// and dice that reseed the shared generator.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class Extended final {
 public:
  Extended() = delete;

  // The object's layer bit ANDed with the mask, read as a signed 32-bit number, is above 0: an object
  // on layer 31 therefore never matches.
  static bool IsInLayerMask(const engine::GameObject* obj, engine::LayerMask layerMask);
  // (sign * sqrt(b*b - 4ac) - b) / 2a in single precision, unguarded: NaN or infinity reach the caller.
  static float QuadraticEquation(float a, float b, float c, float sign);
  // Destroys (at the end of the frame) every child the condition accepts, or every child without one,
  // walking from the last child to the first.
  static void RemoveAllChild(engine::Transform* root,
                             const std::function<bool(engine::GameObject*)>& condition = nullptr);

  // Fisher-Yates on rng(); lists of 0 or 1 elements draw nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = rng().Next(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // A deep copy written to JSON and read back as a new T: only what the record form carries is copied.
  template <engine::Reflected T>
  static T Clone(const T& obj) {
    T copy{};
    engine::ReadRecord(engine::WriteRecord(obj), copy, "Extended::Clone");
    return copy;
  }
  template <engine::Reflected T>
  static std::unique_ptr<T> Clone(const T* obj) {
    if (obj == nullptr) return nullptr;
    return std::make_unique<T>(Clone(*obj));
  }

  // Both reseed the shared generator with the millisecond part of the current UTC time first.
  // A whole number from 1 to numberOfSides inclusive (1 for fewer than one side).
  static int RollADice(int numberOfSides);
  static float RandomFloat(float min, float max);

  // Viewport coordinates (0..1, origin bottom left) as canvas coordinates centred on the canvas:
  // ((x - 0.5) w, (y - 0.5) h, 0) with w, h the size of the canvas's rectangle.
  static engine::Vector3 ViewportToCanvasPosition(const engine::Canvas* canvas,
                                                  engine::Vector3 viewportPosition);
  // A world point through the camera's viewport (the main camera when none is given; optionally
  // mapped into the camera's normalised viewport rectangle) onto the canvas.
  static engine::Vector3 WorldToCanvasPosition(const engine::Canvas* canvas, engine::Vector3 worldPosition,
                                               const engine::Camera* camera = nullptr,
                                               bool useNormalizeViewPort = false);

  // The shuffle's generator, seeded from the wall clock when first used.
  static engine::RandomGenerator& rng();
};

}  // namespace game
