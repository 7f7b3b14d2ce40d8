/*
 * Exercises the ad client against a scripted SDK: start-up order, load waves, retries, result
 * callbacks, revenue events and the masking of account data. Boot starts the client, and Seconds
 * then moves time on so that delayed loads become due. The SDK fake counts loads and shows per
 * format and records its calls in order. Showing an ad uses it up and triggers the next load,
 * which is how the retry test gets a load to fail on demand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "game/services/MediationAdClient.h"
#include "game/services/MediationAdSettings.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using Strings = std::vector<std::string>;

class MediationAdClientTest : public ServicesTest {
 protected:
  // The downcast is unchecked, so it relies on the services having been booted with a
  // MediationAdClient.
  MediationAdClient& Client() { return *static_cast<MediationAdClient*>(Ads().client()); }
  int Loads(AdFormat format) const { return ads->loadRequests(format); }
};

TEST_F(MediationAdClientTest, StartsTheSdkWithTheConfiguredConsentAndKeyThenLoadsInTwoWaves) {
  Boot();
  MediationAdSettings settings = MediationAdSettings::Load();
  EXPECT_TRUE(ads->hasUserConsent());
  EXPECT_FALSE(ads->isAgeRestrictedUser());
  EXPECT_TRUE(ads->doNotSell());
  EXPECT_EQ(ads->sdkKey(), settings.sdkKey);
  EXPECT_EQ(ads->sdkKey().size(), MediationAdSettings::SDK_KEY_LENGTH);
  // Held by reference, because the banner call searched for below is recorded only after the
  // second wave.
  const Strings& calls = ads->calls();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "SetHasUserConsent true");
  EXPECT_EQ(calls[1], "SetIsAgeRestrictedUser false");
  EXPECT_EQ(calls[2], "SetDoNotSell true");
  // The three consent settings must come before InitializeSdk, so the SDK starts with them in
  // place.
  EXPECT_EQ(calls[4], "InitializeSdk");

  EXPECT_EQ(Loads(AdFormat::Interstitial), 1);
  EXPECT_EQ(Loads(AdFormat::AppOpen), 1);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 0);
  EXPECT_FALSE(ads->bannerCreated());

  // 3.9 s and then 0.1 s bracket the second wave at 4 s after start. It asks for another
  // interstitial and for the first rewarded ad and banner.
  Seconds(3.9f);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 0);
  Seconds(0.1f);
  EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
  EXPECT_EQ(Loads(AdFormat::Rewarded), 1);
  EXPECT_TRUE(ads->bannerCreated());
  EXPECT_FALSE(ads->bannerVisible()) << "the banner waits for ShowBanner";
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "SetBannerExtraParameter " + engine::MaskSecret(settings.bannerAdUnitId) +
                          " adaptive_banner=true"),
            calls.end());
  EXPECT_FALSE(ads->lastUnitId(AdFormat::MRec).size()) << "the medium rectangle has no unit";
}

TEST_F(MediationAdClientTest, FailedLoadsRetryWithExponentialBackOffOnRealTime) {
  BootWithAllAds();
  ASSERT_EQ(Loads(AdFormat::Rewarded), 1);
  // Set after the first load has succeeded, so the three failures hit loads 2, 3 and 4.
  ads->Script(AdFormat::Rewarded).failNextLoads = 3;
  ads->SetReady(AdFormat::Rewarded, true);
  // Use the loaded ad so the next load is the one that fails.
  GameServiceManager::ShowRewardedAdInMenu("wheel", [] {});
  ASSERT_EQ(Loads(AdFormat::Rewarded), 2);
  engine::Time::SetTimeScale(0);  // the game's pause does not hold the retries back

  // Load 2 fails and load 3 follows after 2 s, load 4 after another 4 s and load 5 after another 8
  // s. Each wait is checked 0.1 s before its end and at its end.
  const double waits[] = {2, 4, 8};
  int expectedLoads = 2;
  for (double wait : waits) {
    SCOPED_TRACE(::testing::Message() << "wait " << wait);
    Seconds(static_cast<float>(wait) - 0.1f);
    EXPECT_EQ(Loads(AdFormat::Rewarded), expectedLoads);
    Seconds(0.1f);
    EXPECT_EQ(Loads(AdFormat::Rewarded), ++expectedLoads);
  }
  EXPECT_EQ(Client().rewardedRetryAttempt(), 0) << "the fourth load succeeded";

  // The counter stands at 5. The show causes load 6, which fails, and load 7 must follow after 2 s
  // rather than 16.
  ads->Script(AdFormat::Rewarded).failNextLoads = 1;
  GameServiceManager::ShowRewardedAdInMenu("wheel", [] {});
  ++expectedLoads;
  Seconds(1.9f);
  EXPECT_EQ(Loads(AdFormat::Rewarded), expectedLoads);
  Seconds(0.1f);
  EXPECT_EQ(Loads(AdFormat::Rewarded), expectedLoads + 1) << "after a success the wait starts at 2 s again";
}

TEST_F(MediationAdClientTest, RetryDelaysDoubleUpToSixtyFourSeconds) {
  // The delay is 2 to the power of the failure count, with the count capped at 6: 5 failures give
  // 32 s, 6 give 64 s and 7 still give 64 s.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int failures = 1; failures <= 8; ++failures) {
    EXPECT_EQ(MediationAdClient::RetryDelay(failures), expected[failures - 1]) << failures;
  }
}

TEST_F(MediationAdClientTest, ShowsOfAdsThatAreNotReadyReportFalseAtOnce) {
  BootWithAllAds();
  ads->SetReady(AdFormat::Interstitial, false);
  ads->SetReady(AdFormat::Rewarded, false);
  Strings results;
  // Calls the client directly, without the checks GameServiceManager makes first. Both callbacks
  // must have run by the time the calls return.
  Client().ShowInterstitial([&](bool r) { results.push_back(r ? "inter true" : "inter false"); });
  Client().ShowRewardVideo([&](bool r) { results.push_back(r ? "reward true" : "reward false"); });
  EXPECT_EQ(results, (Strings{"inter false", "reward false"}));
  EXPECT_EQ(ads->showRequests(AdFormat::Interstitial), 0);
}

TEST_F(MediationAdClientTest, EachShownAdReportsExactlyOnce) {
  BootWithAllAds();
  int reports = 0;
  bool last = false;
  // A completed rewarded ad raises two SDK events, the reward and the close. Counting reports
  // catches a callback that fires for both.
  Client().ShowRewardVideo([&](bool r) {
    reports++;
    last = r;
  });
  EXPECT_EQ(reports, 1) << "reward received, then hidden: one report";
  EXPECT_TRUE(last);
  Client().ShowInterstitial([&](bool r) {
    reports++;
    last = r;
  });
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(last);
}

TEST_F(MediationAdClientTest, RevenueReportsBecomeAdImpressionEvents) {
  BootWithAllAds();
  MediationAdSettings settings = MediationAdSettings::Load();
  ads->PayRevenue(AdFormat::Interstitial, "NetworkA", "INTER", 0.0125);
  ads->PayRevenue(AdFormat::Banner, "NetworkB", "BANNER", 0);
  // These point into the recorder's own list, so no event may be logged while they are in use;
  // both payouts are made beforehand.
  std::vector<const engine::DevAnalyticsSdk::Event*> impressions;
  for (const auto& e : analytics->events()) {
    if (e.name == "ad_impression") impressions.push_back(&e);
  }
  ASSERT_EQ(impressions.size(), 2u);
  // Describe writes a double with a trailing d, which tells 0.0125d apart from the integer 0 of
  // the second event.
  EXPECT_EQ(Describe(*impressions[0]), (Strings{"ad_platform=\"AdMediation\"", "ad_source=\"NetworkA\"",
                                                "ad_unit_name=\"" + settings.interstitialAdUnitId + "\"",
                                                "ad_format=\"INTER\"", "value=0.0125d", "currency=\"USD\""}));
  EXPECT_EQ(Describe(*impressions[1])[4], "value=0") << "a revenue of 0 travels as the integer 0";
}

TEST_F(MediationAdClientTest, RevenueBeforeAnalyticsStartsIsDropped) {
  // Keeps analytics from starting during Boot, while the ad SDK can already report revenue. The
  // event is dropped, not queued.
  player.initialized = false;
  Boot();
  ads->PayRevenue(AdFormat::Interstitial, "NetworkA", "INTER", 0.5);
  EXPECT_TRUE(analytics->events().empty());
}

TEST_F(MediationAdClientTest, TheKeyAndUnitIdsNeverReachTheLogInFull) {
  // Capturing starts before the boot so that the start-up lines are searched too.
  engine::LogCapture log;
  BootWithAllAds();
  ads->PayRevenue(AdFormat::Rewarded, "NetworkA", "REWARDED", 0.5);
  MediationAdSettings settings = MediationAdSettings::Load();
  for (const std::string& secret : {settings.sdkKey, settings.interstitialAdUnitId, settings.rewardedAdUnitId,
                                    settings.bannerAdUnitId, settings.appOpenAdUnitId}) {
    // An empty string is found in any text, so it would fail the next check without anything
    // having leaked.
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(log.Contains(secret)) << engine::MaskSecret(secret) << " appears in:\n" << log.Text();
  }
  // Shows that the key is mentioned in masked form, so the checks above did not pass merely
  // because nothing was logged.
  EXPECT_TRUE(log.Contains(engine::MaskSecret(settings.sdkKey)));
}

TEST_F(MediationAdClientTest, EnvironmentOverridesTheConfiguredAccount) {
  const std::string key(86, 'k');
  setenv("PLATFORMER_AD_SDK_KEY", key.c_str(), 1);
  setenv("PLATFORMER_AD_UNIT_REWARDED", "ffffffffffffffff", 1);
  MediationAdSettings settings = MediationAdSettings::Load();
  // Load has already copied the values. Clearing the variables before the checks keeps them from
  // reaching later tests in the same process.
  unsetenv("PLATFORMER_AD_SDK_KEY");
  unsetenv("PLATFORMER_AD_UNIT_REWARDED");
  EXPECT_EQ(settings.sdkKey, key);
  EXPECT_EQ(settings.rewardedAdUnitId, "ffffffffffffffff");
  EXPECT_FALSE(settings.interstitialAdUnitId.empty()) << "the file still provides the others";
  // Free text that contains the overriding key must also come out masked.
  EXPECT_EQ(engine::RedactSecrets("key " + key), "key " + engine::MaskSecret(key));
}

}  // namespace
}  // namespace game::testing
