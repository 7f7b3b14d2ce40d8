// The level controller in the authored level 1-01, opened on its own (no data manager).

#include <gtest/gtest.h>

#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/popups/PopupLose.h"
#include "game/level/CheckPoint.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterMovement.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using game::GamePlayController;
using game::GameState;

constexpr float DT = 1.0f / 60.0f;

TEST(GamePlayControllerNames, ChapterAndLevelFromTheSceneName) {
  struct Case {
    const char* name;
    bool ok;
    int chapter;
    int level;
  };
  // The failing names lack one part or both: "Menu" has no number at all, "1-" no level and "x-02"
  // no numeric chapter.
  const Case cases[] = {{"1-01", true, 1, 1},  {"2-07", true, 2, 7}, {"3-12", true, 3, 12},
                        {"Menu", false, 0, 0}, {"1-", false, 0, 0},  {"x-02", false, 0, 0}};
  for (const Case& c : cases) {
    int chapter = 0;
    int level = 0;
    EXPECT_EQ(GamePlayController::ParseSceneName(c.name, chapter, level), c.ok) << c.name;
    // What a failed parse leaves in the two outputs is not pinned down, so they are compared only
    // after a successful one.
    if (c.ok) {
      EXPECT_EQ(chapter, c.chapter) << c.name;
      EXPECT_EQ(level, c.level) << c.name;
    }
  }
  // The level part is padded to two digits: 4 gives "04", while 10 stays as it is.
  EXPECT_EQ(GamePlayController::LevelSceneName(2, 4), "2-04");
  EXPECT_EQ(GamePlayController::LevelSceneName(2, 9), "2-09");
  EXPECT_EQ(GamePlayController::LevelSceneName(2, 10), "2-10");
}

// Loads the level but steps no frame, so a test can still change fields before the level's first
// update, as the time limit test does with GameDuration.
class GamePlayControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(world->LoadScene("1-01"));
    level = GamePlayController::Instance();
    ASSERT_NE(level, nullptr);
  }

  // Adding 0.5 rounds to the nearest frame. A quotient such as 0.6 / DT may land just under 36,
  // and plain truncation would then run 35 frames.
  void Seconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f), DT); }
  // Runs frames until the level plays (the 2 s start countdown).
  void UntilPlaying() {
    // The bound of 400 frames, about 6.7 s, makes a level that never starts fail the assertion
    // below instead of looping forever.
    for (int i = 0; i < 400 && level->State != GameState::Playing; ++i) Step(1, DT);
    ASSERT_EQ(level->State, GameState::Playing);
  }
  std::string TimeText() const { return level->timeCountText ? level->timeCountText->text : ""; }

  GamePlayController* level = nullptr;
};

TEST_F(GamePlayControllerTest, StartReadsTheNameFindsPlayerAndShowsTheMissionBanner) {
  Step(1, DT);
  EXPECT_EQ(level->chapter, 1);
  EXPECT_EQ(level->level, 1);
  EXPECT_EQ(level->countRevive, 2);
  ASSERT_TRUE(level->player);
  EXPECT_TRUE(level->player->CompareTag("Player"));
  ASSERT_TRUE(level->currentCheckPoint);
  EXPECT_TRUE(level->currentCheckPoint->CompareTag("Respawn"));
  EXPECT_EQ(level->bulletCountText->text, "5");

  Step(1, DT);  // the camera exists: the start goes on in the next frame's update pass
  EXPECT_EQ(level->startCountText->text, "Mission 1");
  // Long enough for the banner to reach its resting height, yet well inside the 2 s countdown, so
  // the state is still None.
  Seconds(0.6f);
  EXPECT_NEAR(level->startCountText->transform()->localPosition().y, GamePlayController::BANNER_SHOW_Y,
              0.01f);
  EXPECT_EQ(level->State, GameState::None);

  UntilPlaying();
  // The banner leaves after play has begun: 1 s later it moves up for 0.5 s and hides.
  EXPECT_TRUE(level->startCountText->gameObject()->activeSelf());
  Seconds(1.6f);
  EXPECT_FALSE(level->startCountText->gameObject()->activeSelf());
}

