/*
 * Checks how fetched remote values reach the tuning object that the game reads. Boot starts a
 * fetch on the remote fake. Once it succeeds, each known key is parsed, checked against its range
 * and written to its field, while a bad or absent key leaves the field as it was. The update
 * happens in place on the shared RemoteConfigValue, so the tests compare it with a freshly made
 * one. The typed getters of RemoteConfigManager read raw values and follow looser rules than the
 * fields.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

class RemoteConfigTest : public ServicesTest {
 protected:
  // Valid only after Boot, which creates the services instance.
  RemoteConfigManager& Manager() { return *GameServiceManager::Instance()->remoteConfigManager(); }
};

TEST_F(RemoteConfigTest, DefaultsAreTheAuthoredValues) {
  // Made directly, without services or an asset file, so these are the values set by the type
  // itself. Other tests use such an object as their reference.
  RemoteConfigValue v;
  EXPECT_EQ(v.versionReview, "");
  EXPECT_EQ(v.blockAdTime, 30);
  EXPECT_EQ(v.showInterAfterLevel, 3);
  EXPECT_EQ(v.buyCoinRewardIngame, 3000);
  EXPECT_EQ(v.buyGemRewardIngame, 3);
  EXPECT_FALSE(v.activeOpenAd);
  EXPECT_EQ(v.maxLife, 5);
  EXPECT_EQ(v.lifeCooldownInMinute, 30);
  EXPECT_EQ(v.levelShowRating, 11);
  EXPECT_EQ(v.levelUnlockSkin, 3);
  EXPECT_EQ(v.levelUnlockDailyReward, 3);
  EXPECT_EQ(v.specialOfferDurationInDay, 2);
  EXPECT_EQ(v.starterPackDurationInDay, 2);
  EXPECT_FLOAT_EQ(v.killEnemyCoinRate, 5.0f);
  EXPECT_FLOAT_EQ(v.timeRemainCoinRate, 0.5f);
  EXPECT_FALSE(v.activeBannerIngame);
}

TEST_F(RemoteConfigTest, EveryRemoteKeyReplacesItsFieldAfterASuccessfulFetch) {
  // Remote values arrive as text and are converted to the type of their field. Key and field names
  // often differ: INGAME_free_coin, for example, fills buyCoinRewardIngame.
  remote->remoteValues = {{"versionReview", "1.2.0"},
                          {"blockAdTime", "45"},
                          {"activeOpenAd", "true"},
                          {"MAX_LIFE", "7"},
                          {"LIFE_COOLDOWN_IN_MINUTE", "20"},
                          {"INGAME_free_coin", "5000"},
                          {"INGAME_free_gem", "5"},
                          {"INGAME_kill_enemy_coin_rate", "7.5"},
                          {"INGAME_time_remain_coin_rate", "1.25"},
                          {"SPECIAL_OFFER_DURATION_DAY", "3"},
                          {"STARTER_PACK_DURATION_DAY", "4"},
                          {"INGAME_active_banner", "true"},
                          // Never fetched: these keep their authored values.
                          {"showInterAfterLevel", "9"},
                          {"levelShowRating", "1"}};
  // Holds the fetch open until CompleteFetch, so the state before the answer can be checked.
  remote->autoComplete = false;
  Boot();
  EXPECT_EQ(remote->lastCacheExpiration(), engine::TimeSpan::FromHours(12));
  EXPECT_EQ(GameServiceManager::RemoteConfigValue().maxLife, 5)
      << "nothing changes before the fetch completes";
  remote->CompleteFetch();
  const RemoteConfigValue& v = GameServiceManager::RemoteConfigValue();
  // The services must hand out the fixture's own object, updated in place, so that references
  // taken before the fetch see the new values.
  EXPECT_EQ(&v, values.get());
  EXPECT_EQ(v.versionReview, "1.2.0");
  EXPECT_EQ(v.blockAdTime, 45);
  EXPECT_TRUE(v.activeOpenAd);
  EXPECT_EQ(v.maxLife, 7);
  EXPECT_EQ(v.lifeCooldownInMinute, 20);
  EXPECT_EQ(v.buyCoinRewardIngame, 5000);
  EXPECT_EQ(v.buyGemRewardIngame, 5);
  EXPECT_FLOAT_EQ(v.killEnemyCoinRate, 7.5f);
  EXPECT_FLOAT_EQ(v.timeRemainCoinRate, 1.25f);
  EXPECT_EQ(v.specialOfferDurationInDay, 3);
  EXPECT_EQ(v.starterPackDurationInDay, 4);
  EXPECT_TRUE(v.activeBannerIngame);
  // The remote side offered 9 and 1 for these two, but their keys are not read.
  EXPECT_EQ(v.showInterAfterLevel, 3);
  EXPECT_EQ(v.levelShowRating, 11);
}

TEST_F(RemoteConfigTest, OnlyTheKeysPresentChange) {
  // A single key is present; a missing one must not be taken as zero or empty.
  remote->remoteValues = {{"MAX_LIFE", "7"}};
  Boot();
  RemoteConfigValue defaults;
  const RemoteConfigValue& v = GameServiceManager::RemoteConfigValue();
  EXPECT_EQ(v.maxLife, 7);
  EXPECT_EQ(v.blockAdTime, defaults.blockAdTime);
  EXPECT_EQ(v.lifeCooldownInMinute, defaults.lifeCooldownInMinute);
  EXPECT_FLOAT_EQ(v.killEnemyCoinRate, defaults.killEnemyCoinRate);
}

TEST_F(RemoteConfigTest, AFetchThatDoesNotSucceedKeepsEveryValue) {
  struct Case {
    engine::DevFetchOutcome outcome;
    const char* taskLine;
    const char* statusLine;
  };
  // The log has one line for how the task ended and one for the fetch status. A pending fetch ends
  // its task successfully, yet its values must not be applied, so the status decides. A canceled
  // task has no status line to expect.
  const Case cases[] = {
      {engine::DevFetchOutcome::Error, "Fetch encountered an error.", "Fetch failed for unknown reason"},
      {engine::DevFetchOutcome::Throttled, "Fetch encountered an error.",
       "Fetch throttled until 3/10/2024 9:00:00 PM"},
      {engine::DevFetchOutcome::Pending, "Fetch completed successfully!", "Latest Fetch call still pending."},
      {engine::DevFetchOutcome::Canceled, "Fetch canceled.", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taskLine);
    // Both values differ from the defaults of 5 and 30, so applying them by mistake would show.
    remote->remoteValues = {{"MAX_LIFE", "7"}, {"blockAdTime", "5"}};
    remote->fetchOutcome = c.outcome;
    engine::LogCapture log;
    GameServiceManager& services = Boot();
    EXPECT_EQ(GameServiceManager::RemoteConfigValue().maxLife, 5);
    EXPECT_EQ(GameServiceManager::RemoteConfigValue().blockAdTime, 30);
    EXPECT_TRUE(log.Contains(c.taskLine)) << log.Text();
    if (c.statusLine != nullptr) {
      EXPECT_TRUE(log.Contains(c.statusLine)) << log.Text();
    }
    EXPECT_FALSE(log.Contains("Remote data loaded and ready"));
    // Removes this services object and steps a frame before the next case boots its own.
    engine::Destroy(services.gameObject());
    Step(1, DT);
  }
}

TEST_F(RemoteConfigTest, ASuccessfulFetchLogsItsTime) {
  engine::LogCapture log;
  Boot();
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time 3/10/2024 8:00:00 PM)."));
}

TEST_F(RemoteConfigTest, MistypedAndOutOfRangeValuesKeepTheCurrentValue) {
  struct Case {
    const char* key;
    const char* value;
  };
  // Covers wrong signs, text that is not a number, fractions for whole numbers and values too
  // large for the field. 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a believable
  // 5; the range has to be checked before narrowing. 1e300 is finite as a double but does not fit
  // a float.
  const Case bad[] = {{"MAX_LIFE", "-3"},
                      {"MAX_LIFE", "0"},
                      {"MAX_LIFE", "lots"},
                      {"LIFE_COOLDOWN_IN_MINUTE", "0"},
                      {"LIFE_COOLDOWN_IN_MINUTE", "-5"},
                      {"blockAdTime", "-1"},
                      {"blockAdTime", "2.5"},
                      {"SPECIAL_OFFER_DURATION_DAY", "-1"},
                      {"STARTER_PACK_DURATION_DAY", "4294967301"},
                      {"INGAME_free_coin", "-100"},
                      {"INGAME_free_gem", "4294967301"},
                      {"INGAME_kill_enemy_coin_rate", "nan"},
                      {"INGAME_kill_enemy_coin_rate", "inf"},
                      {"INGAME_kill_enemy_coin_rate", "1e300"},
                      {"INGAME_time_remain_coin_rate", "-0.5"},
                      {"activeOpenAd", "maybe"},
                      {"INGAME_active_banner", "2"}};
  RemoteConfigValue defaults;
  for (const Case& c : bad) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    // One bad key per boot, so the logged key can only come from this case.
    remote->remoteValues = {{c.key, c.value}};
    engine::LogCapture log;
    GameServiceManager& services = Boot();
    const RemoteConfigValue& v = GameServiceManager::RemoteConfigValue();
    // Every field that can be fetched, apart from versionReview, is compared, so a bad value that
    // landed in the wrong field would also be noticed.
    EXPECT_EQ(v.maxLife, defaults.maxLife);
    EXPECT_EQ(v.lifeCooldownInMinute, defaults.lifeCooldownInMinute);
    EXPECT_EQ(v.blockAdTime, defaults.blockAdTime);
    EXPECT_EQ(v.specialOfferDurationInDay, defaults.specialOfferDurationInDay);
    EXPECT_EQ(v.starterPackDurationInDay, defaults.starterPackDurationInDay);
    EXPECT_EQ(v.buyCoinRewardIngame, defaults.buyCoinRewardIngame);
    EXPECT_EQ(v.buyGemRewardIngame, defaults.buyGemRewardIngame);
    EXPECT_FLOAT_EQ(v.killEnemyCoinRate, defaults.killEnemyCoinRate);
    EXPECT_FLOAT_EQ(v.timeRemainCoinRate, defaults.timeRemainCoinRate);
    EXPECT_EQ(v.activeOpenAd, defaults.activeOpenAd);
    EXPECT_EQ(v.activeBannerIngame, defaults.activeBannerIngame);
    // A rejected value must be reported under its remote key, not dropped silently.
    EXPECT_TRUE(log.Contains(std::string("remote \"") + c.key + "\"")) << log.Text();
    engine::Destroy(services.gameObject());
    Step(1, DT);
  }
}

TEST_F(RemoteConfigTest, ZeroBlockAdTimeAndOfferDaysAndLargeValuesAreAccepted) {
  // Zero is valid for the ad spacing and the offer days, although it is rejected for MAX_LIFE and
  // the life cooldown. The large values show that the upper limits lie at or above them.
  remote->remoteValues = {{"blockAdTime", "0"},
                          {"SPECIAL_OFFER_DURATION_DAY", "0"},
                          {"STARTER_PACK_DURATION_DAY", "999999999"},
                          {"LIFE_COOLDOWN_IN_MINUTE", "5256000"},
                          {"MAX_LIFE", "150"}};
  engine::LogCapture log;
  Boot();
  const RemoteConfigValue& v = GameServiceManager::RemoteConfigValue();
  EXPECT_EQ(v.blockAdTime, 0);
  EXPECT_EQ(v.specialOfferDurationInDay, 0) << "zero days hides the offer";
  EXPECT_EQ(v.starterPackDurationInDay, 999999999);
  EXPECT_EQ(v.lifeCooldownInMinute, 5256000);
  EXPECT_EQ(v.maxLife, 150);
  // This prefix begins the rejection messages, so its absence means all five values were accepted.
  EXPECT_FALSE(log.Contains("RemoteConfigValue: remote")) << log.Text();
}

TEST_F(RemoteConfigTest, ARejectedValueIsLoggedEscapedAndCut) {
  // Printed raw, the line break would let the remote text start what looks like a separate log
  // entry, and the long tail would flood the log.
  remote->remoteValues = {{"MAX_LIFE", "x\n[12:00:00.000] [info] forged line" + std::string(200000, 'y')}};
  engine::LogCapture log;
  Boot();
  ASSERT_TRUE(log.Contains("remote \"MAX_LIFE\"")) << log.Text();
  for (const auto& line : log.lines()) {
    // Other start-up lines are not under test here.
    if (line.text.find("MAX_LIFE") == std::string::npos) continue;
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << "no line break from outside";
    // The value is over 200000 characters long, so staying below 300 proves that it was cut.
    EXPECT_LT(line.text.size(), 300u);
  }
}

TEST_F(RemoteConfigTest, TypedGettersReadPresentKeysAndReportAbsentOnes) {
  remote->remoteValues = {{"i", "4294967301"}, {"b", "true"}, {"f", "0.75"}, {"s", "text"}};
  Boot();
  RemoteConfigManager& m = Manager();
  // 4294967301 - 4294967296 = 5. The getter wraps the number, whereas the same text is rejected
  // when it is meant for a field.
  EXPECT_EQ(m.GetIntValue("i"), 5) << "64-bit values are truncated to 32 bits";
  EXPECT_TRUE(m.GetBoolValue("b"));
  EXPECT_FLOAT_EQ(m.GetFloatValue("f"), 0.75f);
  EXPECT_EQ(m.GetStringValue("s"), "text");
  EXPECT_TRUE(m.ContainKey("s"));
  EXPECT_FALSE(m.ContainKey("missing"));
  // Capturing starts here so that the count covers the four getter calls below, one line each.
  engine::LogCapture log;
  EXPECT_EQ(m.GetIntValue("missing"), 0);
  EXPECT_FALSE(m.GetBoolValue("missing"));
  EXPECT_EQ(m.GetFloatValue("missing"), 0.0f);
  EXPECT_EQ(m.GetStringValue("missing"), "");
  EXPECT_EQ(log.Count("not found key missing"), 4);
}

TEST_F(RemoteConfigTest, TheAssetLoadsFromItsFileAndFallsBackToDefaults) {
  // Forces the next Get to load the asset again instead of returning a cached one.
  engine::Assets::ClearCache();
  auto shipped = engine::Assets::Get<RemoteConfigValue>("RemoteConfigValue");
  EXPECT_EQ(shipped->maxLife, 5);
  EXPECT_EQ(shipped->blockAdTime, 30);
  engine::LogCapture log;
  // A missing file yields an object with default values rather than null, and the log names the
  // asset.
  auto missing = RemoteConfigValue::LoadAsset("NoSuchTuning");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->lifeCooldownInMinute, 30);
  EXPECT_TRUE(log.Contains("NoSuchTuning"));
}

}  // namespace
}  // namespace game::testing
