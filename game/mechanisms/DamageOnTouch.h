#pragma once
// Hurts the level's player when the player touches this object: the start of a trigger or
// collision contact with a "Player"-tagged object on one of `layerToDamage`, while `CanDamage`.
// A body that stays in contact is hit once; a new hit needs a new contact.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/DamageType.h"

namespace game {

class DamageOnTouch : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  DamageType damageType = DamageType::Object;
  bool lostLifeWhenDie = true;
  int32_t damage = 0;
  // Master switch of the contact test; run time only.
  bool CanDamage = true;
  // Kept for authoring tools; the running game leaves the collider's own trigger flag alone.
  bool isTrigger = true;
  engine::LayerMask layerToDamage;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // Other layers never pass the first contact test.
  engine::LayerMask TriggerLayers() const override { return layerToDamage; }

  void SetCanDamage(bool value) { CanDamage = value; }
  // Hits the level's player at once with this part's settings, without any contact test.
  void ForceDamageToBall();

  static void Reflect(engine::TypeBuilder<DamageOnTouch>& t);

 protected:
  // The three contact tests, in order: layer, switch, tag.
  bool ShouldDamage(const engine::GameObject* other) const;
  void DamagePlayer();
};

}  // namespace game
