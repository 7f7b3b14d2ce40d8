// Plays assets/replays/1-01.json on level 1-01 headless, as `platformer --scene 1-01 --headless
// --replay ...` does, and checks the player at chosen frames: the run, the jumps over the low wall
// and the first gap, the double jump over the tall wall, the stomp on the walker in its pit, and the
// exit reached unhurt, with the coins of the bricks it breaks. The clock is frozen and stepped with
// the frames and the seed fixed, as the headless runner does for a replay.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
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
#include "game/mechanisms/items/CoinItem.h"

namespace {

using game::GameState;
using game::MoveState;

// What one frame left behind, copied as plain values so that the tests can read it after the
// application and its objects are gone.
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
  // The level is played once for the whole suite, and the tests only read the static results. If a
  // step here fails, the map stays empty and At throws instead of returning made-up values.
  static void SetUpTestSuite() {
    engine::AppOptions options;
    options.scene = "1-01";
    options.headless = true;
    options.seed = engine::Replay::RUN_SEED;
    // Frozen before the application is built, so that nothing during start-up reads a moving clock
    // and makes runs differ.
    engine::Replay::FreezeClock();
    engine::Application app(options);
    ASSERT_TRUE(app.Start());
    std::optional<engine::Replay> replay =
        engine::Replay::Load(std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/1-01.json");
    ASSERT_TRUE(replay.has_value());
    const double dt = replay->frameTime;
    // The extra second leaves frames after the last input, which the exit test needs to look half
    // a second past the end.
    const int frames = static_cast<int>(std::ceil((replay->duration() + 1.0) / dt));
    for (int k = 0; k < frames; ++k) {
      // The order matters: feed the input due by now, step the frame with it, move the clock on by
      // the same amount, then record the result. Entry k therefore holds the state after frame k.
      replay->FeedUntil(static_cast<double>(k) * dt);
      app.Frame(static_cast<float>(dt));
      engine::Replay::AdvanceClock(dt);
      Record(k);
    }
    lastFrame = frames - 1;
  }

  static void Record(int frame) {
    game::GamePlayController* level = game::GamePlayController::Instance();
    // Frames without a level or a player get no entry, so the keys of the map need not start at 0.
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
    for (game::CoinItem* coin : engine::FindObjectsOfType<game::CoinItem>(false)) {
      // Brick coins are told apart by object name. The set keeps one address per coin, so a coin
      // visible for many frames counts once; the addresses are only counted afterwards.
      if (coin->gameObject()->name == "BouncyCoin") spilledCoins.insert(coin);
    }
    // Overwritten in every recorded frame, so the tests see the final count. The maxima, minima
    // and died below instead keep what happened at any time in the run.
    collectedCoins = level->collectedCoin;
    snapshots[frame] = s;
    if (s.bullets > maxBullets) maxBullets = s.bullets;
    if (s.jumps > maxJumps) maxJumps = s.jumps;
    if (s.y > highestY) highestY = s.y;
    if (s.hp < lowestHp) lowestHp = s.hp;
    if (s.dead) died = true;
    // Also overwritten, so it tells whether the popup is open in the last recorded frame, not
    // whether it was ever open.
    winPopup = game::PopupInGameController::Instance() && game::PopupInGameController::Instance()->popupWin &&
               game::PopupInGameController::Instance()->popupWin->gameObject()->activeSelf();
  }

  static const Snapshot& At(double seconds) {
    // Turns a time into a frame number at 60 frames a second, which holds only for a replay with a
    // frame time of 1/60 s. At(5.37) is 322.2, rounded to frame 322. A frame with no entry throws.
    return snapshots.at(static_cast<int>(std::lround(seconds * 60)));
  }

  static std::map<int, Snapshot> snapshots;
  static std::set<const game::CoinItem*> spilledCoins;  // coins a broken brick has shown
  static int collectedCoins;
  static int lastFrame;
  static int maxBullets;
  static int maxJumps;
  static int lowestHp;
  static float highestY;
  static bool died;
  static bool winPopup;
};

std::map<int, Snapshot> Level101ReplayTest::snapshots;
std::set<const game::CoinItem*> Level101ReplayTest::spilledCoins;
int Level101ReplayTest::collectedCoins = 0;
int Level101ReplayTest::lastFrame = 0;
int Level101ReplayTest::maxBullets = 0;
int Level101ReplayTest::maxJumps = 0;
// Starts above any value expected here, so the first recorded frame replaces it. highestY starts
// far below the level for the same reason.
int Level101ReplayTest::lowestHp = 99;
float Level101ReplayTest::highestY = -100;
bool Level101ReplayTest::died = false;
bool Level101ReplayTest::winPopup = false;

TEST_F(Level101ReplayTest, WaitsForTheCountdownStandingOnTheStartCheckpoint) {
  // Frame 60, still inside the countdown: the state is None, and the player has settled on the
  // ground without being moved by input.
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
  // A band and not one value: the lower bound shows that full speed is reached, the upper one that
  // it is not exceeded.
  EXPECT_GE(s.vx, 7.0f);
  EXPECT_LT(s.vx, 7.7f);
  EXPECT_GT(s.x, 8);
}

TEST_F(Level101ReplayTest, JumpsTheLowWallAndTheFirstGap) {
  const Snapshot& overWall = At(5.37);
  // The x range and the height belong together: a player stopped in front of the wall would fail
  // the first, one that had already come down would fail the third.
  EXPECT_GT(overWall.x, 20.5f);
  EXPECT_LT(overWall.x, 23);
  EXPECT_GT(overWall.y, 7);
  const Snapshot& landed = At(6.4);
  EXPECT_TRUE(landed.grounded);
  EXPECT_GT(landed.x, 27);
  const Snapshot& overGap = At(7.9);
  EXPECT_GT(overGap.x, 39.5f);
  EXPECT_LT(overGap.x, 43.5f);
  EXPECT_GT(overGap.y, 6);
  EXPECT_TRUE(At(9.3).grounded);
}

TEST_F(Level101ReplayTest, StopsAtTheTallWallAndDoubleJumpsOverIt) {
  const Snapshot& atWall = At(9.8);
  EXPECT_NEAR(atWall.x, 51.6f, 0.06f);
  // Exactly zero, as the wall blocks the run completely and does not merely slow it.
  EXPECT_FLOAT_EQ(atWall.vx, 0);
  EXPECT_EQ(At(10.6).jumps, 2);
  const Snapshot& over = At(11.0);
  EXPECT_GT(over.y, 12);  // above the wall's top, eight tiles up
  EXPECT_GT(over.x, 52.5f);
}

TEST_F(Level101ReplayTest, StompsTheWalkerInThePitAndEndsUnhurt) {
  EXPECT_GT(At(24.6).y, 10);  // the bounce off the walker
  // The lowest hit points of the whole run, so a hit that was healed later would still show.
  EXPECT_EQ(lowestHp, 2);
  EXPECT_FALSE(died);
  // No bullet existed in any recorded frame, so the walker was not beaten by a shot.
  EXPECT_EQ(maxBullets, 0);
}

TEST_F(Level101ReplayTest, BricksHitFromBelowSpillTheirCoins) {
  // One brick of each row is jumped into; each spills the three coins of its spawner.
  EXPECT_EQ(spilledCoins.size(), 6u);
  // Only some coins have to be picked up, since spilled ones may bounce out of the player's path.
  EXPECT_GT(collectedCoins, 0);
}

TEST_F(Level101ReplayTest, ReachesTheExit) {
  int end = -1;
  // The map is ordered by frame, so the first match is the moment the level ended.
  for (const auto& [frame, s] : snapshots) {
    if (s.state == GameState::End) {
      end = frame;
      break;
    }
  }
  ASSERT_GE(end, 0);
  // 62 s is frame 3720, so an earlier end means that the run took another course than the replay
  // intends.
  EXPECT_GT(end / 60.0, 62.0);
  // Half a second after the end. The level must therefore end at least 30 frames before the last
  // recorded one, or the lookup throws.
  const Snapshot& won = snapshots.at(end + 30);
  EXPECT_GT(won.x, 410);
  EXPECT_EQ(won.move, MoveState::EffectByForce);  // the win freeze
  EXPECT_FLOAT_EQ(won.vx, 0);
  EXPECT_TRUE(winPopup);
  // The count reaches the double jump over the tall wall and no third jump anywhere in the run.
  EXPECT_EQ(maxJumps, 2);
}

}  // namespace
