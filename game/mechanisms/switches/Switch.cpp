/*
 * Stores the new state before raising the event, so a listener that reads isOn sees the new value.
 * The old state is not tested: a repeated call raises its event again.
 */
#include "game/mechanisms/switches/Switch.h"

namespace game {

void Switch::SwitchOn(engine::Transform* /*target*/) {
  isOn = true;
  switchOn.Invoke();
}

void Switch::SwitchOff(engine::Transform* /*target*/) {
  isOn = false;
  switchOff.Invoke();
}

void Switch::Reflect(engine::TypeBuilder<Switch>& t) {
  t.Base<engine::Component>()
      .Field("switchOn", &Switch::switchOn)
      .Field("switchOff", &Switch::switchOff)
      .Field("duration", &Switch::duration)
      .Field("switchObj", &Switch::switchObj)
      .Field("isOn", &Switch::isOn);
}

}  // namespace game
