/*
 * Runs the level's countdowns as scheduler routines built from the controller's CountTime, whose
 * reports give the seconds elapsed. The routine's handle, the seconds used and the time text all
 * belong to the controller, so Stop and the bonus count can end whatever handle was stored last.
 */
#include "game/level/LevelTimer.h"

#include "engine/async/Scheduler.h"
#include "game/level/GamePlayController.h"

namespace game {

GamePlayController* LevelTimer::Level() const { return GetComponent<GamePlayController>(); }

std::string LevelTimer::SecondsText(int seconds) { return std::to_string(seconds) + SECONDS_SUFFIX; }

void LevelTimer::StartTimeLimit() {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  engine::Ref<GamePlayController> self = level;
  level->countTime = engine::Scheduler::Run(
      level, level->CountTime(
                 level->GameDuration, 0,
                 [self](float t) {
                   if (!self) return;
                   // Both numbers drop their fraction: with a limit of 90 and t at 30.5, 30
                   // seconds are used and the text reads 59s.
                   self->countPlayDuration = static_cast<int>(t);
                   if (self->timeCountText) {
                     self->timeCountText->SetText(SecondsText(static_cast<int>(self->GameDuration - t)));
                   }
                 },
                 [self] {
                   if (self && self->State != GameState::End) self->Lose(true);
                 },
                 nullptr));
}

void LevelTimer::StartBonusTime() {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  // Read before the next line overwrites it, since the text still needs the seconds really used.
  const int used = level->countPlayDuration;
  level->countPlayDuration = static_cast<int>(level->GameDuration);
  // The old count must be killed before its handle is replaced, or it would run on and write the
  // same text.
  Stop();
  engine::Ref<GamePlayController> self = level;
  level->countTime = engine::Scheduler::Run(
      level, level->CountTime(
                 BONUS_TIME, 0,
                 [self, used](float t) {
                   if (!self || !self->timeCountText) return;
                   // Limit plus bonus, less the seconds used before and in this count: limit 90,
                   // used 90 and t at 10.7 give 50s. The controller's countPlayDuration stays at
                   // the full limit meanwhile.
                   const float left = self->GameDuration + BONUS_TIME - static_cast<float>(used) -
                                      static_cast<float>(static_cast<int>(t));
                   self->timeCountText->SetText(SecondsText(static_cast<int>(left)));
                 },
                 [self] {
                   if (self && self->State != GameState::End) self->Lose(false);
                 },
                 nullptr));
}

void LevelTimer::Stop() {
  if (GamePlayController* level = Level()) engine::Scheduler::Kill(level->countTime);
}

ENGINE_REGISTER_TYPE(LevelTimer)

}  // namespace game
