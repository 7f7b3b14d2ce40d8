#pragma once
// The attempt's HUD counters: hit-point icons (as many shown as the player has points, up to the
// icons there are), the ammo text with the shoot button's spending, and the star icons with the
// stars of the attempt and their pick-up records. Coins, gems and kills are counted on the controller
// for the attempt's result and have no HUD counter.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"

namespace game {

class GamePlayController;

class HudCounters final : public engine::Component {
 public:
  static constexpr float STAR_FLY_TIME = 1;
  static constexpr const char* STAR_TAKEN_VALUE = "triggered";

  void ShowHitPoints(int hitPoints);
  // The ammo text, unless infinite ammo shows its own sign.
  void ShowAmmo();
  // The first `count` star icons shown (the stored best at the start).
  void ShowStoredStars(int count);
  void Shoot();
  void AddAmmo(int value);
  // False (nothing counted, no record kept) when the attempt already holds 3 stars.
  bool AddStar(int value, engine::Transform* from, const std::string& id);
  // Raises the HUD's hit points by `value`, capped at the player's maximum.
  void Heal(int value);
  // The player's maximum hit points (the icons there are without a player).
  int MaxHitPoints() const;

  static void Reflect(engine::TypeBuilder<HudCounters>& t) { t.Base<engine::Component>(); }

 private:
  GamePlayController* Level() const;
};

}  // namespace game
