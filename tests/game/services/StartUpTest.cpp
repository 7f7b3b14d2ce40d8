/*
 * Checks how the services object comes up: what runs on the first frame, what waits for the player
 * data and the cloud dependency check, and how duplicate or bare objects are handled. Tests go
 * through Boot or build a GameObject by hand when they need a second object or special settings.
 * Order is judged from captured log lines, state from counters on the development SDKs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/services/LogEventManager.h"
#include "game/services/MobileNotification.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

class StartUpTest : public ServicesTest {
 protected:
  // Index of the first captured line holding `fragment`, or -1.
  static int LineOf(const engine::LogCapture& log, const std::string& fragment) {
    const auto& lines = log.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(StartUpTest, ServicesStartInTheirOrderAndWaitForThePlayerData) {
  // Cleared before Boot because the first frame already reaches the wait for player data.
  player.initialized = false;
  engine::LogCapture log;
  GameServiceManager& services = Boot();
  EXPECT_TRUE(ads->IsInitialized()) << "ads start on the first frame";
  Step(30, DT);
  EXPECT_EQ(cloud->checkCount(), 0) << "no dependency check before the player data is ready";
  EXPECT_EQ(remote->fetchCount(), 0);
  EXPECT_FALSE(services.logEventManager()->initialized());

  player.initialized = true;
  // Holds the check open so the state between its start and its result can be observed; Complete
  // then delivers the status set just before it.
  cloud->autoComplete = false;
  Step(1, DT);
  EXPECT_EQ(cloud->checkCount(), 1);
  EXPECT_EQ(remote->fetchCount(), 0) << "the rest waits for the check";
  cloud->status = engine::DependencyStatus::UnavailableOther;
  cloud->Complete();
  // No frame is stepped after Complete, so the fetch must have started within that call.
  EXPECT_EQ(remote->fetchCount(), 1) << "a failed check starts the services all the same";
  EXPECT_TRUE(analytics->collectionEnabled());
  EXPECT_EQ(analytics->userProperties().count("day"), 1u);

  const std::vector<std::string> order = {
      "GameServiceManager: registered the services object",
      "GameServiceManager: starting ads",
      "DevAdMediationSdk: InitializeSdk",
      "GameServiceManager: waiting for the player data",
      "GameServiceManager: player data ready; checking cloud dependencies",
      "DevCloudDependencyCheck: CheckAndFixDependenciesAsync",
      "DevRemoteConfigSdk: FetchAsync",
      "DevAnalyticsSdk: SetAnalyticsCollectionEnabled true",
      "DevLocalNotifications: Initialize channels",
      "DevAnalyticsSdk: SetUserProperty day = 0"};
  int previous = -1;
  for (const std::string& step : order) {
    int at = LineOf(log, step);
    EXPECT_GT(at, previous) << step << "\n" << log.Text();
    previous = at;
  }
}

TEST_F(StartUpTest, ASecondServicesObjectRemovesItself) {
  GameServiceManager& first = Boot();
  engine::GameObject* copy = engine::GameObject::Create("Copy");
  copy->SetActive(false);
  copy->AddComponent<GameServiceManager>();
  copy->SetActive(true);
  Step(1, DT);
  EXPECT_EQ(GameServiceManager::Instance(), &first);
  EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
  // A single InitializeSdk call in total shows that the copy didn't start ads a second time.
  EXPECT_EQ(std::count(ads->calls().begin(), ads->calls().end(), "InitializeSdk"), 1);
}

TEST_F(StartUpTest, TheServicesObjectSurvivesSceneLoads) {
  GameServiceManager& services = Boot();
  // Asserts on the scene handle itself; no scene is loaded in this test.
  EXPECT_EQ(services.gameObject()->sceneHandle(), engine::World::KEEP_ACROSS_LOADS_SCENE);
}

TEST_F(StartUpTest, TheDebugConsoleStartsOnlyWhenSwitchedOn) {
  GameServiceManager& services = Boot();
  EXPECT_FALSE(services.debugger) << "off by default";
  EXPECT_EQ(console->startCount(), 0);
  EXPECT_FALSE(console->HasOption("ShowMediationDebugger"));
}

TEST_F(StartUpTest, TheDebuggerOptionOpensTheMediationDebugger) {
  engine::GameObject* go = engine::GameObject::Create("Services");
  // The object stays inactive until debugger is set, so the flag is already true when activation
  // lets the component start.
  go->SetActive(false);
  go->AddComponent<GameServiceManager>()->debugger = true;
  go->SetActive(true);
  Step(1, DT);
  EXPECT_EQ(console->startCount(), 1);
  ASSERT_TRUE(console->RunOption("ShowMediationDebugger"));
  EXPECT_TRUE(ads->mediationDebuggerShown());
}

TEST_F(StartUpTest, AnObjectMissingItsServiceComponentsGetsThem) {
  // The capture opens before AddComponent, which on this active object registers the instance and
  // fills in the missing components at once, with no frame stepped.
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("Bare");
  go->AddComponent<GameServiceManager>();
  GameServiceManager* services = GameServiceManager::Instance();
  ASSERT_NE(services, nullptr);
  EXPECT_NE(services->adManager(), nullptr);
  EXPECT_NE(services->remoteConfigManager(), nullptr);
  EXPECT_NE(services->mobileNotification(), nullptr);
  EXPECT_TRUE(log.Contains("has no AdManager"));
  Step(1, DT);
  EXPECT_EQ(notifications->pending().size(), 1u);
}

}  // namespace
}  // namespace game::testing
