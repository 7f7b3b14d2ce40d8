#pragma once
// The boosters (infinite ammo, heal, shield, fire ball) run from the HUD buttons or the level start,
// the buying of one that ran out, and the timed power-ups picked up in the level (coin magnet and
// speed). Each use or pick-up runs its own scheduler count over the boost table's duration; nothing
// extends a running one, so with two of a kind the first to end switches the effect off. Without a
// data manager there is no boost table: timed boosters and power-ups then do nothing.

#include <functional>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "game/data/Currency.h"

namespace game {

class GamePlayController;
struct Boost;

class PowerUps final : public engine::Component {
 public:
  static constexpr int HEAL_AMOUNT = 3;
  static constexpr float INFINITE_AMMO_ROTATION = 90;
  // A figure eight turned on its side reads as the infinity sign.
  static constexpr const char* INFINITE_AMMO_TEXT = "8";

  void Buy(Currency type, std::function<void()> callback);
  void Use(Currency type, std::function<void(float)> callback);
  void CollectMagnet();
  void CollectSpeedBoost();

  static void Reflect(engine::TypeBuilder<PowerUps>& t) { t.Base<engine::Component>(); }

 private:
  GamePlayController* Level() const;
  // The table entry of the kind, or none (logged) without a data manager's table or an entry.
  const Boost* Entry(Currency type) const;
  // A count of `duration` seconds on the scheduler: progress from 0 to 1 on each report, then `end`.
  void RunTimed(float duration, std::function<void(float)> progress, std::function<void()> end);
};

}  // namespace game
