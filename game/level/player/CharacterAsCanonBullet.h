#pragma once
// The player as a cannon's projectile: while loaded it holds the body still and kinematic and turns
// the jump button into the firing button. Fired, the player flies a ballistic arc under the jump
// gravity (control comes back at the top of the arc) or a straight line at `speed` (kinematic, until
// it has covered the cannon's range). A contact with `collisionLayer` ends either ride at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class CharacterController;
class CannonLauncher;

class CharacterAsCanonBullet final : public engine::Component {
 public:
  static constexpr float TRAIL_DROP = 0.6f;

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
  // Bound in scene data to the enter event of the player's collision relay.
  void GroundCollision(const engine::Collision2D& coll);
  // Bound in scene data: a puff of the trail under the player.
  void RunEffect();
  bool curve() const { return _curve; }

  void Update() override;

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
