#pragma once
// What the player's cannon ride asks of the cannon it sits in: fire, running the ride's launch step at
// the firing moment. The cannon itself lives above the level.

#include <functional>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class CannonLauncher : public engine::Component {
 public:
  virtual void Shoot(const std::function<void()>& shootEvent) = 0;

  static void Reflect(engine::TypeBuilder<CannonLauncher>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
