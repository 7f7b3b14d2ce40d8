// The ground mover's frame step (fall clamp, walls, ground probe), pushes and hops, detection, the
// hole decision it answers, and the group that shares one brain.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/MushroomGroup.h"
#include "game/enemies/brain/AIActions.h"
#include "game/enemies/brain/AIDecisions.h"
#include "game/level/BossDragonGround.h"
#include "tests/game/enemies/EnemyRig.h"

namespace enemies_test {
namespace {

using game::MoveDirection;
using game::MoveState;

TEST_F(EnemyTest, AFallIsClampedToFifteenKeepingTheHorizontalSpeed) {
  game::Character* walker = Spawn("Walker", {4, 8, 0});
  walker->move->moveDirection = MoveDirection::Right;
  walker->move->rigidBody->SetVelocity({2, -20});
  walker->move->Update();
  EXPECT_FLOAT_EQ(walker->move->rigidBody->velocity().y, -15);
  EXPECT_FLOAT_EQ(walker->move->rigidBody->velocity().x, walker->move->maxSpeed);
  EXPECT_EQ(walker->move->moveState, MoveState::Falling);
}

TEST_F(EnemyTest, AWallAheadStopsTheWalkButKeepsTheIntention) {
  level_test::MakeBox("Wall", {5.5f, 1}, {1, 2}, "Ground");
  game::Character* walker = Spawn("Walker", {4.5f, 0.45f, 0});
  walker->move->MoveRight();
  LevelRig::Step(20);
  EXPECT_FLOAT_EQ(walker->move->rigidBody->velocity().x, 0);
  EXPECT_EQ(walker->move->moveDirection, MoveDirection::Right);
  EXPECT_TRUE(walker->move->CheckCollideWall());
  walker->move->MoveLeft();
  LevelRig::Step(3);
  EXPECT_LT(walker->move->rigidBody->velocity().x, 0);
}

// The brain asks after the mover in the same frame and gets the mover's answers while nothing
// changed; a wall or a hole that appears in between is seen.
TEST_F(EnemyTest, TheBrainsWallAndHoleQuestionsSeeWhatChangedSinceTheMoverAsked) {
  game::Character* walker = Spawn("Walker", {4.5f, 0.45f, 0});
  game::AIDecisionDetectWall wall;
  game::AIDecisionDetectHole hole;
  walker->move->MoveRight();
  walker->move->Update();
  EXPECT_FALSE(wall.Decide(walker->brain.get()));
  EXPECT_FALSE(hole.Decide(walker->brain.get()));
  EXPECT_TRUE(walker->move->CheckGround());

  rig->ground->SetActive(false);
  EXPECT_TRUE(hole.Decide(walker->brain.get()));
  EXPECT_FALSE(walker->move->CheckGround());
  level_test::MakeBox("Wall", {5.5f, 1}, {1, 2}, "Ground");
  EXPECT_TRUE(wall.Decide(walker->brain.get()));
}

TEST_F(EnemyTest, TheHoleDecisionSeesMissingGroundAheadOnly) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  game::AIDecisionDetectHole hole;
  walker->move->MoveRight();
  EXPECT_FALSE(hole.Decide(walker->brain.get()));
  // Out at the ground's right end (x = 100) the point ahead of the feet has nothing under it.
  game::Character* atEdge = Spawn("Walker", {99.7f, 0.45f, 0});
  atEdge->move->MoveRight();
  EXPECT_TRUE(hole.Decide(atEdge->brain.get()));
}

TEST_F(EnemyTest, AThinBodyStillProbesTheGroundWithAPositiveRadius) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  walker->GetComponent<engine::BoxCollider2D>()->SetSize({0.1f, 0.9f});
  LevelRig::Step(2);
  EXPECT_TRUE(walker->move->CheckGround());
}

TEST_F(EnemyTest, AnArenaFloorRisesUnderARunningEnemyOnlyAndSinksWhenItRunsOff) {
  // A tall trigger, so the walker stays inside it when it has risen.
  engine::GameObject* piece = level_test::MakeBox("ArenaFloor", {8, 1.5f}, {2, 3}, "Ground");
  piece->GetComponent<engine::Collider2D>()->SetIsTrigger(true);
  auto* floor = piece->AddComponent<game::BossDragonGround>();
  floor->layerHit.value = 1 << engine::LayerMask::NameToLayer("Enemy");
  floor->moveOffset = 0.5f;
  floor->moveTime = 0.2f;
  LevelRig::Step(1);

  // Its first frame set it walking; it stands still out of reach, then is put onto the piece.
  game::Character* idle = Spawn("Walker", {14, 0.45f, 0});
  idle->move->moveDirection = MoveDirection::None;
  LevelRig::Step(90);
  ASSERT_EQ(idle->move->moveState, MoveState::Idle);
  idle->move->rigidBody->SetPosition({8, 0.45f});
  LevelRig::Step(30);
  EXPECT_FLOAT_EQ(piece->transform()->position().y, 1.5f);
  idle->health->Die();
  LevelRig::Step(90);

  game::Character* runner = Spawn("Walker", {5.8f, 0.45f, 0});
  runner->move->MoveRight();
  LevelRig::Step(45);
  EXPECT_NEAR(piece->transform()->position().y, 2, 1e-3f);
  LevelRig::Step(130);
  EXPECT_GT(runner->transform()->position().x, 10);
  EXPECT_NEAR(piece->transform()->position().y, 1.5f, 1e-3f);
}

