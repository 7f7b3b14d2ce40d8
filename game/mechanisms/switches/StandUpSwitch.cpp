/*
 * Counts the bodies on the plate and tweens the handle between two marker positions. A step on
 * starts the move towards on at once, and the last step off starts the move back; the base Switch
 * changes state only when a move completes. Each new move first kills the running one, so an
 * interrupted move never reports its state.
 */
#include "game/mechanisms/switches/StandUpSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void StandUpSwitch::Start() {
  // Only the markers' positions are read, so they can stay hidden.
  if (off) off->gameObject()->SetActive(false);
  if (on) on->gameObject()->SetActive(false);
  engine::Transform* mark = isOn ? on.get() : off.get();
  if (switchObj && mark != nullptr) switchObj->SetPosition(mark->position());
}

void StandUpSwitch::TriggerEnter(engine::Collider2D* coll) {
  // Counted before the guard, so that enters and exits stay balanced even when no handle moves.
  ++_countTrigger;
  if (!switchObj || !on) return;
  engine::Tweens::Kill(switchObj.get());
  engine::Transform* handle = switchObj.get();
  engine::Tweens::LocalMove(handle, on->localPosition(), duration)
      ->SetEase(engine::Ease::Linear)
      ->SetUpdate(true)
      ->SetOwner(this)
      ->OnComplete([this, handle] { SwitchOn(handle); });
  (void)coll;
  Click();
}

void StandUpSwitch::TriggerExit(engine::Collider2D* /*coll*/) {
  --_countTrigger;
  // With two bodies on the plate, the first exit leaves a count of 1 and stops here; the second
  // reaches 0 and releases the handle.
  if (_countTrigger > 0) return;
  // An unmatched exit would leave -1, and the count would then run one short: with two bodies on,
  // the first to leave would already release the plate.
  _countTrigger = 0;
  if (!switchObj || !off) return;
  engine::Tweens::Kill(switchObj.get());
  engine::Transform* handle = switchObj.get();
  engine::Tweens::LocalMove(handle, off->localPosition(), duration)
      ->SetEase(engine::Ease::Linear)
      ->SetUpdate(true)
      ->SetOwner(this)
      ->OnComplete([this, handle] {
        SwitchOff(handle);
        Click();
      });
}

void StandUpSwitch::Click() {
  if (simpleAudio) simpleAudio->Play();
}

void StandUpSwitch::Reflect(engine::TypeBuilder<StandUpSwitch>& t) {
  t.Base<Switch>()
      .Field("off", &StandUpSwitch::off)
      .Field("on", &StandUpSwitch::on)
      .Field("simpleAudio", &StandUpSwitch::simpleAudio)
      .Method("TriggerEnter", &StandUpSwitch::TriggerEnter)
      .Method("TriggerExit", &StandUpSwitch::TriggerExit);
}

ENGINE_REGISTER_TYPE(StandUpSwitch)

}  // namespace game
