/*
 * Checks when an interstitial may open and what a request leaves behind. The tests boot the
 * services on fakes, move the engine clock by hand and read how many show requests reached the ad
 * SDK. Each request goes through GameServiceManager, which weighs player progress, time since the
 * last ad, reachability, the no-ads flag and whether an ad is loaded. A refused request must still
 * run its continuation.
 */
#include <gtest/gtest.h>

#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::TimeSpan;

class InterstitialPacingTest : public ServicesTest {
 protected:
  // Asks for an interstitial; true when the continuation ran (it always must).
  bool Request() {
    // Read straight after the call, so a continuation that ran later would count as not run.
    bool ran = false;
    GameServiceManager::ShowInterstitialAd([&ran] { ran = true; });
    return ran;
  }
  // Counts requests that reached the SDK, including ones whose display then failed.
  int Shown() const { return ads->showRequests(AdFormat::Interstitial); }
};

TEST_F(InterstitialPacingTest, EarlyProgressGetsNoInterstitial) {
  struct Case {
    int chapter;
    int mission;
    bool shown;
  };
  // With the default limit of 3, mission 3 of chapter 1 is refused and mission 4 passes. Chapter 2
  // passes at mission 1, so the limit does not start over with a new chapter.
  const Case cases[] = {{1, 1, false}, {1, 3, false}, {1, 4, true}, {2, 1, true}};
  BootWithAllAds();
  values->blockAdTime = 0;  // each case starts with no recent ad
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << " mission " << c.mission);
    player.chapter = c.chapter;
    player.mission = c.mission;
    analytics->ClearEvents();
    // The SDK counter runs on across the cases, so only the difference belongs to this one.
    int before = Shown();
    EXPECT_TRUE(Request());
    EXPECT_EQ(Shown() - before, c.shown ? 1 : 0);
    ASSERT_EQ(analytics->events().size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(analytics->events()[0].name, "ads_interstitial");
      EXPECT_TRUE(analytics->events()[0].parameters.empty());
    }
  }
}

TEST_F(InterstitialPacingTest, SpacingCountsFromTheCloseOfTheLastAd) {
  BootWithAllAds();
  ASSERT_TRUE(Request());
  ASSERT_EQ(Shown(), 1);
  EXPECT_FALSE(Ads().pauseByAd);

  engine::Clock::Advance(TimeSpan::FromSeconds(10));
  EXPECT_TRUE(Request());
  EXPECT_EQ(Shown(), 1) << "10 s after the close is inside blockAdTime";

  // 10 + 19.9 = 29.9 s since the close. The refused request at 10 s must not have restarted the
  // spacing.
  engine::Clock::Advance(TimeSpan::FromSeconds(19.9));
  EXPECT_TRUE(Request());
  EXPECT_EQ(Shown(), 1) << "29.9 s is still inside";

  // Reaches exactly 30 s, the default blockAdTime, so the limit itself already allows an ad.
  engine::Clock::Advance(TimeSpan::FromSeconds(0.1));
  EXPECT_TRUE(Request());
  EXPECT_EQ(Shown(), 2) << "30 s after the close the next one may show";
}

TEST_F(InterstitialPacingTest, SpacingFollowsTheRemoteBlockAdTime) {
  BootWithAllAds();
  values->blockAdTime = 0;
  Request();
  Request();
  EXPECT_EQ(Shown(), 2);
  values->blockAdTime = 60;
  // 45 s would satisfy the default of 30 but not the new 60, which shows that the value is read at
  // request time.
  engine::Clock::Advance(TimeSpan::FromSeconds(45));
  Request();
  EXPECT_EQ(Shown(), 2);
}

TEST_F(InterstitialPacingTest, AFailedDisplayLeavesTheSpacingClockAlone) {
  BootWithAllAds();
  ads->Script(AdFormat::Interstitial).showOutcome = engine::DevShowOutcome::DisplayFailed;
  Request();
  // MinValue stands for no ad so far; a failed display must not replace it.
  EXPECT_EQ(GameServiceManager::Instance()->lastTimeShowAd(), engine::DateTime::MinValue());
  EXPECT_FALSE(Ads().pauseByAd);
  ads->Script(AdFormat::Interstitial).showOutcome = engine::DevShowOutcome::Completed;
  Request();
  EXPECT_EQ(Shown(), 2) << "the failed ad does not hold the next one back";
}

TEST_F(InterstitialPacingTest, ARewardedPayoutAlsoHoldsInterstitialsBack) {
  BootWithAllAds();
  GameServiceManager::ShowRewardedAdInMenu("wheel", [] {});
  // 20 s is inside the default 30 s, counted here from the rewarded ad.
  engine::Clock::Advance(TimeSpan::FromSeconds(20));
  Request();
  EXPECT_EQ(Shown(), 0);
}

TEST_F(InterstitialPacingTest, OfflineNoAdsFlagAndNothingLoadedOnlyRunTheContinuation) {
  BootWithAllAds();
  network->reachability = engine::Reachability::NotReachable;
  EXPECT_TRUE(Request());
  network->reachability = engine::Reachability::ReachableViaCarrierDataNetwork;
  player.blockAd = true;
  EXPECT_TRUE(Request());
  // Each obstacle is lifted before the next is set, so every request is refused for a single
  // reason.
  player.blockAd = false;
  ads->SetReady(AdFormat::Interstitial, false);
  EXPECT_TRUE(Request());
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(analytics->events().empty());
}

TEST_F(InterstitialPacingTest, ContinuationRunsBeforeTheAdAndWhileItIsOpen) {
  BootWithAllAds();
  ads->Script(AdFormat::Interstitial).showOutcome = engine::DevShowOutcome::StaysOpen;
  std::vector<std::string> order;
  GameServiceManager::ShowInterstitialAd([&] {
    // Records whether the SDK had been asked yet at the moment the continuation ran.
    order.push_back(ads->showRequests(AdFormat::Interstitial) == 0 ? "continuation before ad" : "late");
  });
  EXPECT_EQ(order, std::vector<std::string>{"continuation before ad"});
  EXPECT_TRUE(Ads().pauseByAd) << "raised while the interstitial is open";
  ads->CloseAd(AdFormat::Interstitial, false);
  EXPECT_FALSE(Ads().pauseByAd);
  EXPECT_EQ(GameServiceManager::Instance()->lastTimeShowAd(), engine::Clock::Now());
}

TEST_F(InterstitialPacingTest, BannerStaysAwayWithTheNoAdsFlagButHidesAlways) {
  BootWithAllAds();
  player.blockAd = true;
  GameServiceManager::ShowBanner();
  EXPECT_FALSE(ads->bannerVisible());
  player.blockAd = false;
  GameServiceManager::ShowBanner();
  EXPECT_TRUE(ads->bannerVisible());
  // The flag is raised while the banner is visible; hiding must not be skipped because of it.
  player.blockAd = true;
  GameServiceManager::HideBanner();
  EXPECT_FALSE(ads->bannerVisible());
}

}  // namespace
}  // namespace game::testing
