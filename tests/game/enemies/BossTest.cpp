// The dragon boss from its authored template and brain: the health bar it reports, the stun that
// opens its damage layers, the arc volleys and their per-boss session, and its delayed shots.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "game/enemies/Boss.h"
#include "game/enemies/Bullete.h"
#include "game/enemies/brain/AIBossActions.h"
#include "game/enemies/brain/AIDecisions.h"
#include "game/level/player/CharacterBullet.h"
#include "tests/game/enemies/EnemyRig.h"

namespace enemies_test {
namespace {

// Each test spawns a dragon with its brain switched off, then moves it between named states by
// hand and counts frames, so a state lasts exactly as long as the test waits. Entering a state
// starts its routines and sets the damage masks; the tests then read the outcome from the attack,
// the health and the bullets in the world. Arc volleys end when their state is left, while a begun
// double shot runs on until the boss dies. The cactus tests at the end send a real player bullet
// through physics instead of calling the health directly.
constexpr int FRAMES_PER_SECOND = 64;

class BossTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    engine::GameObject* bar = engine::GameObject::Create("BossHp");
    hp = bar->AddComponent<engine::Image>();
    // The bar must be in the level before the spawn, since Spawn runs the boss's first frame and
    // the starting health is reported to this image.
    rig->level->bossHp = hp;
    boss = dynamic_cast<game::Boss*>(Spawn("BossDragon", {10, 1.3f, 0}));
    ASSERT_NE(boss, nullptr);
  }

