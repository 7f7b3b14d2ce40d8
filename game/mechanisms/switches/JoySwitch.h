#pragma once
// A lever that flips when pushed from the side it tilts away from; a one-time lever swings once,
// 90 degrees away from its pusher, and then ignores every push. The state changes when a swing ends.

#include "engine/physics/Collider2D.h"
#include "game/mechanisms/switches/Switch.h"

namespace game {

class JoySwitch final : public Switch {
 public:
  static constexpr float ONE_TIME_SWING = 90;

  bool oneTime = false;
  float offAngle = 30;
  float onAngle = -30;

  void Start() override;
  void TriggerEnter(engine::Collider2D* coll);

  static void Reflect(engine::TypeBuilder<JoySwitch>& t);

 private:
  bool _trigger = false;
};

}  // namespace game
