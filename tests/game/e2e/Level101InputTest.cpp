// Level 1-01's HUD as a player uses it: the mouse on the on-screen buttons and the keys bound to them.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/popups/PopupSetting.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterMovement.h"

namespace {

using game::GameState;

class Level101InputTest : public ::testing::Test {
 protected:
  // Starts a new application for each test and waits out the countdown, because the tests need a
  // level that is already in Playing.
  void SetUp() override {
    engine::AppOptions options;
    options.scene = "1-01";
    options.headless = true;
    app = std::make_unique<engine::Application>(options);
    ASSERT_TRUE(app->Start());
    Seconds(2.3f);
    level = game::GamePlayController::Instance();
    ASSERT_EQ(level->State, GameState::Playing);
  }

  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: 2.3 s is 138 frames and 0.05 s is 3. Plain
    // truncation could lose a frame when the float product lands just under a whole number.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) app->Frame(1.0f / 60);
  }
  float PlayerX() const { return level->player->transform()->position().x; }
  // The screen pixel at the centre of a HUD element.
  static engine::Vector2 ScreenCentre(const char* objectName) {
    // The name must belong to an existing object below a Canvas, as both lookups are used
    // directly. The position is in canvas units, and the canvas turns it into the pixels that
    // pointer input takes.
    engine::GameObject* go = engine::GameObject::Find(objectName);
    engine::Vector3 p = go->transform()->position();
    return go->GetComponentInParent<engine::Canvas>()->CanvasToScreenPoint({p.x, p.y});
  }

  std::unique_ptr<engine::Application> app;
  // Points into the running application and is not owned here, so it is valid only as long as app
  // is.
  game::GamePlayController* level = nullptr;
};

TEST_F(Level101InputTest, MouseOnTheDirectionButtonsRunsWhileHeld) {
  const float start = PlayerX();
  const engine::Vector2 right = ScreenCentre("RightButton");
  engine::Input::PointerDown(right);
  Seconds(0.5f);
  EXPECT_GT(PlayerX(), start + 2);
  engine::Input::PointerUp(right);
  Seconds(0.5f);
  EXPECT_EQ(level->player->movement->moveDirection, game::MoveDirection::None);
  // Taken half a second after the release, when the run has had time to die down; the next 0.3 s
  // must then add no more than 0.01.
  const float stopped = PlayerX();
  Seconds(0.3f);
  EXPECT_NEAR(PlayerX(), stopped, 0.01f);

  const engine::Vector2 left = ScreenCentre("LeftButton");
  engine::Input::PointerDown(left);
  Seconds(0.2f);
  // Speed is checked here instead of position, as 0.2 s is enough to build up speed to the left
  // but covers little ground.
  EXPECT_LT(level->player->movement->rigidBody->velocity().x, -3);
  engine::Input::PointerUp(left);
}

TEST_F(Level101InputTest, KeysRunJumpShootAndPause) {
  const float start = PlayerX();
  engine::Input::KeyDown("D");
  Seconds(0.4f);
  EXPECT_GT(PlayerX(), start + 1);
  engine::Input::KeyUp("D");

  engine::Input::KeyDown("Space");
  Seconds(0.2f);
  EXPECT_EQ(level->player->movement->jumpCount(), 2);  // held: the air jump follows
  engine::Input::KeyUp("Space");
  Seconds(1.5f);

  engine::Input::KeyDown("J");
  Seconds(0.05f);
  engine::Input::KeyUp("J");
  EXPECT_EQ(level->currentBullet, 4);

  // Down, a few frames, up, a few frames: the release has to be seen by a frame of its own so that
  // the second Escape below counts as a new press.
  engine::Input::KeyDown("Escape");
  Seconds(0.05f);
  engine::Input::KeyUp("Escape");
  Seconds(0.05f);
  EXPECT_EQ(level->State, GameState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(game::PopupInGameController::Instance()->popupSetting->gameObject()->activeSelf());
  // The time scale is 0 at this point, yet frames still handle input, and the same key that paused
  // the level resumes it.
  engine::Input::KeyDown("Escape");
  Seconds(0.05f);
  engine::Input::KeyUp("Escape");
  Seconds(0.05f);
  // Play resumes within these few frames while the popup is still closing, so the state is checked
  // before the wait and the popup after it.
  EXPECT_EQ(level->State, GameState::Playing);
  Seconds(0.6f);  // the close animation
  EXPECT_FALSE(game::PopupInGameController::Instance()->popupSetting->gameObject()->activeSelf());
}

}  // namespace
