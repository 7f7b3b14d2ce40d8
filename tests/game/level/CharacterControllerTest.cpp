// The player's facade over the motor: jump routing in a cannon, the win freeze and the revive's
// detaching, on the same flat ground as the motor's tests.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using game::MoveState;
using level_test::LevelRig;

// Calls the player's facade and then reads the motor and the body, to see what each call passed on
// or held back. Every test starts from a rig that has settled on the ground for four frames.
class CharacterControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rig = std::make_unique<LevelRig>();
    LevelRig::Step(4);
  }
  std::unique_ptr<LevelRig> rig;
};

TEST_F(CharacterControllerTest, JumpInACannonGoesToTheCannonNotTheMotor) {
  rig->player->SetOnCannon(nullptr, {1, 0}, 10, false, true);
  rig->player->Jump();
  // The player stands on the ground, so a press that reached the motor would have counted as a
  // first jump.
  EXPECT_EQ(rig->movement->jumpCount(), 0);
  EXPECT_FALSE(rig->movement->jumping());
  EXPECT_EQ(rig->movement->facingDirection, game::FacingDirection::Left);
}

TEST_F(CharacterControllerTest, WinFreezesAStandingPlayerButLeavesAThrownOneMoving) {
  struct Case {
    const char* name;
    bool thrown;
    float vxAfterWin;
  };
  for (const Case& c : {Case{"standing", false, 0}, Case{"thrown", true, -3}}) {
    // Win leaves the state at EffectByForce, in which SetForce is ignored. Without this reset the
    // second case could not be thrown.
    rig->movement->moveState = MoveState::Idle;
    rig->body->SetVelocity({2, 0});
    // The throw replaces the running speed of 2 instead of adding to it, so -3 is expected and not
    // -1.
    if (c.thrown) rig->player->SetForce({-3, 0}, false);
    rig->player->Win();
    EXPECT_EQ(rig->movement->moveState, MoveState::EffectByForce) << c.name;
    EXPECT_FALSE(rig->movement->canControl()) << c.name;
    EXPECT_NEAR(rig->velocity().x, c.vxAfterWin, 1e-4) << c.name;
    // Both cases share one rig, so the control that Win took away is given back before the next.
    rig->movement->SetCanControl(true);
  }
}

TEST_F(CharacterControllerTest, ReviveDetachesThePlayerFromAPlatform) {
  engine::GameObject* platform = engine::GameObject::Create("Platform");
  rig->player->transform()->SetParent(platform->transform());
  rig->player->Revive();
  // A player still parented here would be carried along by the platform after the revive.
  EXPECT_EQ(rig->player->transform()->parent(), nullptr);
}

}  // namespace
