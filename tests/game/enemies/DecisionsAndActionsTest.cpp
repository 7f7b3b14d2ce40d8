// The catalogue entries' own cases: what each detection answers and leaves behind, the timed and
// counted decisions, the patrol and push actions, the spawn point found on each enemy, and the
// log-and-skip of an entry paired with an enemy that lacks the part it needs.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/enemies/Bullete.h"
#include "game/enemies/brain/AIActions.h"
#include "game/enemies/brain/AIDecisions.h"
#include "tests/game/enemies/EnemyRig.h"

namespace enemies_test {
namespace {

using game::MoveDirection;

// Decisions and actions are built here as plain objects and handed the brain of a spawned enemy,
// outside any state table. Since that brain is switched off, what changes on the enemy between two
// checks comes from the entry under test or from the test itself. Decisions are judged by their
// answer and by the target they leave in the mover, actions by the direction, velocity or child
// object they produce.
TEST_F(EnemyTest, PlayerDetectionIsHiddenByATriggerOnTheLeftAndSideDetectionOverwritesIt) {
  game::Character* walker = Spawn("Walker", {4, 0.7f, 0});
  PlacePlayer({7, 0.7f, 0}, {});
  engine::GameObject* decoy = level_test::MakeBox("Decoy", {2, 0.7f}, {0.5f, 0.5f}, "Character");
  decoy->GetComponent<engine::Collider2D>()->SetIsTrigger(true);
  LevelRig::Step(1);
  game::AIDecideDetectPlayer player;
  // A target is set beforehand so that the null afterwards proves the failed detection cleared it.
  walker->move->SetPlayerTarget(rig->player->transform());
  // The player stands in reach at x = 7, yet the trigger on the left at x = 2 is taken first and
  // ends the search.
  EXPECT_FALSE(player.Decide(walker->brain.get()));
  EXPECT_EQ(walker->move->PlayerPos(), nullptr);

  decoy->SetActive(false);
  engine::GameObject* wall = level_test::MakeBox("Wall", {1, 1}, {1, 2}, "Ground");
  LevelRig::Step(1);
  EXPECT_TRUE(player.Decide(walker->brain.get()));
  game::AIDecideDetectTwoSide sides;
  EXPECT_TRUE(sides.Decide(walker->brain.get()));
  // The wall at x = 1 replaces the player as target: the two-sided detection also accepts ground,
  // and left goes before right.
  EXPECT_EQ(walker->move->PlayerPos(), wall->transform());
}

TEST_F(EnemyTest, ARandomWaitIsNeverDoneBeforeItsMinimumAndAlwaysFromItsMaximum) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  game::AIDecisionWaitForSecond wait;
  wait.random = true;
  wait.min = 1;
  wait.max = 3;
  // A fixed seed makes the random waits the same on every run.
  engine::Random::InitState(7);
  for (float t : {0.0f, 0.5f, 0.99f}) {
    // The time in the state is written by hand, as the brain is off. Each time is asked fifty
    // times so the answer does not hang on one draw.
    walker->brain->TimeInThisState = t;
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(wait.Decide(walker->brain.get())) << t;
  }
  walker->brain->TimeInThisState = 3;
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(wait.Decide(walker->brain.get()));
}

TEST_F(EnemyTest, TheFinishedVolleysDecisionNeedsMoreThanFiveAndTheRollOneAHitBullet) {
  game::Character* shooter = Spawn("Shooter", {4, 0.6f, 0});
  game::AIDecisionBossFinishShoot finished;
  // Five is the last count that still answers false.
  shooter->attack->ShootTime = 5;
  EXPECT_FALSE(finished.Decide(shooter->brain.get()));
  shooter->attack->ShootTime = 6;
  EXPECT_TRUE(finished.Decide(shooter->brain.get()));

  game::AIDecisionDetectBossRoll roll;
  EXPECT_FALSE(roll.Decide(shooter->brain.get()));
  engine::GameObject* bullet = engine::GameObject::Create("Bullet");
  // The bullet is not linked to the shooter in any way; the decision finds it in the world by
  // itself.
  bullet->AddComponent<game::Bullete>()->Hit = true;
  EXPECT_TRUE(roll.Decide(shooter->brain.get()));
}

TEST_F(EnemyTest, APatrolFromOutsideItsBoundsAndWithCrossedBounds) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  game::Movement* move = walker->move.get();
  game::AIActionPatrol patrol;
  // With no direction to begin with, the turn to the right can come only from the patrol.
  move->moveDirection = MoveDirection::None;
  move->leftBound = {6, 0};
  move->rightBound = {10, 0};
  patrol.OnEnterState(walker->brain.get());
  patrol.PerformAction(walker->brain.get());
  EXPECT_EQ(move->moveDirection, MoveDirection::Right);
  // Left bound right of the right one: both turns fire, the last one wins.
  move->leftBound = {8, 0};
  // The walker at x = 4 is left of 8, which turns it right, and right of 2, which then turns it
  // left.
  move->rightBound = {2, 0};
  patrol.PerformAction(walker->brain.get());
  EXPECT_EQ(move->moveDirection, MoveDirection::Left);
}

