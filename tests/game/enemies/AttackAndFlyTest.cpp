// Shots (aimed and straight, the wind-up, death during it), the cloud's bolt, and flyers (patrols,
// short paths, the witch's revive removal).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Bullete.h"
#include "game/enemies/CloudAttack.h"
#include "game/enemies/Fly.h"
#include "tests/game/enemies/EnemyRig.h"

namespace enemies_test {
namespace {

int BulletCount() { return static_cast<int>(engine::FindObjectsOfType<game::Bullete>(true).size()); }

TEST_F(EnemyTest, AnAimerFacingAwayFromItsTargetNeitherShootsNorAttacks) {
  game::Character* aimer = Spawn("Aimer", {4, 0.6f, 0});
  aimer->move->facingDirection = game::FacingDirection::Right;
  aimer->attack->SetTarget(rig->player->transform());  // the player is at x = -20, behind it
  aimer->attack->Shoot(true);
  EXPECT_FALSE(aimer->attack->isAttacking);
  // A refused shot leaves the force as NaN. NaN is unequal even to itself, so it has to be tested
  // with isnan and not by comparison.
  EXPECT_TRUE(std::isnan(aimer->attack->shootForce));
  // Sixty frames leave time for a delayed shot to appear, so a count of 0 means that none was
  // started.
  LevelRig::Step(60);
  EXPECT_EQ(BulletCount(), 0);
}

TEST_F(EnemyTest, AnAimedLaunchPassesThroughTheTargetAndStraightAboveIsVertical) {
  game::Character* aimer = Spawn("Aimer", {4, 0.6f, 0});
  aimer->move->facingDirection = game::FacingDirection::Left;
  PlacePlayer({-2, 0.7f, 0}, {});
  aimer->attack->SetTarget(rig->player->transform());
  aimer->attack->Calculate();
  // Stop here without a solution, because the check below divides by the launch velocity.
  ASSERT_TRUE(aimer->attack->HasSolution());
  const engine::Vector3 d = rig->player->transform()->position() - aimer->attack->mainWeapon[0]->position();
  const engine::Vector2 v = aimer->attack->currentVelo;
  const float g = engine::Physics2D::gravity().y;
  // Flight time comes from the horizontal motion, and the height at that time must match the
  // target. For example, d.x = -6 and v.x = -3 give t = 2; with v.y = 10 and g = -10 the height is
  // 20 - 20 = 0. A negative t would mean a launch away from the target.
  const float t = d.x / v.x;
  EXPECT_GT(t, 0);
  EXPECT_NEAR(v.y * t + g / 2 * t * t, d.y, 1e-3f);

  engine::GameObject* above = engine::GameObject::Create("Above");
  // The target takes the muzzle's own x, so the horizontal distance is 0 and the flight-time
  // formula above cannot be used. The check is therefore on the direction of the launch alone.
  const engine::Vector3 muzzle = aimer->attack->mainWeapon[0]->position();
  above->transform()->SetPosition({muzzle.x, muzzle.y + 3, 0});
  aimer->attack->SetTarget(above->transform());
  aimer->attack->Calculate();
  EXPECT_NEAR(aimer->attack->currentVelo.x, 0, 1e-5f);
  EXPECT_GT(aimer->attack->currentVelo.y, 0);
}

TEST_F(EnemyTest, StraightShotsServeEachMuzzleInTurnWithTheirPauses) {
  game::Character* shooter = Spawn("Shooter", {4, 0.6f, 0});
  // The second muzzle is a sibling of the first. Bullets become children of the muzzle that fires
  // them, so the child counts show which muzzle has fired and how often.
  engine::GameObject* second =
      engine::GameObject::Create("Muzzle2", shooter->attack->mainWeapon[0]->parent());
  shooter->attack->mainWeapon.emplace_back(second->transform());
  shooter->attack->bulletPerShot = 3;
  shooter->attack->bulletDelay = 0.25f;
  // Without a wind-up the first bullet is due at once, and the frame counts below can start from
  // the call.
  shooter->attack->shootDelay = 0;
  shooter->attack->Shoot(false);
  // Each bullet: one frame to exist, then a 0.25 s pause (16 frames at 1/64 s).
  LevelRig::Step(2);
  EXPECT_EQ(shooter->attack->mainWeapon[0]->childCount(), 1);
  // At 17 frames a bullet, the first muzzle fires by frames 2, 19 and 36, and the second by 53, 70
  // and 87. The steps stop at 36 and 87, so the second muzzle is still empty at the first stop.
  LevelRig::Step(17 * 2);
  EXPECT_EQ(shooter->attack->mainWeapon[0]->childCount(), 3);
  EXPECT_EQ(second->transform()->childCount(), 0);
  LevelRig::Step(17 * 3);
  EXPECT_EQ(second->transform()->childCount(), 3);
  EXPECT_TRUE(shooter->attack->isAttacking);  // the pause after the last bullet
  // The last pause is over by frame 104, and this step reaches 105.
  LevelRig::Step(18);
  EXPECT_FALSE(shooter->attack->isAttacking);
}

TEST_F(EnemyTest, AShooterKilledDuringItsWindUpFiresNothing) {
  game::Character* shooter = Spawn("Shooter", {4, 0.6f, 0});
  // The wind-up is 32 frames at 1/64 s. Death comes after 10, and the 60 frames that follow run
  // well past the moment of the shot.
  shooter->attack->shootDelay = 0.5f;
  shooter->attack->Shoot(true);
  EXPECT_TRUE(shooter->attack->isAttacking);
  LevelRig::Step(10);
  shooter->health->Die();
  LevelRig::Step(60);
  EXPECT_EQ(BulletCount(), 0);
  // The attack flag must be cleared even though the shot was cut short, or the shooter would look
  // busy for good.
  EXPECT_FALSE(shooter->attack->isAttacking);
}

TEST_F(EnemyTest, ABulletHitsOnceAndIsGoneASecondLater) {
  game::Character* shooter = Spawn("Shooter", {4, 0.6f, 0});
  shooter->attack->bulletPerShot = 1;
  shooter->attack->shootDelay = 0;
  shooter->attack->Shoot(false);
  LevelRig::Step(2);
  auto bullets = engine::FindObjectsOfType<game::Bullete>(true);
  ASSERT_EQ(bullets.size(), 1u);
  // A Ref turns false once its object is destroyed, which the last check relies on. A raw pointer
  // would be left dangling there.
  engine::Ref<game::Bullete> bullet = bullets[0];
  engine::GameObject* wall = level_test::MakeBox("Wall", {8, 1}, {1, 2}, "Ground");
  // The contacts are delivered by hand, wall first and player second, so the test does not depend
  // on the bullet's flight.
  bullet->OnTriggerEnter2D(wall->GetComponent<engine::Collider2D>());
  bullet->OnTriggerEnter2D(rig->player->GetComponent<engine::Collider2D>());
  EXPECT_TRUE(bullet->Hit);
  EXPECT_FALSE(bullet->icon->activeSelf());
  // Seventy frames are about 1.09 s, just past the second for which the hidden bullet still
  // exists.
  LevelRig::Step(70);
  EXPECT_FALSE(bullet);
}

TEST_F(EnemyTest, ACloudOverAGapDrawsAFiftyUnitBolt) {
  game::Character* cloud = Spawn("Cloud", {150, 4, 0});  // past the ground's end
  // The attack is held by its base type; the cast gives null if the spawned cloud carries another
  // kind of attack.
  auto* strike = dynamic_cast<game::CloudAttack*>(cloud->attack.get());
  ASSERT_NE(strike, nullptr);
  strike->PlaceBolt();
  const engine::Vector3 top = strike->lightningTop->position();
  const engine::Vector3 bottom = strike->lightningBottom->position();
  EXPECT_FLOAT_EQ(top.y - bottom.y, 50);
  EXPECT_FLOAT_EQ(bottom.x, top.x);

  game::Character* overGround = Spawn("Cloud", {10, 4, 0});
  auto* bolt = dynamic_cast<game::CloudAttack*>(overGround->attack.get());
  bolt->PlaceBolt();
  // Over ground the bolt ends on the surface at y = 0, so the 50 units apply where nothing lies
  // below the cloud.
  EXPECT_NEAR(bolt->lightningBottom->position().y, 0, 1e-4f);
}

TEST_F(EnemyTest, AFlyerWithOneWaypointSaysSoAndStaysIdle) {
  game::Character* bat = Spawn("Bat", {4, 4, 0});
  engine::Tweens::Kill(bat->transform());  // the patrol its brain began at start-up
  const float x = bat->transform()->position().x;
  bat->fly->pointList.resize(1);
  engine::LogCapture log;
  bat->fly->Auto();
  // The second call checks that the message is given once and not on each attempt.
  bat->fly->Auto();
  EXPECT_EQ(log.Count("a patrol needs two"), 1);
  EXPECT_FALSE(bat->fly->_started);
  // An empty list has no waypoint to read at all, and must also leave the bat where it is.
  bat->fly->pointList.clear();
  bat->fly->Auto();
  LevelRig::Step(30);
  EXPECT_FLOAT_EQ(bat->transform()->position().x, x);
}

TEST_F(EnemyTest, APingPongPatrolTurnsAtEachEndAndFacesItsLeg) {
  game::Character* bat = Spawn("Bat", {4, 4, 0});
  engine::Tweens::Kill(bat->transform());
  bat->fly->moveSinewave = false;
  bat->fly->speed = bat->fly->reserveSpeed = 8;
  // Start-up may have moved the patrol on, so its index and direction are set back by hand to make
  // the first leg run from waypoint 0 to 1.
  bat->fly->pointIndex = 0;
  bat->fly->_increase = true;
  bat->fly->Auto();
  // Waypoints at x = 2 and 6; the bat starts on neither and heads for waypoint 1 first.
  EXPECT_EQ(bat->fly->nextPointIndex, 1);
  EXPECT_EQ(bat->fly->facingDirection, game::FacingDirection::Right);
  // At 8 units a second the 2 units to x = 6 take 16 frames, so after 32 the bat is halfway back.
  // The 4 units to x = 2 end at frame 48, and frame 72 falls on the next leg, which would end at
  // 80.
  LevelRig::Step(32);
  EXPECT_EQ(bat->fly->pointIndex, 1);
  EXPECT_EQ(bat->fly->nextPointIndex, 0);
  EXPECT_EQ(bat->fly->facingDirection, game::FacingDirection::Left);
  LevelRig::Step(40);
  EXPECT_EQ(bat->fly->pointIndex, 0);
  EXPECT_EQ(bat->fly->nextPointIndex, 1);
}

TEST_F(EnemyTest, AWitchKilledBeforeARespawnCountsOneKillOnly) {
  game::Character* witch = Spawn("Witch", {4, 4, 0});
  witch->health->OnDamaged();
  ASSERT_TRUE(witch->IsDead());
  // The respawn event also removes witches. One already killed must not be counted again, so the
  // total stays at 1 and does not become 2.
  rig->level->playerRevive.Invoke();
  EXPECT_EQ(rig->level->currentEnemyKilled, 1);
}

}  // namespace
}  // namespace enemies_test
