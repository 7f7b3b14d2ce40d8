/*
 * Turns a push into a tween of the lever and, once that completes, into a state flip through the
 * base Switch. TriggerEnter picks the target angle from isOn and the pusher's side; isOn keeps its
 * old value until the completion callback, which reads it to choose SwitchOn or SwitchOff.
 */
#include "game/mechanisms/switches/JoySwitch.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void JoySwitch::Start() {
  if (!switchObj) return;
  switchObj->SetLocalRotation(oneTime ? 0 : (isOn ? onAngle : offAngle));
}

void JoySwitch::TriggerEnter(engine::Collider2D* coll) {
  if (coll == nullptr || !switchObj) return;
  if (oneTime && _trigger) return;
  const float pusherX = coll->transform()->position().x;
  const float leverX = transform()->position().x;
  float swing = 0;
  if (oneTime) {
    swing = pusherX < leverX ? -ONE_TIME_SWING : ONE_TIME_SWING;
  } else {
    const float goal = isOn ? offAngle : onAngle;
    const float s = transform()->lossyScale().x;
    // The sign of goal * s decides which side may push. With the default angles, a positive scale
    // and isOn false, goal is -30: a pusher to the right is ignored, one to the left swings the
    // lever. A negative scale swaps the sides.
    if (goal * s > 0 && pusherX < leverX) return;
    if (goal * s < 0 && pusherX > leverX) return;
    swing = goal;
  }
  _trigger = true;
  // A push during a swing replaces it: only the last swing ends, so the state flips once and matches
  // the angle the lever comes to rest at.
  engine::Tweens::Kill(switchObj.get());
  engine::Ref<engine::Transform> pusher = coll->transform();
  engine::Tweens::LocalRotate(switchObj.get(), swing, duration)
      ->SetEase(engine::Ease::Linear)
      ->SetUpdate(true)
      ->SetOwner(this)
      ->OnComplete([this, pusher] {
        if (isOn) {
          SwitchOff(pusher.get());
        } else {
          SwitchOn(pusher.get());
        }
      });
}

void JoySwitch::Reflect(engine::TypeBuilder<JoySwitch>& t) {
  t.Base<Switch>()
      .Field("oneTime", &JoySwitch::oneTime)
      .Field("offAngle", &JoySwitch::offAngle)
      .Field("onAngle", &JoySwitch::onAngle)
      .Method("TriggerEnter", &JoySwitch::TriggerEnter);
}

ENGINE_REGISTER_TYPE(JoySwitch)

}  // namespace game
