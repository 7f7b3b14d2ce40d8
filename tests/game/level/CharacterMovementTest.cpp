// The player's motor on a flat ground, frame by frame at 1/64 s. Frame k of a case is the k-th
// frame after the set-up frames; "pressed in frame k" means the call happens in that frame's update
// pass before the motor runs, as the level's relays do.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/SimpleAudio.h"
#include "game/mechanisms/Box.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using game::MoveDirection;
using game::MoveState;
using level_test::DT;
using level_test::LevelRig;

constexpr float JUMP_SPEED_AT_SCALE_3 = 17.155f;  // sqrt(2 * 5 * 9.81 * 3)

class CharacterMovementTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rig = std::make_unique<LevelRig>();
    LevelRig::Step(4);  // the player settles on the ground
  }

  // Runs one frame with `action` called in its update pass before the player.
  void FrameWith(const std::function<void()>& action) {
    rig->hook->onUpdate = action;
    LevelRig::Step();
    rig->hook->onUpdate = nullptr;
  }

  std::unique_ptr<LevelRig> rig;
};

TEST_F(CharacterMovementTest, StandingStartRegistersNoLanding_AirStartLandsWithDust) {
  EXPECT_TRUE(rig->movement->Grounded());
  EXPECT_EQ(rig->movement->jumpCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("DustPuff"), nullptr);

  rig->player->transform()->SetPosition({0, 3, 0});
  LevelRig::Step(64);
  EXPECT_TRUE(rig->movement->Grounded());
  EXPECT_NE(engine::GameObject::Find("DustPuff"), nullptr);
  EXPECT_FLOAT_EQ(rig->body->gravityScale(), rig->movement->normalGravityScale);
}

// Walking off a ledge: the ground is taken away, then the jump is pressed after `airborne` frames.
struct CoyoteCase {
  int airborneFrames;
  bool jumps;
};
void PrintTo(const CoyoteCase& c, std::ostream* os) {
  *os << c.airborneFrames << " airborne frames, " << (c.jumps ? "jumps" : "no jump");
}

class CoyoteWindowTest : public CharacterMovementTest, public ::testing::WithParamInterface<CoyoteCase> {};

TEST_P(CoyoteWindowTest, GroundJumpOnlyInsideTheWindow) {
  const CoyoteCase c = GetParam();
  rig->ground->SetActive(false);
  LevelRig::Step(c.airborneFrames);
  ASSERT_FALSE(rig->movement->Grounded());
  FrameWith([&] { rig->player->Jump(); });
  EXPECT_EQ(rig->movement->jumping(), c.jumps);
  if (c.jumps) {
    EXPECT_NEAR(rig->velocity().y, JUMP_SPEED_AT_SCALE_3, 1e-3);
    EXPECT_EQ(rig->movement->moveState, MoveState::Jumping);
  } else {
    EXPECT_LT(rig->velocity().y, 0);
    EXPECT_EQ(rig->movement->moveState, MoveState::Falling);
  }
}

// jumpCoyoteTime 0.3 s: 0.3 - 19/64 > 0 still allows it, 0.3 - 20/64 < 0 does not.
INSTANTIATE_TEST_SUITE_P(Frames, CoyoteWindowTest,
                         ::testing::Values(CoyoteCase{1, true}, CoyoteCase{19, true}, CoyoteCase{20, false},
                                           CoyoteCase{40, false}));