TEST_F(GamePlayControllerTest, TimeTextCountsDownInWholeSecondsAndTheLossFollowsTheLimit) {
  // Set before the first frame, because that frame already writes the full limit to the label.
  level->GameDuration = 120;
  Step(1, DT);
  EXPECT_EQ(TimeText(), "120s");
  UntilPlaying();
  // The label drops the fraction of the time left: 119.5 s shows as "119s", and 118.5 s as "118s"
  // one second later.
  Seconds(0.5f);
  EXPECT_EQ(TimeText(), "119s");
  Seconds(1.0f);
  EXPECT_EQ(TimeText(), "118s");
  // Played time is cut to whole seconds as well: 1.5 s counts as 1.
  EXPECT_EQ(level->countPlayDuration, 1);

  // Now 119.4 s have been played. The remaining 0.6 s already shows as "0s", but the level must
  // not end on the label.
  Seconds(117.9f);
  EXPECT_EQ(level->State, GameState::Playing);
  EXPECT_EQ(TimeText(), "0s");
  // 120 s counted; one more frame for the end call, then the time-out waits 1 s and pauses.
  Seconds(1.2f);
  // At 120.6 s the limit is 0.6 s past, still within the 1 s wait; the next 0.8 s carries it over.
  EXPECT_EQ(level->State, GameState::Playing);
  Seconds(0.8f);
  EXPECT_EQ(level->State, GameState::Pause);
  // The loss changes the state but leaves time running, unlike the pause button, which sets the
  // scale to 0.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  auto* popups = game::PopupInGameController::Instance();
  ASSERT_NE(popups, nullptr);
  EXPECT_TRUE(popups->popupLose->gameObject()->activeSelf());
}