  // Waits `seconds` of frames.
  static void Wait(float seconds) {
    // Rounded to whole frames: 0.9 s is 57.6 and becomes 58, 0.7 s is 44.8 and becomes 45.
    LevelRig::Step(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
  }

  game::AIActionBossShoot* ArcAction() {
    // Each call enters the state anew and so starts a new volley session. The result is null if
    // the state's first action is of another type.
    boss->brain->TransitionToState("Arc");
    return dynamic_cast<game::AIActionBossShoot*>(boss->brain->CurrentState()->Actions[0].get());
  }

  static int ArcBullets() {
    int n = 0;
    // Inactive bullets are counted too, so one that has already been spent still shows that a
    // volley was fired.
    for (game::Bullete* b : engine::FindObjectsOfType<game::Bullete>(true)) n += b->straight ? 0 : 1;
    return n;
  }
  int StraightBullets() const { return boss->attack->mainWeapon[0]->childCount(); }

  engine::Image* hp = nullptr;
  game::Boss* boss = nullptr;
};

TEST_F(BossTest, ReportsFullHealthAtStartAFractionPerHitAndZeroOnTheKillingOne) {
  EXPECT_FLOAT_EQ(hp->fillAmount(), 1);
  boss->health->OnDamaged();
  EXPECT_NEAR(hp->fillAmount(), 2.0f / 3, 1e-6f);
  boss->health->OnDamaged();
  // Two more hits take the three hit points from 2 to 0.
  boss->health->OnDamaged();
  EXPECT_FLOAT_EQ(hp->fillAmount(), 0);
  EXPECT_TRUE(boss->IsDead());
}

TEST_F(BossTest, ABossWithoutHitPointsReportsZeroNotNaN) {
  // With no hit points the fraction would be 0 / 0, which is NaN in floating point; the bar has to
  // come out as 0.
  boss->health->maxHp = 0;
  boss->health->Init(boss);
  boss->OnHit();
  EXPECT_FALSE(std::isnan(hp->fillAmount()));
  EXPECT_FLOAT_EQ(hp->fillAmount(), 0);
}

TEST_F(BossTest, OnlyAStunLetsStompsAndBulletsThroughAndItsEndClosesThemAgain) {
  engine::GameObject* bullet = level_test::MakeBox("Bullet", {10, 2}, {0.2f, 0.2f}, "Bullet");
  auto stomp = [this] {
    PlacePlayer({10, Top(boss) + 0.5f, 0}, {0, -3});
    boss->health->TriggerEnter(PlayerCollider());
  };
  stomp();
  boss->health->TriggerEnter(bullet->GetComponent<engine::Collider2D>());
  EXPECT_EQ(boss->health->CurrentHP(), 3);

  boss->brain->TransitionToState("Stun");
  const int character = engine::LayerMask::NameToLayer("Character");
  const int bulletLayer = engine::LayerMask::NameToLayer("Bullet");
  EXPECT_TRUE(boss->health->layerCauseDamage.Contains(character));
  // The two masks must stay apart: a bullet layer that is also in layerCauseDamage does no bullet
  // damage.
  EXPECT_FALSE(boss->health->layerCauseDamage.Contains(bulletLayer));
  EXPECT_TRUE(boss->health->bulletLayer.Contains(bulletLayer));
  EXPECT_TRUE(boss->move->stunEffect->activeSelf());
  stomp();
  EXPECT_EQ(boss->health->CurrentHP(), 2);
  boss->health->TriggerEnter(bullet->GetComponent<engine::Collider2D>());
  EXPECT_EQ(boss->health->CurrentHP(), 1);

  boss->brain->TransitionToState("Roll");
  EXPECT_EQ(boss->health->layerCauseDamage.value, 0);
  EXPECT_EQ(boss->health->bulletLayer.value, 0);
  EXPECT_FALSE(boss->move->stunEffect->activeSelf());
}

TEST_F(BossTest, ThreeArcVolleysAtTheFirstThreeTargetsAndTheFinishDecisionStaysFalse) {
  game::AIActionBossShoot* arcs = ArcAction();
  ASSERT_NE(arcs, nullptr);
  ASSERT_EQ(arcs->shootTotal, 3);
  game::AIDecisionBossFinishShoot finished;
  Wait(0.9f);
  EXPECT_EQ(boss->attack->ShootTime, 0);
  // 58 + 13 = 71 frames since entry, just past the first second, so exactly one volley is out.
  Wait(0.2f);
  EXPECT_EQ(boss->attack->ShootTime, 1);
  EXPECT_EQ(boss->attack->aimTargetTransform, boss->attack->specialBulletTarget[0]);
  Wait(3);
  EXPECT_EQ(boss->attack->ShootTime, 3);
  EXPECT_EQ(boss->attack->aimTargetTransform, boss->attack->specialBulletTarget[2]);
  // Three volleys are this boss's whole session, but the decision asks for more than five.
  EXPECT_FALSE(finished.Decide(boss->brain.get()));
  EXPECT_GT(ArcBullets(), 0);
}

TEST_F(BossTest, LeavingDuringTheFirstSecondFiresNoVolleyAndReenteringRunsOnlyOne) {
  ArcAction();
  Wait(0.5f);
  boss->brain->TransitionToState("Wait");
  Wait(1);
  EXPECT_EQ(boss->attack->ShootTime, 0);
  EXPECT_EQ(ArcBullets(), 0);

  // Out and back in quickly: the first entry's routine must not go on beside the second's.
  ArcAction();
  Wait(0.5f);
  boss->brain->TransitionToState("Wait");
  ArcAction();
  // 45 frames into the second entry. Had the first routine survived, it would be at 32 + 45 = 77
  // frames and would have fired by now.
  Wait(0.7f);
  EXPECT_EQ(boss->attack->ShootTime, 0);
  Wait(0.4f);
  EXPECT_EQ(boss->attack->ShootTime, 1);
}

TEST_F(BossTest, FewerTargetPointsThanShotsStopTheVolleysWithALogLine) {
  // Points 0 and 1 remain, so the third shot asks for index 2, the number in the log line.
  boss->attack->specialBulletTarget.resize(2);
  engine::LogCapture log;
  ArcAction();
  Wait(3);
  EXPECT_EQ(boss->attack->ShootTime, 2);
  EXPECT_EQ(log.Count("no target point 2 of 3; the volleys stop"), 1);
}

TEST_F(BossTest, ADoubleShotLeftEarlyStillFiresTwiceButADeadBossFiresNoMore) {
  boss->brain->TransitionToState("Shoot");
  Wait(0.5f);
  boss->brain->TransitionToState("Wait");
  // Now 1.2 s after entry, just past the first bullets at 0.7 + 0.4 = 1.1 s.
  Wait(0.7f);  // the first shot at 0.7 s, its wind-up of 0.4 s, two bullets
  EXPECT_GE(StraightBullets(), 1);
  Wait(1.5f);  // the second shot 0.9 s after the first
  EXPECT_EQ(StraightBullets(), 4);

  game::Boss* second = dynamic_cast<game::Boss*>(Spawn("BossDragon", {30, 1.3f, 0}));
  second->brain->TransitionToState("Shoot");
  Wait(0.3f);
  // Death at 0.3 s comes before the first shot is due, so nothing may appear under the weapon.
  second->health->Die();
  Wait(3);
  EXPECT_EQ(second->attack->mainWeapon[0]->childCount(), 0);
}

// The cactus stands on the floor; the player's bullets fly at the height of its body, well below the
// stomp zone on its head.
class CactusTest : public EnemyTest {
 protected:
  // A player bullet launched at the cactus from its left; whether it hit something.
  static bool Fire() {
    engine::SceneLoader::Build({{"objects", {{{"prefab", "PlayerBullet"}}}}}, "bullet");
    game::CharacterBullet* bullet = nullptr;
    for (game::CharacterBullet* b : engine::FindObjectsOfType<game::CharacterBullet>(true))
      if (!b->gameObject()->activeSelf()) bullet = b;
    if (bullet == nullptr) return false;
    bullet->Spawn({5, 1.0f, 0}, game::FacingDirection::Right, {});
    LevelRig::Step(40);
    return bullet->hit();
  }
};

TEST_F(CactusTest, AStunnedCactusIsHurtByABulletAtBodyHeightAndShrugsItOffOtherwise) {
  auto* boss = dynamic_cast<game::Boss*>(Spawn("BossCactus", {10, 1.6f, 0}));
  ASSERT_NE(boss, nullptr);
  // The bullet is spent on the body even when it does no harm, so a hit and a loss of health are
  // checked apart.
  EXPECT_TRUE(Fire());
  EXPECT_EQ(boss->health->CurrentHP(), 3);

  boss->brain->TransitionToState("Stun");
  EXPECT_TRUE(Fire());
  EXPECT_EQ(boss->health->CurrentHP(), 2);
}

}  // namespace
}  // namespace enemies_test
