/*
 * Exercises the development implementations of the platform services: ads, analytics, links,
 * notifications and remote config, along with secret masking and the registry that hands the
 * services out. Tests script an outcome first, then make the call a game would make, and compare
 * the raised events or stored values with what the script implies. Work can be held back, by a
 * manual load mode or by turning off automatic completion, until the test finishes it by hand. The
 * registry, the registered secrets, the console log level and the application events are reached
 * through static calls, so tests that change the first three put them back before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/DevAdMediationSdk.h"
#include "engine/platform/DevAnalyticsSdk.h"
#include "engine/platform/DevLinkOpener.h"
#include "engine/platform/DevLocalNotifications.h"
#include "engine/platform/DevRemoteConfigSdk.h"
#include "engine/platform/GameNotificationsManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecentHistory.h"
#include "engine/platform/Secrets.h"
#include "tests/support/TestSupport.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// Records each rewarded-ad event as a short word, so that a test can compare a whole sequence,
// order included, with a list of strings.
class DevAdMediationSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the rewarded format is subscribed; events of other formats would leave no trace in the
    // list.
    AdUnitEvents& e = sdk.Events(AdFormat::Rewarded);
    e.loaded.Add([this](const std::string&, const AdInfo&) { events.push_back("loaded"); });
    e.loadFailed.Add([this](const std::string&, const AdErrorInfo&) { events.push_back("load failed"); });
    e.displayed.Add([this](const std::string&, const AdInfo&) { events.push_back("displayed"); });
    e.displayFailed.Add([this](const std::string&, const AdErrorInfo&, const AdInfo&) {
      events.push_back("display failed");
    });
    e.rewardReceived.Add([this](const std::string&, const AdInfo&) { events.push_back("reward"); });
    e.hidden.Add([this](const std::string&, const AdInfo&) { events.push_back("hidden"); });
  }
  DevAdMediationSdk sdk;
  Strings events;
};

TEST_F(DevAdMediationSdkTest, ScriptedLoadsAndShowsRaiseTheirEventsInOrder) {
  struct Case {
    DevShowOutcome outcome;
    Strings expected;
  };
  const Case cases[] = {
      {DevShowOutcome::Completed, {"loaded", "displayed", "reward", "hidden"}},
      {DevShowOutcome::ClosedEarly, {"loaded", "displayed", "hidden"}},
      {DevShowOutcome::DisplayFailed, {"loaded", "display failed"}},
  };
  for (const Case& c : cases) {
    // All cases share one sdk and one event list, so the list is emptied here, and each case loads
    // again because a completed show uses up its ad.
    events.clear();
    sdk.Script(AdFormat::Rewarded).showOutcome = c.outcome;
    sdk.LoadAd(AdFormat::Rewarded, "00000000000000a2");
    // With the default load mode the ad is ready as soon as LoadAd returns. The check is fatal
    // because the show below means nothing without a loaded ad.
    ASSERT_TRUE(sdk.IsAdReady(AdFormat::Rewarded, "00000000000000a2"));
    sdk.ShowAd(AdFormat::Rewarded, "00000000000000a2");
    EXPECT_EQ(events, c.expected);
    // Whether an ad stays ready after a failed display is left open here.
    if (c.outcome != DevShowOutcome::DisplayFailed) {
      EXPECT_FALSE(sdk.IsAdReady(AdFormat::Rewarded, "00000000000000a2")) << "a shown ad is used up";
    }
  }
}

TEST_F(DevAdMediationSdkTest, ManualLoadsAndFailuresWaitForTheTest) {
  sdk.Script(AdFormat::Rewarded).loadMode = DevLoadMode::Manual;
  // The scripted failure outranks the argument of CompleteLoad: the first completion asks for
  // success and still raises "load failed", the second raises "loaded", and the third returns
  // false because nothing is pending.
  sdk.Script(AdFormat::Rewarded).failNextLoads = 1;
  sdk.LoadAd(AdFormat::Rewarded, "u");
  sdk.LoadAd(AdFormat::Rewarded, "u");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(sdk.pendingLoads(AdFormat::Rewarded), 2);
  EXPECT_TRUE(sdk.CompleteLoad(AdFormat::Rewarded, true));
  EXPECT_TRUE(sdk.CompleteLoad(AdFormat::Rewarded, true));
  EXPECT_FALSE(sdk.CompleteLoad(AdFormat::Rewarded, true));
  EXPECT_EQ(events, (Strings{"load failed", "loaded"}));

  sdk.Script(AdFormat::Rewarded).showOutcome = DevShowOutcome::StaysOpen;
  events.clear();
  sdk.ShowAd(AdFormat::Rewarded, "u");
  EXPECT_TRUE(sdk.isOpen(AdFormat::Rewarded));
  // StaysOpen stops the show after "displayed". Closing with false then raises "hidden" with no
  // "reward" before it.
  EXPECT_TRUE(sdk.CloseAd(AdFormat::Rewarded, false));
  EXPECT_EQ(events, (Strings{"displayed", "hidden"}));
}

TEST_F(DevAdMediationSdkTest, HandlersOfADestroyedOwnerAreSkipped) {
  World world;
  GameObject* owner = GameObject::Create("Owner");
  int calls = 0;
  // The second argument ties the handler to its owner, so it is skipped once that object is
  // destroyed.
  sdk.initialized.Add([&calls] { calls++; }, owner);
  world.Destroy(owner);
  // A frame runs before the event is raised, so a destruction that waits for the end of the frame
  // has also taken effect.
  world.Frame(0.02f);
  sdk.InitializeSdk();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sdk.IsInitialized());
}

TEST(DevAdMediationSdkLog, KeysAndUnitIdsAreMasked) {
  // The capture starts before the first sdk call, so the lines written by SetSdkKey and LoadAd are
  // both in it.
  LogCapture log;
  DevAdMediationSdk sdk;
  // 4 + 82 characters make 86, the length the masked form reports after its first four characters.
  const std::string key = "KEY_" + std::string(82, 'x');
  sdk.SetSdkKey(key);
  sdk.LoadAd(AdFormat::Interstitial, "0123456789abcdef");
  EXPECT_FALSE(log.Contains(key));
  EXPECT_FALSE(log.Contains("0123456789abcdef"));
  EXPECT_TRUE(log.Contains("KEY_...(86 chars)"));
  EXPECT_TRUE(log.Contains("0123...(16 chars)"));
}

TEST(DevClientHistory, KeepsOnlyTheRecentCallsOfALongSession) {
  DevAdMediationSdk ads;
  DevAnalyticsSdk analytics;
  DevLinkOpener links;
  DevLocalNotifications notifications;
  Debug::SetConsoleLevel(LogLevel::Warning);  // twenty thousand lines say nothing here
  for (int i = 0; i < 5000; ++i) {
    ads.HideBanner("unit");
    analytics.LogEvent("event_" + std::to_string(i));
    links.OpenURL("https://example.invalid/" + std::to_string(i));
    LocalNotification n;
    // Distinct ids make every notification a new entry, so the 5000 calls really press against
    // MAX_PENDING.
    n.id = i;
    notifications.ScheduleNotification(n);
  }
  // The console level is shared by the whole process; without this line later tests would run with
  // their info lines hidden.
  Debug::SetConsoleLevel(LogLevel::Info);
  EXPECT_LE(ads.calls().size(), DEV_HISTORY_LIMIT);
  EXPECT_LE(analytics.events().size(), DEV_HISTORY_LIMIT);
  EXPECT_LE(links.opened().size(), DEV_HISTORY_LIMIT);
  EXPECT_LE(notifications.pending().size(), DevLocalNotifications::MAX_PENDING);
  EXPECT_EQ(analytics.events().back().name, "event_4999") << "the newest entries stay";
  EXPECT_EQ(notifications.pending().back()->notification.id, 4999);
}

TEST(Secrets, MaskAndRedact) {
  EXPECT_EQ(MaskSecret(""), "(empty)");
  // A short value shows none of its characters, only its length, since a four-character prefix
  // would give away most of it.
  EXPECT_EQ(MaskSecret("short"), "...(5 chars)");
  EXPECT_EQ(MaskSecret("0123456789abcdef"), "0123...(16 chars)");
  // Registered secrets outlive a test, so the list is cleared before use as well as after.
  ClearSecrets();
  RegisterSecret("0123456789abcdef");
  EXPECT_EQ(RedactSecrets("a 0123456789abcdef b 0123456789abcdef"),
            "a 0123...(16 chars) b 0123...(16 chars)");
  ClearSecrets();
  EXPECT_EQ(RedactSecrets("0123456789abcdef"), "0123456789abcdef");
}

TEST(DevRemoteConfigSdk, FetchedValuesApplyOnlyOnceActivated) {
  DevRemoteConfigSdk sdk;
  sdk.remoteValues = {{"MAX_LIFE", "7"}};
  // The fetch stays open until CompleteFetch, which lets the test look at the state between
  // fetching and activating.
  sdk.autoComplete = false;
  bool finished = false;
  sdk.FetchAsync(TimeSpan::FromHours(12), [&](RemoteTaskResult r) { finished = !r.canceled && !r.faulted; });
  EXPECT_TRUE(sdk.Keys().empty());
  ASSERT_TRUE(sdk.CompleteFetch());
  EXPECT_TRUE(finished);
  EXPECT_EQ(sdk.Info().lastFetchStatus, RemoteFetchStatus::Success);
  EXPECT_TRUE(sdk.Keys().empty()) << "fetched, not yet active";
  sdk.FetchedActivateAsync(nullptr);
  EXPECT_EQ(sdk.AllValues().at("MAX_LIFE"), "7");

  sdk.fetchOutcome = DevFetchOutcome::Throttled;
  // The new value 9 is in place on the remote side, so a throttled fetch that wrongly stored its
  // values would show up as 9 instead of 7 below.
  sdk.remoteValues = {{"MAX_LIFE", "9"}};
  sdk.FetchAsync(TimeSpan::FromHours(12), [](RemoteTaskResult) {});
  sdk.CompleteFetch();
  EXPECT_EQ(sdk.Info().lastFetchFailureReason, RemoteFetchFailureReason::Throttled);
  sdk.FetchedActivateAsync(nullptr);
  EXPECT_EQ(sdk.AllValues().at("MAX_LIFE"), "7") << "a failed fetch brings nothing new";
}

TEST(PlatformRegistry, ServicesDefaultToDevelopmentAndCanBeReplaced) {
  Platform::ResetToDevelopment();
  EXPECT_NE(dynamic_cast<DevAdMediationSdk*>(&Platform::AdMediation()), nullptr);
  // Install takes ownership and returns a reference to the installed object, which is how the test
  // can compare addresses with what the registry hands out.
  auto& mine = Platform::Install(std::make_unique<DevAdMediationSdk>());
  EXPECT_EQ(&Platform::AdMediation(), &mine);
  EXPECT_EQ(Platform::Network().Current(), Reachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(Platform::Application().Identifier().empty());
  Platform::ResetToDevelopment();
  EXPECT_NE(&Platform::AdMediation(), &mine);
}

class NotificationsManagerTest : public testing_support::WorldTest {};

TEST_F(NotificationsManagerTest, CreatesNothingBeforeItIsInitialised) {
  Platform::ResetToDevelopment();
  auto* manager = GameObject::Create("Notifications")->AddComponent<GameNotificationsManager>();
  // Before Initialize the manager returns an empty optional, so callers have to test the result
  // before using it.
  EXPECT_FALSE(manager->CreateNotification().has_value());
  manager->Initialize({{"DefaultChannel", "Default", "Generic"}});
  EXPECT_TRUE(manager->Initialized());
  ASSERT_TRUE(manager->CreateNotification().has_value());
  LocalNotification n;
  n.id = 2;
  manager->ScheduleNotification(n);
  // The same id is scheduled twice, cancelled once and scheduled again; the last call must still
  // return a pending entry.
  manager->ScheduleNotification(n);
  manager->CancelNotification(2);
  auto pending = manager->ScheduleNotification(n);
  ASSERT_NE(pending, nullptr);
  Platform::ResetToDevelopment();
}

TEST_F(NotificationsManagerTest, ApplicationEventsReachLiveOwnersOnly) {
  Platform::ResetToDevelopment();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Strings got;
  ApplicationEvents::pause().Add([&got](bool p) { got.push_back(p ? "a pause" : "a resume"); }, a);
  ApplicationEvents::focus().Add([&got](bool f) { got.push_back(f ? "b focus" : "b blur"); }, b);
  world->Destroy(a);
  Step();
  // Had the handler of the destroyed owner still run, "a resume" would stand first in the list.
  ApplicationEvents::NotifyPause(false);
  ApplicationEvents::NotifyFocus(true);
  EXPECT_EQ(got, Strings{"b focus"});
  Platform::ResetToDevelopment();
}

}  // namespace
}  // namespace engine
