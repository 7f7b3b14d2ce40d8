// Shots (wind-up, reload, bullets that fly, bounce and hit) and the stomp bounce.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/level/player/CharacterBullet.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using game::CharacterBullet;
using level_test::DT;
using level_test::LevelRig;

// Fires through the player on a settled LevelRig and follows the bullet from its creation at the
// press, through the wind-up, to its flight and end. Timing is counted in frames of 1/64 s, so
// each delay is rounded up to whole frames: 0.2 s is 12.8 frames, hence 13. The bouncing bullet is
// spawned straight from the prefab, without the player. The stomp tests call OnAttack and check
// the bounce and the slowed time scale.
constexpr int WIND_UP_FRAMES = 13;  // 0.2 s
// 0.3 s is 19.2 frames, so the reload ends in the 20th.
constexpr int RELOAD_FRAMES = 20;   // the authored 0.3 s, one frame to spare

// The true argument includes inactive objects. Without it a bullet would not be found during its
// wind-up, when its object is still switched off.
std::vector<CharacterBullet*> Bullets() { return engine::FindObjectsOfType<CharacterBullet>(true); }

class CharacterAttackTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Built here and not as a plain member, because the world has to be set up by the base class
    // first.
    rig = std::make_unique<LevelRig>();
    LevelRig::Step(4);
  }
  std::unique_ptr<LevelRig> rig;
};

TEST_F(CharacterAttackTest, ShotWindsUpThenReloads_PressesMeanwhileFireNothing) {
  rig->player->Shoot();
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_FALSE(Bullets()[0]->gameObject()->activeSelf());
  EXPECT_TRUE(rig->attack->isShooting);
  EXPECT_EQ(rig->animation->currentAnimationName, "shoot");  // standing in the first idle

  // 12 / 64 = 0.1875 s, one frame before the launch, so the press below still falls inside the
  // wind-up.
  LevelRig::Step(WIND_UP_FRAMES - 1);
  rig->player->Shoot();
  EXPECT_EQ(Bullets().size(), 1u);
  LevelRig::Step();
  CharacterBullet* bullet = Bullets()[0];
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  EXPECT_FALSE(rig->attack->isShooting);
  EXPECT_FALSE(rig->attack->canShoot);

  // isShooting is already false here, so it is canShoot alone that turns this press away.
  rig->player->Shoot();
  EXPECT_EQ(Bullets().size(), 1u);
  LevelRig::Step(RELOAD_FRAMES);
  EXPECT_TRUE(rig->attack->canShoot);
  rig->player->Shoot();
  EXPECT_EQ(Bullets().size(), 2u);
}

TEST_F(CharacterAttackTest, StraightBulletFliesFromTheMuzzleInTheFacingAtLaunch) {
  rig->player->Shoot();
  // Position and direction are taken at launch, not at the press, so the shot goes left although
  // it was fired facing right.
  rig->player->MoveLeft(false);  // turning during the wind-up
  LevelRig::Step(WIND_UP_FRAMES);
  rig->player->MoveLeft(true);
  CharacterBullet* bullet = Bullets()[0];
  const float launchX = bullet->transform()->position().x;
  EXPECT_LT(launchX, rig->x());  // the mirrored muzzle is on the left now
  EXPECT_LT(bullet->transform()->localScale().x, 0);
  LevelRig::Step(64);
  // 64 frames are one second, so the bullet flies at 12 units/s. The tolerance is about one and a
  // half frames of flight (12 / 64 = 0.19 each).
  EXPECT_NEAR(bullet->transform()->position().x, launchX - 12, 0.3f);
  EXPECT_FALSE(bullet->hit());
}

