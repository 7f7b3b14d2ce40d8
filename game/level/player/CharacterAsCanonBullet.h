#pragma once
// The player as a cannon's projectile: while loaded it holds the body still and kinematic and turns
// the jump button into the firing button. This carries the loading state, the firing call and the
// ballistic launch; the flight rules (the arc's top, ground contacts, the straight flight) come with
// the full cannon ride.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class CharacterController;
class CannonLauncher;

class CharacterAsCanonBullet final : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> rigidBody;
  engine::LayerMask collisionLayer;
  float speed = 0;
  std::shared_ptr<engine::Prefab> trailEff;
  // A ride is in progress (loaded or flying).
  bool bulletActive = false;

  void Init(CharacterController* controller) { _controller = controller; }
  // Ride mode on or off: kinematic body at rest with full kinematic contacts, or dynamic again.
  void SetAsBullet(bool active);
  void SetCannon(CannonLauncher* cannon);
  void SetDirectionAndRange(engine::Vector2 direction, float range, bool curve);
  void SetCanShoot() { _canShoot = true; }
  void Shoot();

  static void Reflect(engine::TypeBuilder<CharacterAsCanonBullet>& t);

 private:
  void Fire();

  engine::Ref<CannonLauncher> _cannon;
  bool _canShoot = false;
  engine::Ref<CharacterController> _controller;
  engine::Vector2 _direction;
  float _range = 0;
  bool _curve = false;
};

}  // namespace game
