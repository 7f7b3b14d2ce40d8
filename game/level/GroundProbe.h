#pragma once
// The ground, wall and shadow probes every walking body of a level runs each frame: the player's
// movement and the enemies' ground movers share them, so both read the terrain the same way.

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace game {

class GroundProbe final {
 public:
  // The ground circle never shrinks below this, however thin the body.
  static constexpr float MIN_RADIUS = 0.02f;
  static constexpr float SHADOW_RAY_GAP = 0.1f;
  static constexpr float SHADOW_LIFT = 0.1f;

  // A solid collider of `groundLayer` within a circle at `feet`, of half the body's width less
  // `radiusInset`.
  static bool Ground(engine::Vector2 feet, const engine::Bounds& body, float radiusInset,
                     engine::LayerMask groundLayer);
  // A solid collider of `groundLayer` within `distance` of the body's side toward `direction` (-1 or
  // +1); a wall it touches behind it does not count. A squat body casts a box rather than a capsule:
  // its capsule would be a circle reaching into the floor it stands on.
  static bool Wall(const engine::Bounds& body, float direction, float distance,
                   engine::LayerMask groundLayer);
  // Drops `shadow` onto the land under the body: hidden over nothing within `distance`, left as it
  // is over a trigger.
  static void DropShadow(engine::Transform* shadow, const engine::Bounds& body, float distance,
                         engine::LayerMask landLayer);
};

}  // namespace game
