/*
 * Holds tuning values that start from a JSON table or the built-in defaults and are later
 * overwritten in place by remote ones. OnFetchComplete sends the numeric and boolean keys through
 * typed readers, which write a field only once the key is present, its text parses and the value
 * passes any limits. The readers fetch text and parse it here instead of using the manager's typed
 * getters, so a malformed entry can be told from a real zero or false.
 */
#include "game/services/RemoteConfigValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ValueText.h"

namespace game {

namespace {

// Remote values are refused only where a value would do harm: negative amounts, a zero cooldown,
// NaN and infinities, and anything that does not fit its field. Zero offer days hide the offer.
constexpr int64_t INT_FIELD_MAX = std::numeric_limits<int32_t>::max();
// Kept as a double so ReadFloat can compare before narrowing: 1e39 parses as a double and is
// refused here, where a cast to float would overflow.
constexpr double FLOAT_FIELD_MAX = std::numeric_limits<float>::max();

void Reject(const std::string& key, const std::string& text, const char* expected) {
  // The text is outside input: escaped (it cannot forge a log line) and cut.
  engine::Debug::LogWarning("RemoteConfigValue: remote \"{}\" = \"{}\" is not {}; keeping the current value",
                            key, engine::LogExcerpt(text), expected);
}

// Parses to 64 bits and compares before the cast, so "3000000000" is refused with a warning
// instead of being cut to 32 bits. Both limits are inclusive: with a min of 1, "1" is taken and
// "0" is not.
void ReadInt(RemoteConfigManager& m, const std::string& key, int& field, int64_t min, int64_t max) {
  // An absent key is an ordinary case and is not logged.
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
  // The isfinite test is needed because NaN compares false against both limits and would otherwise
  // pass them.
  if (!value || !std::isfinite(*value) || *value < min || *value > max) {
    Reject(key, text, ("a finite number in " + std::to_string(min) + ".." + std::to_string(max)).c_str());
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

// Some names here differ from the remote keys in OnFetchComplete: maxLife is "MAX_LIFE" there.
// Renaming a field in one place does not rename it in the other.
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
    // A new object is returned, so nothing that was read into the first one before the failure can
    // leak into the defaults.
    return std::make_shared<RemoteConfigValue>();
  }
  return asset;
}

void RemoteConfigValue::OnFetchComplete(RemoteConfigManager& m) {
  // Text has no wrong form to refuse, so a present value is taken as it is, even when empty.
  if (m.ContainKey("versionReview")) versionReview = m.GetStringValue("versionReview");
  ReadInt(m, "blockAdTime", blockAdTime, 0, INT_FIELD_MAX);
  ReadBool(m, "activeOpenAd", activeOpenAd);
  // Life count and cooldown need at least 1; the amounts, rates and day counts accept 0.
  ReadInt(m, "MAX_LIFE", maxLife, 1, INT_FIELD_MAX);
  ReadInt(m, "LIFE_COOLDOWN_IN_MINUTE", lifeCooldownInMinute, 1, INT_FIELD_MAX);
  ReadInt(m, "INGAME_free_coin", buyCoinRewardIngame, 0, INT_FIELD_MAX);
  ReadInt(m, "INGAME_free_gem", buyGemRewardIngame, 0, INT_FIELD_MAX);
  ReadFloat(m, "INGAME_kill_enemy_coin_rate", killEnemyCoinRate, 0, FLOAT_FIELD_MAX);
  ReadFloat(m, "INGAME_time_remain_coin_rate", timeRemainCoinRate, 0, FLOAT_FIELD_MAX);
  ReadInt(m, "SPECIAL_OFFER_DURATION_DAY", specialOfferDurationInDay, 0, INT_FIELD_MAX);
  ReadInt(m, "STARTER_PACK_DURATION_DAY", starterPackDurationInDay, 0, INT_FIELD_MAX);
  ReadBool(m, "INGAME_active_banner", activeBannerIngame);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::RemoteConfigValue)
