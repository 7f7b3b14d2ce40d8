/*
 * Checks when app-open ads are shown, both during the wait at a cold start and on returning to the
 * game. Ad loads are scripted to stay pending, so each test picks the moment an ad becomes
 * available and then counts the show requests. The setting that turns these ads on is changed
 * before booting where a test needs it, because booting already starts the load.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

using engine::AdFormat;

class AppOpenAdTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ads->Script(AdFormat::AppOpen).loadMode = engine::DevLoadMode::Manual;
  }
  int AppOpenShows() const { return ads->showRequests(AdFormat::AppOpen); }
  // Runs frames until `seconds` of scaled time have passed since `start`.
  void RunUntil(float start, float seconds) {
    while (engine::Time::time() - start < seconds - 1e-4f) Step(1, DT);
  }
};

struct ColdStartCase {
  float loadsAt;
  bool shown;
};

// The test framework prints parameters through this operator, so a failing case names its load
// time.
std::ostream& operator<<(std::ostream& out, const ColdStartCase& c) {
  return out << "ad loads at " << c.loadsAt << " s";
}

class AppOpenColdStartTest : public AppOpenAdTest, public ::testing::WithParamInterface<ColdStartCase> {};

// Forty 0.1 s steps sum to just under 4 in single precision, so the check at 4.0 s still shows an ad.
TEST_P(AppOpenColdStartTest, ShowsAnAdThatLoadsWithinTheWait) {
  values->activeOpenAd = true;
  Boot();
  ASSERT_EQ(ads->pendingLoads(AdFormat::AppOpen), 1);
  float start = engine::Time::time();
  GameServiceManager::ShowAppOpenAdColdStart(4);
  RunUntil(start, GetParam().loadsAt);
  ads->CompleteLoad(AdFormat::AppOpen, true);
  // Running on past the 4 s wait gives an ad that loads too late the chance to be shown by
  // mistake.
  RunUntil(start, 4.5f);
  EXPECT_EQ(AppOpenShows(), GetParam().shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LoadTimes, AppOpenColdStartTest,
                         ::testing::Values(ColdStartCase{0.0f, true}, ColdStartCase{2.5f, true},
                                           ColdStartCase{3.95f, true}, ColdStartCase{4.05f, false}));

TEST_F(AppOpenAdTest, TheLoadedAdShowsAtTheNextCheck) {
  values->activeOpenAd = true;
  Boot();
  float start = engine::Time::time();
  GameServiceManager::ShowAppOpenAdColdStart(4);
  RunUntil(start, 2.5f);
  ads->CompleteLoad(AdFormat::AppOpen, true);
  // Finishing the load shows nothing by itself; the ad waits for the next 0.1 s check.
  EXPECT_EQ(AppOpenShows(), 0);
  RunUntil(start, 2.6f);
  EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenAdTest, ColdStartWithAppOpenOffReturnsAtOnce) {
  Boot();
  ads->CompleteLoad(AdFormat::AppOpen, true);
  GameServiceManager::ShowAppOpenAdColdStart(4);
  // Five seconds outlast the 4 s wait, so a check that was still running would have had its turn.
  Seconds(5);
  EXPECT_EQ(AppOpenShows(), 0);
}

TEST_F(AppOpenAdTest, TheWaitStandsStillAtTimeScaleZero) {
  values->activeOpenAd = true;
  Boot();
  GameServiceManager::ShowAppOpenAdColdStart(4);
  engine::Time::SetTimeScale(0);
  // Ten seconds of frames would use up the 4 s wait if it ran on unscaled time.
  Seconds(10);
  ads->CompleteLoad(AdFormat::AppOpen, true);
  engine::Time::SetTimeScale(1);
  Seconds(0.2f);
  EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenAdTest, BeforeTheClientExistsNothingIsLoaded) {
  // The services are installed but not booted, so the query has to answer false without an ad
  // client.
  InstallServices();
  EXPECT_FALSE(GameServiceManager::Instance()->adManager()->IsAppOpenAdLoaded());
}

TEST_F(AppOpenAdTest, ReturningToTheGameShowsALoadedAdUnlessAnAdIsInFlight) {
  values->activeOpenAd = true;
  BootWithAllAds();
  ads->CompleteLoad(AdFormat::AppOpen, true);
  // The interstitial stays open until CloseAd, which keeps pauseByAd set during the first return
  // to the game.
  ads->Script(AdFormat::Interstitial).showOutcome = engine::DevShowOutcome::StaysOpen;
  GameServiceManager::ShowInterstitialAd(nullptr);
  ASSERT_TRUE(Ads().pauseByAd);
  engine::ApplicationEvents::NotifyPause(false);
  EXPECT_EQ(AppOpenShows(), 0) << "the facade's interstitial is still open";
  ads->CloseAd(AdFormat::Interstitial, false);
  engine::ApplicationEvents::NotifyPause(true);
  EXPECT_EQ(AppOpenShows(), 0) << "going to the background shows nothing";
  engine::ApplicationEvents::NotifyPause(false);
  EXPECT_EQ(AppOpenShows(), 1);

  values->activeOpenAd = false;
  // With another ad ready, the switched-off setting is what keeps the count at 1.
  ads->SetReady(AdFormat::AppOpen, true);
  engine::ApplicationEvents::NotifyPause(false);
  EXPECT_EQ(AppOpenShows(), 1) << "app-open ads switched off";
}

}  // namespace
}  // namespace game::testing
