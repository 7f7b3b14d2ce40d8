#include "game/services/RemoteConfigValue.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ValueText.h"

namespace game {

namespace {

// Sensible ranges of the remote values; anything outside is a bad remote entry.
constexpr int64_t MAX_BLOCK_AD_SECONDS = 24 * 60 * 60;
constexpr int64_t MAX_LIFE_CAP = 99;
constexpr int64_t MAX_LIFE_COOLDOWN_MINUTES = 24 * 60;
constexpr int64_t MAX_COIN_REWARD = 1'000'000;
constexpr int64_t MAX_GEM_REWARD = 10'000;
constexpr int64_t MAX_OFFER_DAYS = 365;
constexpr double MAX_COIN_RATE = 10'000;

void Reject(const std::string& key, const std::string& text, const char* expected) {
  engine::Debug::LogWarning("RemoteConfigValue: remote \"{}\" = \"{}\" is not {}; keeping the current value",
                            key, text, expected);
}

void ReadInt(RemoteConfigManager& m, const std::string& key, int& field, int64_t min, int64_t max) {
  if (!m.ContainKey(key)) return;
  std::string text = m.GetStringValue(key);
  auto value = ParseInt64Text(text);
  if (!value || *value < min || *value > max) {
    Reject(key, text, ("an integer in " + std::to_string(min) + ".." + std::to_string(max)).c_str());
    return;
  }
  field = static_cast<int>(*value);
}

void ReadFloat(RemoteConfigManager& m, const std::string& key, float& field, double min, double max) {
  if (!m.ContainKey(key)) return;
  std::string text = m.GetStringValue(key);
  auto value = ParseDoubleText(text);
  if (!value || !std::isfinite(*value) || *value < min || *value > max) {
    Reject(key, text, "a number in range");
    return;
  }
  field = static_cast<float>(*value);
}

void ReadBool(RemoteConfigManager& m, const std::string& key, bool& field) {
  if (!m.ContainKey(key)) return;
  std::string text = m.GetStringValue(key);
  auto value = ParseBoolText(text);
  if (!value) {
    Reject(key, text, "a boolean");
    return;
  }
  field = *value;
}

}  // namespace

void RemoteConfigValue::Reflect(engine::TypeBuilder<RemoteConfigValue>& t) {
  t.Field("versionReview", &RemoteConfigValue::versionReview)
      .Field("blockAdTime", &RemoteConfigValue::blockAdTime)
      .Field("showInterAfterLevel", &RemoteConfigValue::showInterAfterLevel)
      .Field("buyCoinRewardIngame", &RemoteConfigValue::buyCoinRewardIngame)
      .Field("buyGemRewardIngame", &RemoteConfigValue::buyGemRewardIngame)
      .Field("activeOpenAd", &RemoteConfigValue::activeOpenAd)
      .Field("maxLife", &RemoteConfigValue::maxLife)
      .Field("lifeCooldownInMinute", &RemoteConfigValue::lifeCooldownInMinute)
      .Field("levelShowRating", &RemoteConfigValue::levelShowRating)
      .Field("levelUnlockSkin", &RemoteConfigValue::levelUnlockSkin)
      .Field("levelUnlockDailyReward", &RemoteConfigValue::levelUnlockDailyReward)
      .Field("specialOfferDurationInDay", &RemoteConfigValue::specialOfferDurationInDay)
      .Field("starterPackDurationInDay", &RemoteConfigValue::starterPackDurationInDay)
      .Field("killEnemyCoinRate", &RemoteConfigValue::killEnemyCoinRate)
      .Field("timeRemainCoinRate", &RemoteConfigValue::timeRemainCoinRate)
      .Field("activeBannerIngame", &RemoteConfigValue::activeBannerIngame);
}

std::shared_ptr<RemoteConfigValue> RemoteConfigValue::LoadAsset(const std::string& name) {
  auto asset = std::make_shared<RemoteConfigValue>();
  std::string relative = "tables/" + name + ".json";
  if (!engine::Assets::Exists(relative)) {
    engine::Debug::LogWarning("RemoteConfigValue: no {}; using the default tuning values", relative);
    return asset;
  }
  std::string path = engine::Assets::Path(relative);
  auto json = engine::LoadJsonFile(path);
  if (!json || !engine::ReadRecord(*json, *asset, path)) {
    engine::Debug::LogError("RemoteConfigValue: {} is unreadable; using the default tuning values", path);
    return std::make_shared<RemoteConfigValue>();
  }
  return asset;
}

void RemoteConfigValue::OnFetchComplete(RemoteConfigManager& m) {
  if (m.ContainKey("versionReview")) versionReview = m.GetStringValue("versionReview");
  ReadInt(m, "blockAdTime", blockAdTime, 0, MAX_BLOCK_AD_SECONDS);
  ReadBool(m, "activeOpenAd", activeOpenAd);
  ReadInt(m, "MAX_LIFE", maxLife, 1, MAX_LIFE_CAP);
  ReadInt(m, "LIFE_COOLDOWN_IN_MINUTE", lifeCooldownInMinute, 1, MAX_LIFE_COOLDOWN_MINUTES);
  ReadInt(m, "INGAME_free_coin", buyCoinRewardIngame, 0, MAX_COIN_REWARD);
  ReadInt(m, "INGAME_free_gem", buyGemRewardIngame, 0, MAX_GEM_REWARD);
  ReadFloat(m, "INGAME_kill_enemy_coin_rate", killEnemyCoinRate, 0, MAX_COIN_RATE);
  ReadFloat(m, "INGAME_time_remain_coin_rate", timeRemainCoinRate, 0, MAX_COIN_RATE);
  ReadInt(m, "SPECIAL_OFFER_DURATION_DAY", specialOfferDurationInDay, 1, MAX_OFFER_DAYS);
  ReadInt(m, "STARTER_PACK_DURATION_DAY", starterPackDurationInDay, 1, MAX_OFFER_DAYS);
  ReadBool(m, "INGAME_active_banner", activeBannerIngame);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::RemoteConfigValue)
