// Plays assets/replays/1-01.json on level 1-01 headless, as `platformer --scene 1-01 --headless
// --replay ...` does, and checks the player at chosen frames: the run, the jump over the spike pit,
// the air jump up the tall wall, the jump from its top over the spikes behind it, the jump over the
// gap, the stop and the shot, the standing jump over the last spikes, and the exit.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/popups/PopupWin.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterBullet.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/CharacterMovement.h"

namespace {

using game::GameState;
using game::MoveState;

struct Snapshot {
  float x = 0;
  float y = 0;
  float vx = 0;
  float vy = 0;
  GameState state = GameState::None;
  MoveState move = MoveState::Running;
  int hp = 0;
  int jumps = 0;
  bool grounded = false;
  bool dead = false;
  bool locked = false;
  int bullets = 0;
  int bulletsHit = 0;
};

class Level101ReplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::AppOptions options;
    options.scene = "1-01";
    options.headless = true;
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    std::optional<engine::Replay> replay =
        engine::Replay::Load(std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/1-01.json");
    ASSERT_TRUE(replay.has_value());
    const double dt = replay->frameTime;
    const int frames = static_cast<int>(std::ceil((replay->duration() + 1.0) / dt));
    for (int k = 0; k < frames; ++k) {
      replay->FeedUntil(static_cast<double>(k) * dt);
      app.Frame(static_cast<float>(dt));
      Record(k);
    }
    lastFrame = frames - 1;
  }

  static void Record(int frame) {
    game::GamePlayController* level = game::GamePlayController::Instance();
    if (level == nullptr || !level->player) return;
    game::CharacterController* p = level->player.get();
    Snapshot s;
    s.x = p->transform()->position().x;
    s.y = p->transform()->position().y;
    s.vx = p->movement->rigidBody->velocity().x;
    s.vy = p->movement->rigidBody->velocity().y;
    s.state = level->State;
    s.move = p->movement->moveState;
    s.hp = p->health->currentHp;
    s.jumps = p->movement->jumpCount();
    s.grounded = p->movement->Grounded();
    s.dead = p->health->isDead;
    s.locked = p->movement->effectByForce();
    for (game::CharacterBullet* b : engine::FindObjectsOfType<game::CharacterBullet>(true)) {
      ++s.bullets;
      s.bulletsHit += b->hit() ? 1 : 0;
    }
    snapshots[frame] = s;
    if (s.bullets > maxBullets) maxBullets = s.bullets;
    if (s.jumps > maxJumps) maxJumps = s.jumps;
    if (s.y > highestY) highestY = s.y;
    if (s.hp < lowestHp) lowestHp = s.hp;
    if (s.dead) died = true;
    winPopup = game::PopupInGameController::Instance() && game::PopupInGameController::Instance()->popupWin &&
               game::PopupInGameController::Instance()->popupWin->gameObject()->activeSelf();
  }

  static const Snapshot& At(double seconds) {
    return snapshots.at(static_cast<int>(std::lround(seconds * 60)));
  }

  static std::map<int, Snapshot> snapshots;
  static int lastFrame;
  static int maxBullets;
  static int maxJumps;
  static int lowestHp;
  static float highestY;
  static bool died;
  static bool winPopup;
};

std::map<int, Snapshot> Level101ReplayTest::snapshots;
int Level101ReplayTest::lastFrame = 0;
int Level101ReplayTest::maxBullets = 0;
int Level101ReplayTest::maxJumps = 0;
int Level101ReplayTest::lowestHp = 99;
float Level101ReplayTest::highestY = -100;
bool Level101ReplayTest::died = false;
bool Level101ReplayTest::winPopup = false;

TEST_F(Level101ReplayTest, WaitsForTheCountdownStandingOnTheStartCheckpoint) {
  const Snapshot& s = At(1.0);
  EXPECT_EQ(s.state, GameState::None);
  EXPECT_NEAR(s.x, 3, 0.01f);
  EXPECT_NEAR(s.y, 3.7f, 0.03f);
  EXPECT_TRUE(s.grounded);
  EXPECT_EQ(s.move, MoveState::Idle);
  EXPECT_EQ(At(2.3).state, GameState::Playing);
}

TEST_F(Level101ReplayTest, RunsRightAtTheCap) {
  const Snapshot& s = At(3.5);
  EXPECT_EQ(s.move, MoveState::Running);
  EXPECT_TRUE(s.grounded);
  EXPECT_GE(s.vx, 7.0f);
  EXPECT_LT(s.vx, 7.7f);
  EXPECT_GT(s.x, 8);
}

TEST_F(Level101ReplayTest, GroundJumpClearsTheSpikePit) {
  const Snapshot& takeOff = At(4.55);
  EXPECT_EQ(takeOff.move, MoveState::Jumping);
  EXPECT_GE(takeOff.jumps, 1);
  const Snapshot& overPit = At(5.0);
  EXPECT_GT(overPit.x, 20);
  EXPECT_LT(overPit.x, 23);
  EXPECT_GT(overPit.y, 6);  // well above the spikes at the pit's floor
  const Snapshot& landed = At(6.0);
  EXPECT_TRUE(landed.grounded);
  EXPECT_GT(landed.x, 23);
  EXPECT_EQ(landed.hp, 2);
}

TEST_F(Level101ReplayTest, StopsAtTheTallWallAndAirJumpsOverIt) {
  const Snapshot& atWall = At(6.1);
  EXPECT_NEAR(atWall.x, 27.6f, 0.06f);
  EXPECT_FLOAT_EQ(atWall.vx, 0);
  const Snapshot& second = At(6.4);
  EXPECT_EQ(second.jumps, 2);
  const Snapshot& onTop = At(7.2);
  EXPECT_TRUE(onTop.grounded);
  EXPECT_GT(onTop.x, 28);
  EXPECT_LT(onTop.x, 31);
  EXPECT_NEAR(onTop.y, 9.7f, 0.05f);  // standing on the wall, six tiles up
}

TEST_F(Level101ReplayTest, JumpsFromTheWallTopOverTheSpikesUnhurt) {
  const Snapshot& high = At(8.0);
  EXPECT_GT(high.x, 34);
  EXPECT_GT(high.y, 13);
  const Snapshot& landed = At(9.0);
  EXPECT_TRUE(landed.grounded);
  EXPECT_GT(landed.x, 41.5f);  // past the spikes, short of the gap
  EXPECT_LT(landed.x, 45);
  EXPECT_EQ(lowestHp, 2);
  EXPECT_FALSE(died);
}

TEST_F(Level101ReplayTest, JumpsTheGapStopsShootsAndReachesTheExit) {
  const Snapshot& overGap = At(9.6);
  EXPECT_GT(overGap.x, 45);
  EXPECT_LT(overGap.x, 49);
  EXPECT_GT(overGap.y, 6);
  const Snapshot& standing = At(10.95);
  EXPECT_EQ(standing.move, MoveState::Idle);
  EXPECT_GT(standing.x, 50);
  EXPECT_LT(standing.x, 55);
  EXPECT_EQ(maxBullets, 1);

  const Snapshot& won = At(14.5);
  EXPECT_EQ(won.state, GameState::End);
  EXPECT_GT(won.x, 67);
  EXPECT_EQ(won.move, MoveState::EffectByForce);  // the win freeze
  EXPECT_FLOAT_EQ(won.vx, 0);
  EXPECT_EQ(won.bullets, 0);  // the missed shot was removed once it left the view
  EXPECT_TRUE(winPopup);
  EXPECT_EQ(maxJumps, 2);
}

}  // namespace
