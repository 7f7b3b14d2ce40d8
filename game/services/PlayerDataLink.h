#pragma once
// What the services read from the player's data. The data layer builds on the services, so the
// services cannot name the data manager; the data manager (or the start-up code) fills these in.
// Until a hook is set, the services see a player record that is not ready yet.

#include <functional>

#include "engine/core/Clock.h"

namespace game {

struct PlayerDataLink {
  // GameDataManager is registered and its Initialized is true.
  std::function<bool()> isInitialized;
  // The player's no-ads flag (GameDataManager::GetBlockAd).
  std::function<bool()> isBlockAd;
  // The player's progress (GameDataManager::GetCurrentChapter / GetCurrentMission).
  std::function<int()> currentChapter;
  std::function<int()> currentMission;
  // When the player record was created (GameDataManager::GetDateCreate), local clock.
  std::function<engine::DateTime()> dateCreate;
};

}  // namespace game