TEST_F(GamePlayControllerTest, PauseButtonStopsTimeSchedulerAndTweens_ResumeRestartsThem) {
  UntilPlaying();
  Seconds(0.5f);
  float value = 0;
  // Linear over 1 s, so a quarter second brings the value to about 0.25: clearly started, with
  // room left to move after the resume.
  engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
      ->SetEase(engine::Ease::Linear)
      ->SetUpdate(true);
  Seconds(0.25f);
  const float before = value;
  ASSERT_GT(before, 0.1f);

  level->pauseButton->onClick.Invoke();
  EXPECT_EQ(level->State, GameState::Pause);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  auto* popups = game::PopupInGameController::Instance();
  ASSERT_TRUE(popups->popupSetting->activeSelf());
  const std::string frozen = TimeText();
  float created = 0;
  engine::Tweens::To([&] { return created; }, [&](float v) { created = v; }, 1.0f, 0.5f)->SetUpdate(true);
  Seconds(2.0f);
  EXPECT_EQ(TimeText(), frozen);
  EXPECT_FLOAT_EQ(value, before);  // an unscaled tween too: the pause toggled it
  EXPECT_GT(created, 0.9f);        // started during the pause, so it plays

  engine::Transform* resume = popups->popupSetting->transform()->Find("Resume");
  ASSERT_NE(resume, nullptr);
  resume->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(level->State, GameState::Playing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(popups->popupSetting->activeSelf());
  // More than a full second, so the whole-second label has to change wherever within a second the
  // pause fell.
  Seconds(1.1f);
  EXPECT_NE(TimeText(), frozen);
  EXPECT_GT(value, before);
}

TEST_F(GamePlayControllerTest, PauseDuringTheCountdownPlaysAtOnceOnResume) {
  Seconds(0.5f);
  level->Pause(false);
  // Longer than the 1.5 s left of the countdown, which must neither run out nor start play during
  // the pause.
  Seconds(3);
  EXPECT_EQ(level->State, GameState::Pause);
  level->Resume();
  EXPECT_EQ(level->State, GameState::Playing);
  // Play is on again, but the limit is still whole because its clock waits for the countdown.
  EXPECT_EQ(TimeText(), "180s");
  // Of these 3 s, 1.5 finish the countdown and 1.5 count against the limit: 178.5 s left shows as
  // "178s".
  Seconds(3);  // the countdown still ends with the start of the time limit
  EXPECT_EQ(TimeText(), "178s");
}

TEST_F(GamePlayControllerTest, HeldJumpRepeatsOnlyWhilePlaying) {
  Step(1, DT);
  // The argument is false for a press and true for a release, as the end of this test shows;
  // TouchRight(false) is likewise a press.
  level->HoldJump(false);
  Seconds(1.5f);
  ASSERT_EQ(level->State, GameState::None);
  EXPECT_EQ(level->player->movement->jumpCount(), 0);
  EXPECT_FALSE(level->player->movement->jumping());

  // The button is not pressed again: the hold begun in the countdown takes effect once play
  // starts.
  UntilPlaying();
  Seconds(0.2f);
  EXPECT_EQ(level->player->movement->jumpCount(), 2);  // ground jump, then the air jump 0.1 s later
  level->HoldJump(true);
  EXPECT_FALSE(level->holdJump);
}

TEST_F(GamePlayControllerTest, DirectionHeldThroughAPauseIsForgotten) {
  UntilPlaying();
  level->TouchRight(false);
  Seconds(0.3f);
  EXPECT_GT(level->player->movement->rigidBody->velocity().x, 1);
  // No release of the direction is ever sent, so it is the pause that has to clear it, in the
  // controller's touch state and in the movement.
  level->Pause(false);
  Step(1, DT);
  level->Resume();
  Seconds(1);
  EXPECT_EQ(level->player->movement->moveDirection, game::MoveDirection::None);
  EXPECT_EQ(level->player->touchDirection(), game::MoveDirection::None);
}

TEST_F(GamePlayControllerTest, ShootSpendsAmmoUntilEmpty) {
  UntilPlaying();
  // Seven shots against the five bullets the level starts with: the last two find none, and the
  // count must stop at 0.
  for (int i = 0; i < 7; ++i) {
    level->TouchShoot();
    Seconds(0.6f);
  }
  EXPECT_EQ(level->currentBullet, 0);
  EXPECT_EQ(level->bulletCountText->text, "0");
  level->activeInfiniteBullet = true;
  level->TouchShoot();
  EXPECT_EQ(level->currentBullet, 0);
}

// Started from the menu, the level also needs its chapter and mission in the mission table.
class GamePlayControllerWithDataTest : public data_tests::DataTest {};

TEST_F(GamePlayControllerWithDataTest, StartsOnlyWhenTheMissionTableHoldsTheLevel) {
  struct Case {
    const char* label;
    bool tableHoldsLevel;
    GameState afterCountdown;
  };
  const Case cases[] = {{"authored table", true, GameState::Playing},
                        {"level missing", false, GameState::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets its own world, so the manager and level of the previous case cannot affect
    // it.
    NewWorld();
    game::GameDataManager* data = StartManager();
    // Loading the scene would otherwise destroy the manager before the level could look up its
    // mission.
    engine::DontDestroyOnLoad(data->gameObject());
    // An empty table is put in before the load, so the level finds no entry for chapter 1, level
    // 1.
    if (!c.tableHoldsLevel) data->missionData = std::make_shared<game::MissionData>();
    // Capturing starts before the load so that a message logged during the start is not missed.
    engine::LogCapture log;
    ASSERT_TRUE(world->LoadScene("1-01"));
    Step(200, DT);  // past the 2 s countdown
    GamePlayController* level = GamePlayController::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->State, c.afterCountdown);
    EXPECT_EQ(level->startCountText->text == "Mission 1", c.tableHoldsLevel);
    EXPECT_EQ(log.Contains("the level cannot start"), !c.tableHoldsLevel) << log.Text();
  }
}

}  // namespace
