#pragma once
// A pushable crate. The player's movement finds it ahead and drives its body; the crate goes back to
// its first place (and in front of the scenery again) whenever the player respawns, and water it
// falls into draws it behind the scenery.

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/Reflect.h"
#include "game/level/player/Pushable.h"
#include "game/mechanisms/Respawnable.h"

namespace game {

class Box final : public Pushable, public Respawnable {
 public:
  static constexpr const char* FRONT_LAYER = "Item";
  static constexpr const char* BEHIND_LAYER = "Default";

  void Awake() override;
  void Start() override;

  void OnPlayerRevive() final;
  void PushBox(engine::Vector2 pushForce);
  void OnWaterEnter();
  engine::Rigidbody2D* rigidBody() const { return _rigidBody.get(); }

  static void Reflect(engine::TypeBuilder<Box>& t);

 private:
  void SetSortingLayer(const char* layer);

  engine::Ref<engine::Rigidbody2D> _rigidBody;
  engine::Vector2 _cachePos;
};

}  // namespace game
