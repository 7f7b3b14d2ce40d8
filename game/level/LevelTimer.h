#pragma once
// The level's time limit: the GameDuration count that starts with play and, after a time-out revive
// with more time, the 60-second bonus count. It keeps the controller's countTime handle on the routine
// that counts now and writes the time text. When a count ends while the attempt goes on, the time-out
// flow starts.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class GamePlayController;

class LevelTimer final : public engine::Component {
 public:
  static constexpr float BONUS_TIME = 60;
  static constexpr const char* SECONDS_SUFFIX = "s";

  // The limit of GameDuration seconds; at its end Lose(true).
  void StartTimeLimit();
  // The bonus count after a time-out revive; the limit counts as used up, so a win in it leaves no
  // time. At its end Lose(false).
  void StartBonusTime();
  // Kills the routine that counts now; no loss follows.
  void Stop();

  static std::string SecondsText(int seconds);
  static void Reflect(engine::TypeBuilder<LevelTimer>& t) { t.Base<engine::Component>(); }

 private:
  GamePlayController* Level() const;
};

}  // namespace game
