#pragma once
// The carnivorous plant (it dies by a hop and fall of its own, counting no kill, and its lunger
// stays out once stopped) and the mushroom (it hurts the player on touch and dies of it unless the
// player is shielded; its sounds also play through the level's sound set).

#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Health.h"
#include "game/mechanisms/DamageOnTouch.h"
#include "game/mechanisms/switches/MovingAnim.h"

namespace game {

class CarnivorousHealth final : public Health {
 public:
  engine::Ref<engine::Rigidbody2D> rigidBody;
  void Die() override;
  static void Reflect(engine::TypeBuilder<CarnivorousHealth>& t);
};

class MushroomHealth final : public Health {
 public:
  void OnDamaged() override;
  void Die() override;
  static void Reflect(engine::TypeBuilder<MushroomHealth>& t) { t.Base<Health>(); }
};

class MushroomDamageOnTouch final : public DamageOnTouch {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  static void Reflect(engine::TypeBuilder<MushroomDamageOnTouch>& t) { t.Base<DamageOnTouch>(); }

 private:
  void Touch(engine::GameObject* other);
};

class MovingAnimCarnivorous final : public MovingAnim {
 public:
  void DeActive() override;
  static void Reflect(engine::TypeBuilder<MovingAnimCarnivorous>& t) { t.Base<MovingAnim>(); }
};

}  // namespace game
