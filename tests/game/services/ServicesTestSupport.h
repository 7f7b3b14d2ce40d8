/*
 * Swaps development SDKs into engine::Platform before a test creates its services object, and
 * keeps a raw pointer to each so the test can script its replies and read back its calls. A test
 * adjusts player or an SDK first, calls Boot to install the services and run one frame, then moves
 * time on with Step or Seconds. The services read player through callbacks, so an edit made
 * between frames shows up at the next read. TearDown undoes the process-wide state: player link,
 * platform, clock and asset cache.
 */
#pragma once
// A world with the services object over scripted development platform services, a frozen wall
// clock and a stand-in for the player's data.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/DevAdMediationSdk.h"
#include "engine/platform/DevAnalyticsSdk.h"
#include "engine/platform/DevApplicationInfo.h"
#include "engine/platform/DevCloudDependencyCheck.h"
#include "engine/platform/DevDebugConsole.h"
#include "engine/platform/DevLinkOpener.h"
#include "engine/platform/DevLocalNotifications.h"
#include "engine/platform/DevNetworkReachability.h"
#include "engine/platform/DevPushMessaging.h"
#include "engine/platform/DevRemoteConfigSdk.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Secrets.h"
#include "game/services/AdManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/RemoteConfigValue.h"
#include "game/services/ServicesInstaller.h"
#include "tests/support/TestSupport.h"

namespace game::testing {

// The defaults describe a player whose data is ready, so Boot isn't held at the wait for player
// data unless a test clears initialized first.
struct FakePlayer {
  bool initialized = true;
  bool blockAd = false;
  int chapter = 2;
  int mission = 1;
  engine::DateTime created = engine::DateTime::FromYmdHms(2024, 3, 10, 9, 0, 0);
};

class ServicesTest : public testing_support::WorldTest {
 protected:
  static constexpr float DT = 0.05f;

  void SetUp() override {
    WorldTest::SetUp();
    engine::Platform::ResetToDevelopment();
    ads = &engine::Platform::Install(std::make_unique<engine::DevAdMediationSdk>());
    analytics = &engine::Platform::Install(std::make_unique<engine::DevAnalyticsSdk>());
    remote = &engine::Platform::Install(std::make_unique<engine::DevRemoteConfigSdk>());
    push = &engine::Platform::Install(std::make_unique<engine::DevPushMessaging>());
    cloud = &engine::Platform::Install(std::make_unique<engine::DevCloudDependencyCheck>());
    notifications = &engine::Platform::Install(std::make_unique<engine::DevLocalNotifications>());
    console = &engine::Platform::Install(std::make_unique<engine::DevDebugConsole>());
    links = &engine::Platform::Install(std::make_unique<engine::DevLinkOpener>());
    network = &engine::Platform::Install(std::make_unique<engine::DevNetworkReachability>());
    app = &engine::Platform::Install(std::make_unique<engine::DevApplicationInfo>());
    // Eleven hours after player.created and on the same calendar day, so a count of days since
    // creation starts at 0.
    engine::Clock::SetNow(engine::DateTime::FromYmdHms(2024, 3, 10, 20, 0, 0));
    values = std::make_shared<RemoteConfigValue>();
    engine::Assets::Put<RemoteConfigValue>("RemoteConfigValue", values);
    // Capturing this makes each callback read player at call time; it also ties the link to this
    // fixture, which is why TearDown replaces it with an empty one.
    GameServiceManager::SetPlayerData(
        PlayerDataLink{[this] { return player.initialized; }, [this] { return player.blockAd; },
                       [this] { return player.chapter; }, [this] { return player.mission; },
                       [this] { return player.created; }});
  }

  void TearDown() override {
    // The world goes first, so objects destroyed with it still find the player link and the
    // installed SDKs in place.
    WorldTest::TearDown();
    GameServiceManager::SetPlayerData({});
    engine::Platform::ResetToDevelopment();
    engine::Clock::UseSystemClock();
    engine::Assets::ClearCache();
  }

  // Installs the services object and runs its first frame.
  GameServiceManager& Boot() {
    InstallServices();
    Step(1, DT);
    GameServiceManager* services = GameServiceManager::Instance();
    EXPECT_NE(services, nullptr);
    return *services;
  }

  // Boots and lets the second wave of ad loads (4 s of real time) happen.
  GameServiceManager& BootWithAllAds() {
    GameServiceManager& services = Boot();
    Seconds(4.0f);
    return services;
  }

  // Rounds to the nearest frame because 0.05f is inexact and truncation could drop one; 4 seconds
  // gives 80 frames of DT.
  void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds / DT)), DT); }

  AdManager& Ads() { return *GameServiceManager::Instance()->adManager(); }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events()) names.push_back(e.name);
    return names;
  }

  // Searches from the newest event back, so repeats yield the latest one; returns nullptr when no
  // event has that name.
  const engine::DevAnalyticsSdk::Event* LastEvent(const std::string& name) const {
    const auto& events = analytics->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }

  FakePlayer player;
  std::shared_ptr<RemoteConfigValue> values;
  // Non-owning, like the pointers below: Install takes the unique_ptr and returns a reference,
  // whose address SetUp stores.
  engine::DevAdMediationSdk* ads = nullptr;
  engine::DevAnalyticsSdk* analytics = nullptr;
  engine::DevRemoteConfigSdk* remote = nullptr;
  engine::DevPushMessaging* push = nullptr;
  engine::DevCloudDependencyCheck* cloud = nullptr;
  engine::DevLocalNotifications* notifications = nullptr;
  engine::DevDebugConsole* console = nullptr;
  engine::DevLinkOpener* links = nullptr;
  engine::DevNetworkReachability* network = nullptr;
  engine::DevApplicationInfo* app = nullptr;
};

// "name=value" lines of an event's parameters with their types, for exact comparisons.
inline std::vector<std::string> Describe(const engine::DevAnalyticsSdk::Event& event) {
  std::vector<std::string> out;
  for (const auto& p : event.parameters) out.push_back(engine::DevAnalyticsSdk::Describe(p));
  return out;
}

}  // namespace game::testing
