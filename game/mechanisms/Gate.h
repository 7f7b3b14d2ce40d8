#pragma once
// The level's exit: the living player entering it wins the level, and the win effects (the direct
// children of winEffect) are shown one by one in a random order, a random 0.2 to 0.6 s apart. The
// gate plays this once: a later contact, or one after the attempt has ended, does nothing.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Gate final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr float EFFECT_DELAY_MIN = 0.2f;
  static constexpr float EFFECT_DELAY_MAX = 0.6f;

  engine::Ref<engine::Transform> winEffect;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  bool passed() const { return _passed; }

  static void Reflect(engine::TypeBuilder<Gate>& t);

 private:
  engine::Task<> ShowEffects();

  bool _passed = false;
};

}  // namespace game