TEST_F(EnemyTest, PushesChasesAndFlipsFollowTheFacingAndTheTarget) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  game::Movement* move = walker->move.get();
  move->MoveLeft();
  // A push is ignored while an earlier one is in effect, so the state is put to Idle first.
  move->moveState = game::MoveState::Idle;
  game::AIActionSetForce push;
  push.force = {4, 6};
  push.OnEnterState(walker->brain.get());
  EXPECT_FLOAT_EQ(move->rigidBody->velocity().x, -4);
  // Facing left negates the vertical part as well as the horizontal one.
  EXPECT_FLOAT_EQ(move->rigidBody->velocity().y, -6);

  engine::GameObject* level = engine::GameObject::Create("Target");
  level->transform()->SetPosition(walker->transform()->position());
  move->SetPlayerTarget(level->transform());
  move->moveDirection = MoveDirection::Right;
  game::AIActionChasePlayer chase;
  chase.OnEnterState(walker->brain.get());
  EXPECT_EQ(move->moveDirection, MoveDirection::Left);  // level with the target it goes left

  move->moveDirection = MoveDirection::None;
  game::AIActionFlipDirection flip;
  flip.OnEnterState(walker->brain.get());
  // Flipping a standing enemy must not set it walking.
  EXPECT_EQ(move->moveDirection, MoveDirection::None);

  // Without a target the chase leaves the direction alone instead of picking a side.
  move->SetPlayerTarget(nullptr);
  game::AIActionChaseToDie toDie;
  toDie.PerformAction(walker->brain.get());
  EXPECT_EQ(move->moveDirection, MoveDirection::None);
}

TEST_F(EnemyTest, ASharedSpawnActionFindsItsPointOnEachEnemy) {
  game::Character* first = Spawn("Walker", {4, 0.45f, 0});
  game::Character* second = Spawn("Walker", {12, 0.45f, 0});
  // One action object serves both enemies, as when they share a state. If it kept the point found
  // on the first, the second puff would appear near x = 4 instead of 12.
  game::AIActionSpawnObject spawn;
  spawn.prefab = engine::Assets::Get<engine::Prefab>("DustPuff");
  spawn.spawnTransform = "Display/HoleCheck";
  for (game::Character* c : {first, second}) {
    spawn.OnEnterState(c->brain.get());
    engine::Transform* point = c->transform()->Find("Display/HoleCheck");
    ASSERT_NE(point, nullptr);
    // The new object is attached to the enemy itself, so it is the last child.
    engine::Transform* made = c->transform()->GetChild(c->transform()->childCount() - 1);
    EXPECT_EQ(made->gameObject()->name, "DustPuff");
    EXPECT_FLOAT_EQ(made->position().x, point->position().x);
  }
}

TEST_F(EnemyTest, AnEntryMissingItsPartAnswersFalseOrSkipsAndSaysSoOnce) {
  game::Character* bat = Spawn("Bat", {4, 4, 0});  // a flyer: no ground mover
  engine::LogCapture log;
  game::AIDecisionDetectWall wall;
  game::AIActionPatrol patrol;
  // Three rounds of both entries must still give one log line each, or an enemy with a wrong entry
  // would fill the log every frame.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(wall.Decide(bat->brain.get()));
    patrol.PerformAction(bat->brain.get());
  }
  EXPECT_EQ(log.Count("AIDecisionDetectWall on \"Bat\": no ground mover"), 1);
  EXPECT_EQ(log.Count("AIActionPatrol on \"Bat\": no ground mover"), 1);
}

}  // namespace
}  // namespace enemies_test
