// Pauses that hold exactly what played, the death hop through a pause, the end of a slow motion
// behind the pause popup, the motor and shadow across a respawn, and a missed shot, in level 1-01.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/player/CharacterAttack.h"
#include "game/level/player/CharacterBullet.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/CharacterMovement.h"
#include "tests/game/level/FlowTestSupport.h"

namespace {

using flow_tests::LevelFlowTest;
using game::DamageType;
using game::GameState;

TEST_F(LevelFlowTest, AHitDuringThePauseButtonsPause_FlashesToItsEndAfterTheResume) {
  Open(false);
  level->OnPauseClick();
  level->player->OnDamaged(DamageType::Object, 1, nullptr, true);
  ASSERT_TRUE(level->player->health->_inviolable);
  Seconds(1);
  level->Resume();
  Seconds(0.5f);
  EXPECT_FALSE(level->player->health->_inviolable);
  EXPECT_TRUE(level->player->attack->canShoot);
}

TEST_F(LevelFlowTest, ADeathBehindTheTimeOutPause_StillRespawnsAfterTheResume) {
  Open(false);
  level->Pause(true);  // the time-out's pause: physics and animations go on
  level->player->OnDamaged(DamageType::Hole, 99, nullptr, true);
  Seconds(1.5f);  // the die animation has ended: the hop has started behind the pause
  level->Resume();
  Seconds(6);
  EXPECT_FALSE(level->player->IsDead());
  EXPECT_EQ(level->countRevive, 1);
}

TEST_F(LevelFlowTest, ThePauseButton_DoesNotHoldTheDeathHop) {
  Open(false);
  level->player->OnDamaged(DamageType::Hole, 99, nullptr, true);
  // The hop begins when the die animation ends: the body turns kinematic.
  engine::Rigidbody2D* body = level->player->movement->rigidBody.get();
  for (int i = 0; i < 300 && !body->isKinematic(); ++i) Step(1, flow_tests::DT);
  ASSERT_TRUE(body->isKinematic());
  Step(2, flow_tests::DT);
  const float before = level->player->transform()->position().y;
  level->OnPauseClick();
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
  Seconds(1.5f);
  EXPECT_LT(level->player->transform()->position().y, before - 10);  // it fell on through the pause
  EXPECT_FALSE(level->player->health->icon->activeSelf());           // and was handed over
  level->Resume();
  Seconds(3.6f);  // 1.5 s to the respawn, 1.5 s more inside it, then the revive flash
  EXPECT_FALSE(level->player->IsDead());
}

TEST_F(LevelFlowTest, SlowMotionEnd_ReturnsToTheTimeScaleThePauseExpects) {
  Open(false);
  game::CharacterAttack* attack = level->player->attack.get();
  attack->timeScale = 0.3f;
  attack->pauseDuration = 0.2f;
  level->player->OnAttack();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  Seconds(1);
  level->player->OnAttack();
  level->OnPauseClick();
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);  // not 1 behind the open pause popup
  level->Resume();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelFlowTest, ADeathJustAfterATakeOff_LeavesTheMotorAtRestAfterTheRespawn_ShadowHiddenMeanwhile) {
  Open(false);
  game::CharacterMovement* motor = level->player->movement.get();
  level->player->Jump();
  Step(3, flow_tests::DT);
  ASSERT_TRUE(motor->jumping());
  level->player->OnDamaged(DamageType::Hole, 99, nullptr, true);
  Seconds(1);
  EXPECT_FALSE(motor->shadow->gameObject()->activeSelf());
  Seconds(3.5f);
  EXPECT_FALSE(motor->shadow->gameObject()->activeSelf());  // back at the checkpoint, still flashing
  Seconds(1.5f);
  ASSERT_FALSE(level->player->IsDead());
  EXPECT_FALSE(motor->jumping());
  EXPECT_EQ(motor->jumpCount(), 0);
  EXPECT_FLOAT_EQ(motor->rigidBody->gravityScale(), motor->normalGravityScale);
  EXPECT_TRUE(motor->shadow->gameObject()->activeSelf());
  // The held jump gives its automatic second jump again.
  level->HoldJump(false);
  Seconds(0.2f);
  EXPECT_EQ(motor->jumpCount(), 2);
}

TEST_F(LevelFlowTest, AMissedShot_IsRemovedOnceItLeavesTheView) {
  Open(false);
  level->TouchShoot();
  Seconds(0.5f);
  auto bullets = engine::FindObjectsOfType<game::CharacterBullet>();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_FALSE(bullets[0]->hit());
  Seconds(1.3f);  // well short of the tall wall, but out of the view
  EXPECT_TRUE(engine::FindObjectsOfType<game::CharacterBullet>(true).empty());
}

}  // namespace
