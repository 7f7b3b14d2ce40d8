/*
 * Follows rewarded ads from the request to the grant or the failure report. A request logs a
 * click, shows the ad if the device is online and one is loaded, and ends with either a complete
 * or a fail event. An ad that closes without a reward is not failed at once: the client waits
 * LATE_REWARD_WAIT, because the SDK may report the reward after the close. pauseByAd stays raised
 * during that wait, so tests that expect a failure let the time pass before they check.
 */
#include <gtest/gtest.h>

#include "game/services/MediationAdClient.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::DevShowOutcome;
using Strings = std::vector<std::string>;

class RewardedAdTest : public ServicesTest {};

TEST_F(RewardedAdTest, APaidOutMenuAdGrantsOnceAndLogsClickThenComplete) {
  BootWithAllAds();
  // Drops whatever the boot logged, so the indexes below start at the click.
  analytics->ClearEvents();
  int grants = 0;
  GameServiceManager::ShowRewardedAdInMenu("daily_gift", [&grants] { grants++; });
  EXPECT_EQ(grants, 1);
  // Must stop the test on a mismatch, since the next lines index into the list.
  ASSERT_EQ(EventNames(), (Strings{"ads_reward_click", "ads_reward_complete"}));
  EXPECT_EQ(Describe(analytics->events()[0]), Strings{"reward_for=\"daily_gift\""});
  EXPECT_EQ(Describe(analytics->events()[1]), Strings{"reward_for=\"daily_gift\""});
  EXPECT_FALSE(Ads().pauseByAd);
  // A paid-out ad counts as the last ad shown, which also delays the next interstitial.
  EXPECT_EQ(GameServiceManager::Instance()->lastTimeShowAd(), engine::Clock::Now());
}

TEST_F(RewardedAdTest, NoGrantWhenTheAdCannotShowOrIsNotEarned) {
  struct Case {
    const char* name;
    engine::Reachability reachability;
    bool loaded;
    DevShowOutcome outcome;
    const char* cause;
  };
  // Being offline is reported as no_internet even with an ad loaded. An early close and a failed
  // display share the cause not_complete.
  const Case cases[] = {
      {"offline", engine::Reachability::NotReachable, true, DevShowOutcome::Completed, "no_internet"},
      {"nothing loaded", engine::Reachability::ReachableViaLocalAreaNetwork, false, DevShowOutcome::Completed,
       "no_fill"},
      {"closed early", engine::Reachability::ReachableViaLocalAreaNetwork, true, DevShowOutcome::ClosedEarly,
       "not_complete"},
      {"display failed", engine::Reachability::ReachableViaCarrierDataNetwork, true,
       DevShowOutcome::DisplayFailed, "not_complete"},
  };
  BootWithAllAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network->reachability = c.reachability;
    // Readiness and outcome are set again for each case, because the earlier ones changed them.
    ads->SetReady(AdFormat::Rewarded, c.loaded);
    ads->Script(AdFormat::Rewarded).showOutcome = c.outcome;
    analytics->ClearEvents();
    bool granted = false;
    GameServiceManager::ShowRewardedAdInMenu("wheel", [&granted] { granted = true; });
    // Twice the wait leaves a margin, so the failure has been reported by the time of the checks.
    Seconds(2 * MediationAdClient::LATE_REWARD_WAIT);  // a close without a reward waits for a late one
    EXPECT_FALSE(granted);
    ASSERT_EQ(EventNames(), (Strings{"ads_reward_click", "ads_reward_fail"}));
    EXPECT_EQ(Describe(analytics->events()[1]), Strings{std::string("cause=\"") + c.cause + "\""});
    EXPECT_FALSE(Ads().pauseByAd);
    // None of the four cases pays out, so the time must stay untouched throughout the loop.
    EXPECT_EQ(GameServiceManager::Instance()->lastTimeShowAd(), engine::DateTime::MinValue());
  }
}

TEST_F(RewardedAdTest, AnEarlyCloseDoesNotBlockLaterAppOpenAds) {
  values->activeOpenAd = true;
  BootWithAllAds();
  ads->Script(AdFormat::Rewarded).showOutcome = DevShowOutcome::ClosedEarly;
  GameServiceManager::ShowRewardedAdInMenu("profile", [] {});
  // pauseByAd falls only once the wait for a late reward is over.
  Seconds(2 * MediationAdClient::LATE_REWARD_WAIT);
  ASSERT_FALSE(Ads().pauseByAd);
  int appOpenBefore = ads->showRequests(AdFormat::AppOpen);
  // Leaving the application and coming back asks for an app-open ad; a pauseByAd flag left raised
  // would hold it back.
  engine::ApplicationEvents::NotifyPause(true);
  engine::ApplicationEvents::NotifyPause(false);
  EXPECT_EQ(ads->showRequests(AdFormat::AppOpen), appOpenBefore + 1);
}