TEST_F(EnemyTest, APushLocksSteeringAndASecondPushWaitsForTheStateToChange) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  game::Movement* move = walker->move.get();
  move->SetForce({0, 3}, true);
  EXPECT_EQ(move->moveState, MoveState::EffectByForce);
  const engine::Vector2 before = move->rigidBody->velocity();
  move->SetForce({9, 9}, false);
  EXPECT_EQ(move->rigidBody->velocity().x, before.x);
  move->MoveLeft();
  EXPECT_EQ(move->moveDirection, MoveDirection::Left);
  EXPECT_EQ(move->facingDirection, game::FacingDirection::Right);  // facing waits for the push's end
  LevelRig::Step(40);
  EXPECT_LT(move->rigidBody->velocity().x, 0);  // walking again once the push has ended
}

TEST_F(EnemyTest, AHopSetsTheHopVelocityOncePerEntryAndTurnsAtTheBounds) {
  game::Character* hopper = Spawn("Hopper", {4, 0.4f, 0});
  game::Movement* move = hopper->move.get();
  // The brain's first state hopped at start-up; this asks for a fresh hop on the ground.
  LevelRig::Step(120);
  move->moveState = MoveState::Idle;
  game::AIActionPatrolJumpHorizontal hop;
  hop.OnEnterState(hopper->brain.get());
  // (jumpLength x jumpForce facing right, patrolJumpHeight x jumpForce) = (2.5 x 1.6, 4 x 1.6).
  EXPECT_FLOAT_EQ(move->rigidBody->velocity().x, 4);
  EXPECT_FLOAT_EQ(move->rigidBody->velocity().y, 6.4f);
  move->rightBound = {3, 0};
  hop.PerformAction(hopper->brain.get());
  EXPECT_EQ(move->facingDirection, game::FacingDirection::Left);
  EXPECT_FLOAT_EQ(move->display->localScale().x, -1);
}

TEST_F(EnemyTest, DetectionWithThePlayerOnBothSidesTakesTheLeft) {
  game::Character* walker = Spawn("Walker", {4, 0.7f, 0});
  PlacePlayer({1, 0.7f, 0}, {});
  engine::GameObject* other = level_test::MakeBox("Other", {7, 0.7f}, {0.8f, 1.4f}, "Character");
  LevelRig::Step(1);
  EXPECT_TRUE(walker->move->DetectTwoSide(6, walker->move->playerLayer));
  EXPECT_EQ(walker->move->PlayerPos(), rig->player->transform());
  (void)other;
}

TEST_F(EnemyTest, TheGroupsFirstSeeingMemberSetsTheTargetAndDeadMembersLeave) {
  engine::GameObject* group =
      engine::Instantiate(engine::Assets::Get<engine::Prefab>("MushroomGroup"), engine::Vector3{10, 0.4f, 0});
  LevelRig::Step(2);
  auto* g = group->GetComponent<game::MushroomGroup>();
  ASSERT_EQ(g->MushroomMovements.size(), 3u);
  g->brain->DeActiveBrain();
  // The first member (at x = 8.8) sees the player; the third would be closer to one on the right,
  // but the list order decides.
  PlacePlayer({4, 0.7f, 0}, {});
  LevelRig::Step(1);
  EXPECT_TRUE(g->CheckDetectPlayer());
  EXPECT_EQ(g->TargetPos(), rig->player->transform());

  game::AIActionGroupChasePlayer chase;
  chase.PerformAction(g->brain.get());
  for (const auto& m : g->MushroomMovements) EXPECT_EQ(m->moveDirection, MoveDirection::Left);

  g->MushroomMovements[1]->Controller->health->OnDamaged();
  LevelRig::Step(1);
  EXPECT_EQ(g->MushroomMovements.size(), 2u);
}

}  // namespace
}  // namespace enemies_test
