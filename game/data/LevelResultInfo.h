#pragma once
// The best result of one level: at most one per chapter and mission; its stars never go down.

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

struct LevelResultInfo {
  int32_t chapter = 0;
  int32_t mission = 0;
  int32_t starCollected = 0;  // 0..3

  static void Reflect(engine::TypeBuilder<LevelResultInfo>& t) {
    t.Field("chapter", &LevelResultInfo::chapter)
        .Field("mission", &LevelResultInfo::mission)
        .Field("starCollected", &LevelResultInfo::starCollected);
  }
};

}  // namespace game
