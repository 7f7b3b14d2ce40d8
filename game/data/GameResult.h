#pragma once
// The result of one finished attempt at a level, kept in the player record until the menu applies it.

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

struct GameResult {
  int32_t chapter = 0;  // from 1
  int32_t mission = 0;  // from 1, within the chapter
  bool isWin = false;
  int32_t starCollected = 0;  // stars picked up in the attempt, 0..3
  int32_t timeLeft = 0;       // whole seconds left of the time limit
  int32_t enemyKilled = 0;
  int32_t coin = 0;
  int32_t gem = 0;

  static void Reflect(engine::TypeBuilder<GameResult>& t) {
    t.Field("chapter", &GameResult::chapter)
        .Field("mission", &GameResult::mission)
        .Field("isWin", &GameResult::isWin)
        .Field("starCollected", &GameResult::starCollected)
        .Field("timeLeft", &GameResult::timeLeft)
        .Field("enemyKilled", &GameResult::enemyKilled)
        .Field("coin", &GameResult::coin)
        .Field("gem", &GameResult::gem);
  }
};

}  // namespace game