TEST_F(CharacterAttackTest, BulletEndsAtItsFirstHitLayerContact) {
  level_test::MakeBox("Wall", {4, 2}, {1, 4}, "Ground");
  rig->player->Shoot();
  LevelRig::Step(WIND_UP_FRAMES + 32);
  // A bullet that has hit stays for a while to show its effect, with collider and icon off, and is
  // destroyed later.
  ASSERT_EQ(Bullets().size(), 1u);
  CharacterBullet* bullet = Bullets()[0];
  EXPECT_TRUE(bullet->hit());
  EXPECT_FALSE(bullet->GetComponent<engine::Collider2D>()->enabled());
  EXPECT_FALSE(bullet->icon->gameObject()->activeSelf());
  EXPECT_TRUE(bullet->hitEffect->activeSelf());
  const float stoppedAt = bullet->transform()->position().x;
  // The wall is centred at x = 4 and 1 wide, so its near face is at 3.5.
  EXPECT_LT(stoppedAt, 3.6f);
  LevelRig::Step(20);
  EXPECT_FLOAT_EQ(bullet->transform()->position().x, stoppedAt);
  LevelRig::Step(64);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(CharacterAttackTest, BouncingBulletReflectsAndKeepsItsLaunchSpeed) {
  engine::GameObject* go = engine::Instantiate(engine::Assets::Get<engine::Prefab>("PlayerBullet"));
  auto* bullet = go->GetComponent<CharacterBullet>();
  bullet->straight = false;
  bullet->bouncy = true;
  // The ground is not in this mask, so touching it bounces the bullet instead of ending it. The
  // collider must also stop being a trigger, or it would pass through.
  bullet->layerHit = engine::LayerMask::GetMask({"Enemy"});
  go->GetComponent<engine::Collider2D>()->SetIsTrigger(false);
  go->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);
  // The velocity is given for facing right, and facing left mirrors its x: {8, -4} launches as
  // {-8, -4}.
  bullet->Spawn({-3, 1.0f, 0}, game::FacingDirection::Left, {8, -4});
  EXPECT_EQ(bullet->launchVelocity(), (engine::Vector2{-8, -4}));

  auto* body = go->GetComponent<engine::Rigidbody2D>();
  float highest = -100;
  bool rose = false;
  for (int i = 0; i < 64; ++i) {
    LevelRig::Step();
    highest = std::max(highest, body->velocity().y);
    rose = rose || body->velocity().y > 3.5f;
    // Never falling faster than it was launched (one physics step of gravity at most).
    EXPECT_GE(body->velocity().y, -4 - 9.81f * DT - 1e-3f);
  }
  EXPECT_TRUE(rose);
  EXPECT_LE(highest, 4 + 1e-3f);
  // One second at 8 units/s from x = -3 would reach -11, so passing -9 shows that the bounces cost
  // little horizontal speed.
  EXPECT_LT(go->transform()->position().x, -9);
  EXPECT_GT(go->transform()->position().y, 0);
  EXPECT_FALSE(bullet->hit());
}

TEST_F(CharacterAttackTest, StompBouncesAndSlowsTimeForRealSeconds) {
  rig->player->OnAttack();
  EXPECT_EQ(rig->movement->moveState, game::MoveState::EffectByForce);
  EXPECT_NEAR(rig->velocity().y, 12, 1e-4);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  // 7 / 64 = 0.109 s is still inside the pause, 8 / 64 = 0.125 s is past it. Counted in time
  // scaled by 0.3, it would last 26 frames.
  LevelRig::Step(7);  // pauseDuration 0.12 s of real time
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  LevelRig::Step(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CharacterAttackTest, StompDuringTheHurtFlashDoesNothing) {
  rig->player->OnDamaged(game::DamageType::Enemy, 1, nullptr, true);
  LevelRig::Step(2);
  const engine::Vector2 before = rig->velocity();
  // The hit leaves the player thrown, and a thrown player ignores new forces anyway. Falling
  // removes that reason, so only the flash can refuse the stomp.
  rig->movement->moveState = game::MoveState::Falling;
  rig->player->OnAttack();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_NEAR(rig->velocity().y, before.y, 1e-4);
}

TEST_F(CharacterAttackTest, NoShootAnimationAwayFromTheFirstIdle) {
  rig->player->MoveRight(false);
  LevelRig::Step(5);
  ASSERT_EQ(rig->animation->currentAnimationName, "run");
  rig->player->Shoot();
  EXPECT_EQ(rig->animation->currentAnimationName, "run");
  // The shot itself does not depend on the animation: the bullet is created although the shoot
  // pose was refused.
  EXPECT_EQ(Bullets().size(), 1u);
}

}  // namespace
