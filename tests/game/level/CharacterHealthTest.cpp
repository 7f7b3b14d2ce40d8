// Hits on the player: kinds and invulnerability, knock-back, the flash, death and respawn.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Haptics.h"
#include "game/level/DamageType.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using game::DamageType;
using level_test::DT;
using level_test::LevelRig;

// The player's authored flash lasts T/2 + T/6 with T = effectByForceTime 0.5 s: 21.3 frames.
constexpr int FLASH_FRAMES = 22;

class CharacterHealthTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rig = std::make_unique<LevelRig>();
    LevelRig::Step(4);
    source = engine::GameObject::Create("Source");
    source->transform()->SetPosition({-2, 0.7f, 0});
    engine::Haptics::ClearHistory();
  }

  void Hit(DamageType type, int damage = 1) {
    rig->player->OnDamaged(type, damage, source->transform(), true);
  }

  std::unique_ptr<LevelRig> rig;
  engine::GameObject* source = nullptr;
};

TEST_F(CharacterHealthTest, StartsOneBelowMaxAndReportsToTheHud) {
  EXPECT_EQ(rig->health->maxHp, 3);
  EXPECT_EQ(rig->health->currentHp, 2);
  EXPECT_EQ(rig->level->currentHp, 2);
}

TEST_F(CharacterHealthTest, InvulnerabilityProtectsAgainstAllButWaterAndHoles) {
  struct Case {
    DamageType type;
    bool hurts;
  };
  const Case cases[] = {{DamageType::Object, false},
                        {DamageType::Water, true},
                        {DamageType::Fire, false},
                        {DamageType::Enemy, false},
                        {DamageType::Hole, true}};
  for (const Case& c : cases) {
    rig->health->currentHp = 2;
    rig->health->_inviolable = true;
    rig->movement->moveState = game::MoveState::Idle;
    Hit(c.type);
    EXPECT_EQ(rig->health->currentHp, c.hurts ? 1 : 2) << static_cast<int>(c.type);
    if (c.hurts) {
      EXPECT_EQ(rig->level->currentHp, 1) << static_cast<int>(c.type);
    }
  }
  EXPECT_EQ(engine::Haptics::History().size(), 2u);
}

TEST_F(CharacterHealthTest, HitKnocksBackAwayFromTheSourceAndFlashes) {
  Hit(DamageType::Enemy);
  EXPECT_EQ(rig->health->currentHp, 1);
  // damageForce (3, 4) as an impulse under the jump gravity, away from a source on the left.
  EXPECT_NEAR(rig->velocity().x, 3, 1e-4);
  EXPECT_NEAR(rig->velocity().y, 4, 1e-4);
  EXPECT_FLOAT_EQ(rig->body->gravityScale(), 3);
  EXPECT_TRUE(rig->health->_inviolable);
  EXPECT_FALSE(rig->attack->canShoot);
  EXPECT_EQ(engine::Haptics::History().back(), "Vibrate");

  // A second hit inside the flash is ignored, a hole still hurts.
  LevelRig::Step(5);
  Hit(DamageType::Object);
  EXPECT_EQ(rig->health->currentHp, 1);
  LevelRig::Step(FLASH_FRAMES);
  EXPECT_FALSE(rig->health->_inviolable);
  EXPECT_TRUE(rig->attack->canShoot);
  EXPECT_EQ(rig->animation->SkeletonAnimation()->animationState().GetCurrent(1), nullptr);
}

TEST_F(CharacterHealthTest, KnockBackDirectionTable) {
  struct Case {
    float sourceX;
    float expectedVx;
  };
  const Case cases[] = {{-1, 3}, {1, -3}, {0, -3}};  // straight above or below pushes left
  for (const Case& c : cases) {
    rig->health->currentHp = 3;
    rig->health->_inviolable = false;
    rig->movement->moveState = game::MoveState::Idle;
    source->transform()->SetPosition({rig->x() + c.sourceX, 5, 0});
    Hit(DamageType::Object);
    EXPECT_NEAR(rig->velocity().x, c.expectedVx, 1e-4) << c.sourceX;
  }
}

TEST_F(CharacterHealthTest, HitDuringAThrowHurtsWithoutASecondKnockBack) {
  rig->player->SetForce({0, 6}, false);
  Hit(DamageType::Object);
  EXPECT_EQ(rig->health->currentHp, 1);
  EXPECT_NEAR(rig->velocity().x, 0, 1e-4);
  EXPECT_NEAR(rig->velocity().y, 6, 1e-4);
}

TEST_F(CharacterHealthTest, KillingHitDiesHopsAndRespawnsAtTheCheckpoint) {
  int revives = 0;
  rig->level->playerRevive.Add([&] { ++revives; });
  Hit(DamageType::Enemy, 5);
  EXPECT_EQ(rig->health->currentHp, -3);
  EXPECT_TRUE(rig->health->isDead);
  EXPECT_FALSE(rig->movement->canControl());
  EXPECT_EQ(rig->animation->currentAnimationName, "die");
  EXPECT_NEAR(rig->velocity().x, 3, 1e-4);  // the killing hit still knocks back

  // The die animation (0.8 s) ends, then the hop: +2 in 0.2 s and down to -20 in 1 s, unscaled.
  LevelRig::Step(52);
  EXPECT_TRUE(rig->body->isKinematic());
  EXPECT_TRUE(rig->movement->collider()->isTrigger());
  const float hopStart = rig->y();
  LevelRig::Step(13);
  EXPECT_NEAR(rig->y(), hopStart + 2, 0.2f);
  LevelRig::Step(70);
  EXPECT_LT(rig->y(), hopStart - 15);
  EXPECT_FALSE(rig->health->icon->activeSelf());

  // No data manager: the level respawns after 1.5 s, and 1.5 s later the player is back.
  LevelRig::Step(64 * 3);
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(rig->level->countRevive, 1);
  EXPECT_NEAR(rig->x(), -5, 0.05f);
  EXPECT_EQ(rig->health->currentHp, 2);
  EXPECT_TRUE(rig->health->icon->activeSelf());
  EXPECT_FALSE(rig->body->isKinematic());
  EXPECT_FALSE(rig->movement->collider()->isTrigger());
  EXPECT_TRUE(rig->health->isDead);  // still dead during the revive flash: every hit is ignored
  Hit(DamageType::Hole);
  EXPECT_EQ(rig->health->currentHp, 2);
  LevelRig::Step(FLASH_FRAMES);
  EXPECT_FALSE(rig->health->isDead);
  EXPECT_FALSE(rig->health->_inviolable);
  EXPECT_TRUE(rig->movement->canControl());
}

TEST_F(CharacterHealthTest, DeathHopRunsOnWhilePaused) {
  Hit(DamageType::Hole, 9);
  LevelRig::Step(52);  // die animation over: the hop has begun
  engine::Time::SetTimeScale(0);
  const float start = rig->y();
  LevelRig::Step(80);
  EXPECT_LT(rig->y(), start - 15);
  EXPECT_FALSE(rig->health->icon->activeSelf());
  engine::Time::SetTimeScale(1);
}

TEST_F(CharacterHealthTest, HealCapsAtMax) {
  rig->player->Heal(5);
  EXPECT_EQ(rig->health->currentHp, 3);
}

}  // namespace
