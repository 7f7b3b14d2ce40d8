#pragma once
// The level's exit: the living player entering it wins the level. The win effects shown one by one
// come with the full gate.

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Gate final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<Gate>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