TEST_F(CharacterMovementTest, HeldJump_AirJumpSevenFramesLater_NoThirdJumpUntilLanding) {
  // Holding the button calls Jump in every frame.
  rig->hook->onUpdate = [&] { rig->player->Jump(); };
  std::vector<int> countByFrame;
  std::vector<float> vyByFrame;
  bool landedAgain = false;
  for (int frame = 1; frame <= 200 && !landedAgain; ++frame) {
    LevelRig::Step();
    countByFrame.push_back(rig->movement->jumpCount());
    vyByFrame.push_back(rig->velocity().y);
    if (frame > 10 && rig->movement->jumpCount() == 1 && rig->movement->Grounded()) landedAgain = true;
  }
  rig->hook->onUpdate = nullptr;

  // Frame 1: the ground jump. The air-jump delay of 0.1 s is counted down in every frame of the
  // jump, the ground-jump frame included: 0.1 - 6/64 > 0, 0.1 - 7/64 < 0, so frame 8 jumps again.
  ASSERT_GE(countByFrame.size(), 9u);
  EXPECT_EQ(countByFrame[0], 1);
  EXPECT_NEAR(vyByFrame[0], JUMP_SPEED_AT_SCALE_3, 1e-3);
  for (int f = 2; f <= 7; ++f) EXPECT_EQ(countByFrame[static_cast<size_t>(f - 1)], 1) << "frame " << f;
  EXPECT_EQ(countByFrame[7], 2);
  EXPECT_NEAR(vyByFrame[7], JUMP_SPEED_AT_SCALE_3, 1e-3);
  // The count never passes maxJumpCount; the held button jumps again from the ground after landing.
  for (int c : countByFrame) EXPECT_LE(c, 2);
  EXPECT_TRUE(landedAgain);
}

TEST_F(CharacterMovementTest, ShortHopLandingInsideTheTimerKeepsTheJump) {
  // Ground jump, then ground again while the coyote timer (0.3 s, refreshed on the take-off frames)
  // has not run out: no landing is registered, and the next press is an air jump.
  FrameWith([&] { rig->player->Jump(); });
  rig->body->SetVelocity({0, -1});  // cut the jump short: back on the ground within a few frames
  rig->body->SetGravityScale(3);
  LevelRig::Step(8);
  ASSERT_TRUE(rig->movement->Grounded());
  EXPECT_TRUE(rig->movement->jumping());
  EXPECT_EQ(rig->movement->jumpCount(), 1);
  EXPECT_FLOAT_EQ(rig->body->gravityScale(), rig->movement->jumpGravityScale);
  FrameWith([&] { rig->player->Jump(); });
  EXPECT_EQ(rig->movement->jumpCount(), 2);
}

// The ray starts 0.1 below the collider's box: 1.7 above the ground here, reaching it within 3 units.
TEST_F(CharacterMovementTest, ShadowSitsOnTheGroundBelowAndHidesOutOfRange) {
  engine::Transform* shadow = rig->movement->shadow.get();
  ASSERT_NE(shadow, nullptr);
  rig->player->transform()->SetPosition({0, 2.5f, 0});
  LevelRig::Step();
  EXPECT_TRUE(shadow->gameObject()->activeSelf());
  EXPECT_NEAR(shadow->position().y, 0.1f, 1e-4);

  rig->player->transform()->SetPosition({0, 6, 0});
  LevelRig::Step();
  EXPECT_FALSE(shadow->gameObject()->activeSelf());
}

