#pragma once
// A cannon that loads the player and fires it. This carries the firing call the player's ride
// makes; loading, aiming and the firing animation come with the full cannon.

#include <functional>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Cannon final : public engine::Component {
 public:
  // Fires: runs the ride's launch step at the firing moment (at once here).
  void Shoot(const std::function<void()>& shootEvent) {
    if (shootEvent) shootEvent();
  }

  static void Reflect(engine::TypeBuilder<Cannon>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
