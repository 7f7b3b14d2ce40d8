// Plays assets/replays/first-session.json from the first scene on a fresh data folder, as `platformer
// --headless --replay ...` does: the cold start behind the overlay into the menu, the level map, 1-01
// started with no boosters behind the loading bar, played to the exit, and home to the menu, which
// pays the result once. Checks the replay's declared outcome and the stored record afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/World.h"
#include "engine/serialize/Json.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/LoadingScene.h"
#include "game/level/GamePlayController.h"

namespace {

const std::string REPLAY = std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/first-session.json";

class FirstSessionReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // CTest runs each test of the suite in its own process, often at once: each plays into its own
    // folder, or one would clear the other's save in the middle of its session.
    folder =
        std::filesystem::temp_directory_path() / ("platformer-first-session-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    std::optional<engine::Replay> replay = engine::Replay::Load(REPLAY);
    ASSERT_TRUE(replay.has_value());
    const double dt = replay->frameTime;
    const int frames = static_cast<int>(std::ceil((replay->duration() + 1.0) / dt));
    for (int k = 0; k < frames; ++k) {
      replay->FeedUntil(static_cast<double>(k) * dt);
      app.Frame(static_cast<float>(dt));
      Record();
    }
    finalScene = app.world().activeSceneName();
    game::GameDataManager* data = game::GameDataManager::Instance();
    ASSERT_NE(data, nullptr);
    coins = data->GetCurrency(game::Currency::Coin);
    mission = data->GetCurrentMission();
    lastResultCleared = !data->GetLastGameResult().has_value();
    levelStars = data->GetLevelResult(1, 1).has_value() ? data->GetLevelStar(1, 1) : -1;
    boostersUsed = data->boostStart.size();
  }

  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  static void Record() {
    const std::string& scene = engine::World::Current().activeSceneName();
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    game::LoadingScene* loading = game::LoadingScene::Instance();
    if (scene == "Menu" && loading != nullptr && loading->container && loading->container->activeSelf()) {
      barSeenInMenu = true;
    }
    if (game::GamePlayController* level = game::GamePlayController::Instance();
        level != nullptr && level->State == game::GameState::End) {
      if (auto result = game::GameDataManager::Instance()->GetLastGameResult()) storedResult = result;
    }
  }

  static std::filesystem::path folder;
  static std::vector<std::string> scenes;
  static std::string finalScene;
  static std::optional<game::GameResult> storedResult;
  static bool barSeenInMenu;
  static bool lastResultCleared;
  static int coins;
  static int mission;
  static int levelStars;
  static size_t boostersUsed;
};

std::filesystem::path FirstSessionReplayTest::folder;
std::vector<std::string> FirstSessionReplayTest::scenes;
std::string FirstSessionReplayTest::finalScene;
std::optional<game::GameResult> FirstSessionReplayTest::storedResult;
bool FirstSessionReplayTest::barSeenInMenu = false;
bool FirstSessionReplayTest::lastResultCleared = false;
int FirstSessionReplayTest::coins = -1;
int FirstSessionReplayTest::mission = 0;
int FirstSessionReplayTest::levelStars = -1;
size_t FirstSessionReplayTest::boostersUsed = 99;

TEST_F(FirstSessionReplayTest, GoesBootMenuLevelAndBackToMenu_AsTheReplayDeclares) {
  EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "Menu", "1-01", "Menu"}));
  std::ifstream file(REPLAY);
  const engine::Json declared = engine::Json::parse(file);
  ASSERT_TRUE(declared.contains("expect"));
  EXPECT_EQ(finalScene, declared["expect"]["scene"].get<std::string>());
  EXPECT_TRUE(barSeenInMenu);  // the level was loaded behind the loading bar
}

TEST_F(FirstSessionReplayTest, TheRecordHoldsTheWonLevel_AndItsCoinsCreditedOnce) {
  ASSERT_TRUE(storedResult.has_value());
  EXPECT_TRUE(storedResult->isWin);
  EXPECT_EQ(storedResult->chapter, 1);
  EXPECT_EQ(storedResult->mission, 1);
  EXPECT_EQ(levelStars, std::min(storedResult->starCollected, 3));
  EXPECT_EQ(coins, storedResult->coin);  // a fresh record holds no coins of its own
  EXPECT_TRUE(lastResultCleared);
  EXPECT_EQ(mission, 2);  // the progress moved on to 1-02
  EXPECT_EQ(boostersUsed, 0u);
}

}  // namespace
