#pragma once
// The player's projectile: an endless straight flight or a bouncing body, ended by the first contact
// with one of its hit layers. It deals no damage itself; what it hits recognises it by its layer.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/player/MovementTypes.h"

namespace game {

class CharacterBullet final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float STRAIGHT_LEG = 1000;  // units per loop of the endless straight flight
  static constexpr float HIT_LINGER = 1;       // seconds between the hit and the removal
  static constexpr float MAX_LIFETIME = 6;     // seconds a bullet that hits nothing flies at most
  static constexpr float VIEW_MARGIN = 0.1f;   // viewport fraction beyond the view before it goes

  engine::LayerMask layerHit;
  engine::Ref<engine::Transform> icon;
  engine::Ref<engine::GameObject> hitEffect;
  bool straight = false;
  bool bouncy = false;
  float bulletSpeed = 6;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Places and launches the bullet; `velocity` launches a bouncing one (x mirrored by the facing).
  void Spawn(engine::Vector3 pos, FacingDirection direction, engine::Vector2 velocity);
  engine::Task<> OnHit();

  bool hit() const { return _hit; }
  // A launched bullet that has left the main camera's view, or flown its lifetime, without a hit.
  bool Lost() const;
  engine::Vector2 launchVelocity() const { return _velocity; }

  static void Reflect(engine::TypeBuilder<CharacterBullet>& t);

 private:
  void TestHit(const engine::GameObject* other);

  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<engine::Rigidbody2D> _rigidBody;
  engine::Vector2 _velocity;
  float _flightTime = 0;
  bool _launched = false;
  bool _hit = false;
};

}  // namespace game
