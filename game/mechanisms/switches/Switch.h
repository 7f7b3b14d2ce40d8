#pragma once
// The base of the switches: it holds the on/off state and raises `switchOn` and `switchOff`; what
// they do is bound in scene data. The subclasses animate the handle and change state only through
// SwitchOn and SwitchOff.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class Switch : public engine::Component {
 public:
  engine::Event<> switchOn;
  engine::Event<> switchOff;
  // Seconds the handle or lever takes to move.
  float duration = 0.2f;
  engine::Ref<engine::Transform> switchObj;
  // The authored value is the initial state.
  bool isOn = false;

  void SwitchOn(engine::Transform* target);
  void SwitchOff(engine::Transform* target);

  static void Reflect(engine::TypeBuilder<Switch>& t);
};

}  // namespace game
