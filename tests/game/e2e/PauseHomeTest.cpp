// From the first scene to level 1-01 through the menu's play button, then home from the pause menu
// with a double tap: one load back to the menu behind the loading bar, and one life taken.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/Input.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/LoadingScene.h"
#include "game/level/GamePlayController.h"

namespace {

class PauseHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "platformer-pause-home";
    std::filesystem::remove_all(folder);
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    app = std::make_unique<engine::Application>(options);
    ASSERT_TRUE(app->Start());
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) app->Frame(1.0f / 60);
  }
  void Tap(const char* button) {
    engine::Input::PressButton(button);
    Seconds(0.05f);
    engine::Input::ReleaseButton(button);
    Seconds(0.05f);
  }
  const std::string& Scene() const { return app->world().activeSceneName(); }

  std::unique_ptr<engine::Application> app;
};

TEST_F(PauseHomeTest, DoubleTapOnHome_LoadsTheMenuOnce_AndTakesOneLife) {
  Seconds(4.5f);
  ASSERT_EQ(Scene(), "Menu");
  Tap("Play");
  Seconds(0.6f);
  Tap("StartPlay");
  Seconds(1.0f);
  EXPECT_EQ(Scene(), "Menu");  // behind the bar for 2 s
  EXPECT_TRUE(game::LoadingScene::Instance()->container->activeSelf());
  Seconds(1.5f);
  ASSERT_EQ(Scene(), "1-01");
  Seconds(2.5f);
  ASSERT_EQ(game::GamePlayController::Instance()->State, game::GameState::Playing);

  Tap("Pause");
  Seconds(0.6f);
  Tap("PauseHome");
  Tap("PauseHome");
  Seconds(1.0f);
  EXPECT_EQ(Scene(), "1-01");
  EXPECT_TRUE(game::LoadingScene::Instance()->container->activeSelf());
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "Menu");
  EXPECT_EQ(game::GameDataManager::Instance()->GetCurrency(game::Currency::Life), 4);
  Seconds(1.0f);
  EXPECT_EQ(Scene(), "Menu");
  EXPECT_FALSE(game::LoadingScene::Instance()->container->activeSelf());
}

}  // namespace
