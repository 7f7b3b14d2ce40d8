#pragma once
// The remotely tunable values. Every reader takes a field through GameServiceManager::RemoteConfigValue()
// at the moment of use; the fields start at their authored values and are overwritten in memory
// (never saved) after a successful remote fetch. A remote value of the wrong type or outside the
// field's sensible range is logged and ignored, so a bad remote entry never reaches the game.

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/serialize/Reflect.h"

namespace game {

class RemoteConfigManager;

class RemoteConfigValue final : public engine::Asset {
 public:
  std::string versionReview;
  int blockAdTime = 30;
  int showInterAfterLevel = 3;
  int buyCoinRewardIngame = 3000;
  int buyGemRewardIngame = 3;
  bool activeOpenAd = false;
  int maxLife = 5;
  int lifeCooldownInMinute = 30;
  int levelShowRating = 11;
  int levelUnlockSkin = 3;
  int levelUnlockDailyReward = 3;
  int specialOfferDurationInDay = 2;
  int starterPackDurationInDay = 2;
  float killEnemyCoinRate = 5.0f;
  float timeRemainCoinRate = 0.5f;
  bool activeBannerIngame = false;

  // Copies in the remote values that exist, key by key; absent, mistyped and out-of-range values
  // leave their fields as they are.
  void OnFetchComplete(RemoteConfigManager& remoteConfigManager);

  // assets/tables/NAME.json; a missing or malformed file gives the defaults above (and a log line).
  static std::shared_ptr<RemoteConfigValue> LoadAsset(const std::string& name);

  static void Reflect(engine::TypeBuilder<RemoteConfigValue>& t);
};

}  // namespace game