TEST_F(CharacterMovementTest, RunLoopAndDustOnTheGround_LoopStopsInTheAir) {
  rig->player->MoveRight(false);
  LevelRig::Step(10);
  const engine::AudioSource* source = rig->movement->audio->source();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  EXPECT_NE(engine::GameObject::Find("RunDust"), nullptr);
  rig->player->Jump();
  LevelRig::Step(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(CharacterMovementTest, FallSpeedIsCappedAtFifteen_RiseIsNot) {
  rig->ground->SetActive(false);
  float lowest = 0;
  for (int i = 0; i < 200; ++i) {
    LevelRig::Step();
    lowest = std::min(lowest, rig->velocity().y);
  }
  EXPECT_FLOAT_EQ(lowest, -game::CharacterMovement::TERMINAL_FALL_SPEED);
  EXPECT_FLOAT_EQ(rig->velocity().y, -15.0f);

  rig->player->SetForceInstant({0, 40}, false);
  LevelRig::Step();
  EXPECT_GT(rig->velocity().y, 30);
}

TEST_F(CharacterMovementTest, BrakesForDeccelTimeThenSlidesAndIdles) {
  rig->movement->deceleration = 8;  // gentle, so the braking window ends before the body stops
  rig->player->MoveRight(false);
  LevelRig::Step(30);
  const float top = rig->velocity().x;
  ASSERT_GE(top, rig->movement->maxSpeed);
  EXPECT_EQ(rig->movement->moveState, MoveState::Running);

  rig->player->MoveRight(true);
  // deccelTime 0.25 s = 16 frames: frames 1..15 brake by 8/64 each, frame 16 finds the time spent.
  for (int f = 1; f <= 15; ++f) {
    LevelRig::Step();
    EXPECT_NEAR(rig->velocity().x, top - 0.125f * static_cast<float>(f), 1e-3) << "frame " << f;
    EXPECT_EQ(rig->movement->moveState, MoveState::Running) << "frame " << f;
  }
  LevelRig::Step();
  const float sliding = rig->velocity().x;
  EXPECT_NEAR(sliding, top - 0.125f * 15, 1e-3);
  EXPECT_EQ(rig->movement->moveState, MoveState::Idle);
  LevelRig::Step(10);
  EXPECT_NEAR(rig->velocity().x, sliding, 1e-3);  // left to the physics: no friction, no braking
}

TEST_F(CharacterMovementTest, ExactlyStoppedBodyIdlesAtOnce) {
  rig->player->MoveRight(false);
  LevelRig::Step(3);
  rig->player->MoveRight(true);
  rig->body->SetVelocity({0, 0});
  LevelRig::Step();
  EXPECT_EQ(rig->movement->moveState, MoveState::Idle);
}

TEST_F(CharacterMovementTest, AccelerationHasNoClampAndAFasterBodyIsNotSlowed) {
  rig->player->MoveRight(false);
  LevelRig::Step(40);
  // 40/64 per frame from 0: the last step starts below 7 and ends above it.
  EXPECT_NEAR(rig->velocity().x, 7.5f, 1e-3);
  rig->body->SetVelocity({12, 0});
  LevelRig::Step();
  EXPECT_NEAR(rig->velocity().x, 12, 1e-3);
}

TEST_F(CharacterMovementTest, WallAheadStopsTheRunAndReleasesTheOtherWay) {
  level_test::MakeBox("Wall", {3, 2}, {1, 4}, "Ground");
  rig->player->MoveRight(false);
  LevelRig::Step(90);
  EXPECT_FLOAT_EQ(rig->velocity().x, 0);
  EXPECT_LT(rig->x(), 2.5f - 0.4f + 0.001f);
  EXPECT_GT(rig->x(), 2.5f - 0.4f - 0.06f);

  rig->player->MoveLeft(false);
  LevelRig::Step(10);
  EXPECT_LT(rig->velocity().x, -1);
}

TEST_F(CharacterMovementTest, SteeringLockAfterSpecialForce) {
  rig->player->SetForce({-3, 4}, true);
  EXPECT_EQ(rig->movement->moveState, MoveState::EffectByForce);
  EXPECT_NEAR(rig->velocity().x, -3, 1e-4);
  rig->player->MoveLeft(false);
  // effectByForceTime 0.5 s = 32 frames; the lock ends in frame 32 and steering acts from frame 33.
  for (int f = 1; f <= 32; ++f) {
    LevelRig::Step();
    EXPECT_EQ(rig->movement->facingDirection, game::FacingDirection::Right) << "frame " << f;
    EXPECT_NEAR(rig->velocity().x, -3, 1e-3) << "frame " << f;
    EXPECT_EQ(rig->movement->moveDirection, MoveDirection::Left);
  }
  EXPECT_FALSE(rig->movement->effectByForce());
  LevelRig::Step();
  EXPECT_EQ(rig->movement->facingDirection, game::FacingDirection::Left);
  EXPECT_NEAR(rig->velocity().x, -3 - 40.0f / 64, 1e-3);
}

TEST_F(CharacterMovementTest, ForceIgnoredWhileAlreadyThrown) {
  rig->player->SetForce({0, 5}, false);
  rig->player->SetForce({-6, 2}, true);
  EXPECT_NEAR(rig->velocity().x, 0, 1e-4);
  EXPECT_NEAR(rig->velocity().y, 5, 1e-4);
  EXPECT_FALSE(rig->movement->effectByForce());
}

TEST_F(CharacterMovementTest, BoxAheadIsDrivenAtMaxSpeedThirdTimesMassRatio_PlayerCapHalved) {
  engine::GameObject* crate = level_test::MakeBox("Crate", {1.5f, 0.5f}, {1, 1}, "Ground", true, 2);
  crate->AddComponent<game::Box>();
  auto* crateBody = crate->GetComponent<engine::Rigidbody2D>();
  LevelRig::Step(4);
  rig->player->MoveRight(false);
  LevelRig::Step();
  EXPECT_TRUE(rig->movement->isCollidingBox());
  // maxSpeed 7 x direction / 3 x box mass 2 / player mass 1: two thirds of maxSpeed, no vertical speed.
  EXPECT_NEAR(crateBody->velocity().x, 7.0f * 2 / 3, 1e-4);
  EXPECT_FLOAT_EQ(crateBody->velocity().y, 0);
  for (int i = 0; i < 6 && rig->movement->isCollidingBox(); ++i) {
    LevelRig::Step();
    EXPECT_LT(rig->velocity().x, 3.5f + 40.0f / 64 + 1e-4);
  }
}

TEST_F(CharacterMovementTest, BoxDroppedAheadOfARunOverOpenGroundIsMetAtOnce) {
  rig->player->MoveRight(false);
  LevelRig::Step(4);
  ASSERT_FALSE(rig->movement->isCollidingBox());
  // Just ahead, in the frame after a run that found the way clear.
  const engine::Vector3 at = rig->movement->transform()->position();
  engine::GameObject* crate = level_test::MakeBox("Crate", {at.x + 1.2f, 0.5f}, {1, 1}, "Ground", true, 2);
  crate->AddComponent<game::Box>();
  LevelRig::Step();
  EXPECT_TRUE(rig->movement->isCollidingBox());
}

TEST_F(CharacterMovementTest, SpeedBoostDoublesTheInitialCapAndRestoresIt) {
  ASSERT_FLOAT_EQ(rig->movement->normalSpeed(), 7);
  rig->movement->maxSpeed = 10;  // changed in between: the boost still works from the captured value
  rig->player->ActiveBoostSpeed(true);
  EXPECT_FLOAT_EQ(rig->movement->maxSpeed, 14);
  rig->player->ActiveBoostSpeed(false);
  EXPECT_FLOAT_EQ(rig->movement->maxSpeed, 7);
}

TEST_F(CharacterMovementTest, FacadeDirection_ReleaseClearsWhateverIsHeld) {
  rig->player->MoveRight(false);
  rig->player->MoveLeft(false);
  rig->player->MoveLeft(true);
  LevelRig::Step();
  EXPECT_EQ(rig->player->touchDirection(), MoveDirection::None);
  EXPECT_EQ(rig->movement->moveDirection, MoveDirection::None);
}

TEST_F(CharacterMovementTest, NoControlClearsTheHeldDirection) {
  rig->player->MoveRight(false);
  LevelRig::Step(5);
  rig->level->State = game::GameState::Pause;
  LevelRig::Step();
  rig->level->State = game::GameState::Playing;
  LevelRig::Step(20);
  EXPECT_EQ(rig->movement->moveDirection, MoveDirection::None);
  EXPECT_EQ(rig->movement->moveState, MoveState::Idle);
}

}  // namespace
