#pragma once
// A cannon that loads the player and fires it. This carries the firing call the player's ride
// makes; loading, aiming and the firing animation come with the full cannon.

#include <functional>

#include "engine/serialize/Reflect.h"
#include "game/level/player/CannonLauncher.h"

namespace game {

class Cannon final : public CannonLauncher {
 public:
  // Fires: runs the ride's launch step at the firing moment (at once here).
  void Shoot(const std::function<void()>& shootEvent) override {
    if (shootEvent) shootEvent();
  }

  static void Reflect(engine::TypeBuilder<Cannon>& t) { t.Base<CannonLauncher>(); }
};

}  // namespace game