TEST_F(RewardedAdTest, ARewardReportedJustAfterTheClose_IsGrantedOnce) {
  BootWithAllAds();
  ads->Script(AdFormat::Rewarded).showOutcome = DevShowOutcome::StaysOpen;
  int grants = 0;
  GameServiceManager::ShowRewardedAdInMenu("wheel", [&grants] { ++grants; });
  // The second argument says whether the reward is paid out; false closes the ad without it.
  ASSERT_TRUE(ads->CloseAd(AdFormat::Rewarded, false));
  Step(1, DT);
  EXPECT_TRUE(Ads().pauseByAd) << "no failure before the wait for a late reward ends";
  // Raises the SDK event by hand after the close, while the client is still waiting.
  ads->Events(AdFormat::Rewarded).rewardReceived.Invoke("unit", engine::AdInfo{});
  // Runs past the end of the wait to show that the reward cancelled the pending failure.
  Seconds(2 * MediationAdClient::LATE_REWARD_WAIT);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(EventNames(), (Strings{"ads_reward_click", "ads_reward_complete"})) << "one report, no failure";

  // A close without any reward is reported as failed once the wait is over, and only once.
  analytics->ClearEvents();
  // The script still says StaysOpen, so this ad also waits for CloseAd. The earlier reward must
  // not carry over to it.
  GameServiceManager::ShowRewardedAdInMenu("wheel", [&grants] { ++grants; });
  ASSERT_TRUE(ads->CloseAd(AdFormat::Rewarded, false));
  Seconds(2 * MediationAdClient::LATE_REWARD_WAIT);
  EXPECT_EQ(EventNames(), (Strings{"ads_reward_click", "ads_reward_fail"}));
  EXPECT_FALSE(Ads().pauseByAd);
  EXPECT_EQ(grants, 1);
}

TEST_F(RewardedAdTest, APaidOutInGameAdLogsFourEventsBeforeTheGrant) {
  BootWithAllAds();
  analytics->ClearEvents();
  Strings atGrant;
  // Takes a copy of the event names inside the grant, which shows what was logged before the
  // player was paid.
  GameServiceManager::ShowRewardedAdInGame("revive", "1-05", [&] { atGrant = EventNames(); });
  Strings expected{"ads_reward_in_game_click", "ads_reward_click", "ads_reward_complete",
                   "ads_reward_in_game_finish"};
  EXPECT_EQ(atGrant, expected);
  // The same list after the call means that nothing was logged once the grant had run.
  ASSERT_EQ(EventNames(), expected);
  Strings both{"reward_for=\"revive\"", "level=\"1-05\""};
  // The in-game events at both ends carry the level. 1-05 is not a plain number, so it is sent as
  // text.
  EXPECT_EQ(Describe(analytics->events()[0]), both);
  EXPECT_EQ(Describe(analytics->events()[3]), both);
}

TEST_F(RewardedAdTest, InGameLevelTextOfATwoDigitChapterIsNotNegative) {
  BootWithAllAds();
  // Takes the part after the dash, so the number of chapter digits does not matter.
  EXPECT_EQ(GameServiceManager::SceneLevelText("1-05"), "05");
  EXPECT_EQ(GameServiceManager::SceneLevelText("10-05"), "05");
  // A caller that cut "10-05" after two characters passes "-05".
  analytics->ClearEvents();
  GameServiceManager::ShowRewardedAdInGame("get_free_Coin", "-05", [] {});
  ASSERT_FALSE(analytics->events().empty());
  // "-05" reads as the number -5; its sign is dropped and the integer 5 is sent, hence no quotes.
  EXPECT_EQ(Describe(analytics->events()[0]), (Strings{"reward_for=\"get_free_Coin\"", "level=5"}));
}

TEST_F(RewardedAdTest, RewardedAdsWorkWithTheNoAdsFlag) {
  // The no-ads flag stops interstitials and banners, but an ad the player asks for must still pay
  // out.
  player.blockAd = true;
  BootWithAllAds();
  bool granted = false;
  GameServiceManager::ShowRewardedAdInMenu("shop_Coin1", [&granted] { granted = true; });
  EXPECT_TRUE(granted);
}

TEST_F(RewardedAdTest, PauseByAdIsRaisedOnlyWhileTheAdIsOpen) {
  BootWithAllAds();
  ads->Script(AdFormat::Rewarded).showOutcome = DevShowOutcome::StaysOpen;
  bool granted = false;
  GameServiceManager::ShowRewardedAdInMenu("double_value", [&granted] { granted = true; });
  EXPECT_TRUE(Ads().pauseByAd);
  EXPECT_FALSE(granted);
  // Closes with the reward, so the grant comes and the flag falls without any wait.
  ads->CloseAd(AdFormat::Rewarded, true);
  EXPECT_FALSE(Ads().pauseByAd);
  EXPECT_TRUE(granted);
}

TEST_F(RewardedAdTest, TheFailureActionRunsOnceForEveryAdThatEndsWithoutTheReward) {
  BootWithAllAds();
  int grants = 0;
  int failures = 0;
  // Passes a separate action for failure, so each show should raise exactly one of the two
  // counters.
  auto show = [&] {
    GameServiceManager::ShowRewardedAdInMenu(
        "shop_DailyDeal", [&grants] { grants++; }, [&failures] { failures++; });
  };
  show();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(failures, 0);
  ads->Script(AdFormat::Rewarded).showOutcome = DevShowOutcome::StaysOpen;
  show();
  EXPECT_EQ(failures, 0);  // still open: neither outcome yet
  ads->CloseAd(AdFormat::Rewarded, false);
  Seconds(2 * MediationAdClient::LATE_REWARD_WAIT);  // a late reward may still come
  EXPECT_EQ(failures, 1);
  // With nothing loaded there is no close to wait for, so the failure action runs within the call.
  ads->SetReady(AdFormat::Rewarded, false);
  show();
  EXPECT_EQ(failures, 2);
  // Only the first show paid out; neither failure may add a grant.
  EXPECT_EQ(grants, 1);
}

}  // namespace
}  // namespace game::testing
