// Animation by role on the player's skeleton, and which role the motor picks.

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "game/level/player/CharacterAnimation.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using game::CharacterAnimation;
using level_test::LevelRig;

// Puts CharacterAnimation on a bare skeleton, with no player or motor, and calls its Play methods
// directly. A returned track entry means the request was accepted, null that it was refused. Track
// 0 carries the body animation, whose name is kept in currentAnimationName, and track 1 carries
// overlays. The last test leaves this fixture and builds a whole LevelRig, so there the motor
// chooses the roles and only the resulting name is read.
class CharacterAnimationTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Skeleton");
    skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonData = engine::Assets::Get<engine::SkeletonData>("player");
    anim = go->AddComponent<CharacterAnimation>();
    anim->skeletonAnimation = skeleton;
    anim->win = "win";
    anim->die = "die";
    anim->attack = "shoot";
    anim->getHit = "hit";
    anim->run = "run";
    anim->jumpUpAnimations = {"jump", "jump_spin"};
    anim->fallAnimations = {"fall", "fall_flap"};
    // Order matters: PlayIdle uses the first entry, the only idle that lets a shot animate, and
    // PlayIdleRelax uses the second.
    anim->idleAnimations = {"idle", "idle_relax"};
  }
  engine::TrackEntry* Current(int track = 0) { return skeleton->animationState().GetCurrent(track); }

  engine::SkeletonAnimation* skeleton = nullptr;
  CharacterAnimation* anim = nullptr;
};

TEST_F(CharacterAnimationTest, LoopingBodyAnimationIsNeverRestarted) {
  engine::TrackEntry* first = anim->PlayRun(true, 0);
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_EQ(anim->PlayRun(true, 0), nullptr);
  }
  EXPECT_EQ(Current(), first);
  // Ten steps of 1/64 s are about 0.16 s, so the track kept advancing through the refused calls.
  EXPECT_GT(first->trackTime(), 0.1f);
  EXPECT_FLOAT_EQ(skeleton->timeScale, CharacterAnimation::RUN_TIME_SCALE);

  // Another body animation has to come between, otherwise the next PlayRun would be refused as a
  // repeat. Idle also puts the run's time scale back to 1.
  ASSERT_NE(anim->PlayIdle(true, 0), nullptr);
  EXPECT_FLOAT_EQ(skeleton->timeScale, 1);
  engine::TrackEntry* again = anim->PlayRun(true, 0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->trackTime(), 0);
}

TEST_F(CharacterAnimationTest, OnceAnimationRestartsAndRefusedRequestNeverCallsBack) {
  ASSERT_NE(anim->PlayDie(false, 0), nullptr);
  // Moves the track off zero, so the zero read below can only come from a restart.
  Step(10);
  engine::TrackEntry* restarted = anim->PlayDie(false, 0);
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(restarted->trackTime(), 0);

  int accepted = 0;
  int refused = 0;
  ASSERT_NE(anim->PlayWin(true, 0, [&] { ++accepted; }), nullptr);
  EXPECT_EQ(anim->PlayWin(true, 0, [&] { ++refused; }), nullptr);
  // 160 / 64 = 2.5 s. The loops end at 1.2 s and 2.4 s and the next would end at 3.6 s, hence
  // exactly two callbacks.
  Step(160);  // more than two loops of the 1.2 s win pose
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(refused, 0);
}

TEST_F(CharacterAnimationTest, ShootOnlyOverTheFirstIdle) {
  anim->PlayIdleRelax(true, 0);
  EXPECT_EQ(anim->PlayShoot(false, 0), nullptr);
  EXPECT_EQ(anim->currentAnimationName, "idle_relax");
  anim->PlayIdle(true, 0);
  ASSERT_NE(anim->PlayShoot(false, 0), nullptr);
  EXPECT_EQ(anim->currentAnimationName, "shoot");
}

TEST_F(CharacterAnimationTest, JumpAndFallPickFromTheirLists) {
  std::set<std::string> jumps;
  std::set<std::string> falls;
  // Jump and fall alternate, so no request meets its own role still playing. Forty draws from each
  // list make it practically certain that both names turn up.
  for (int i = 0; i < 40; ++i) {
    anim->PlayJumpUp(true);
    jumps.insert(anim->currentAnimationName);
    anim->PlayFall(true);
    falls.insert(anim->currentAnimationName);
  }
  EXPECT_EQ(jumps, (std::set<std::string>{"jump", "jump_spin"}));
  EXPECT_EQ(falls, (std::set<std::string>{"fall", "fall_flap"}));
}

TEST_F(CharacterAnimationTest, ClearTrackMixesOutThenCallsBack) {
  int cleared = 0;
  anim->ClearTrack(1, [&] { ++cleared; });
  EXPECT_EQ(cleared, 1);  // nothing on the track: at once

  anim->PlayIdle(true, 0);
  anim->PlayHurt(true, 1);
  EXPECT_EQ(anim->currentAnimationName, "idle");  // the overlay does not touch the body's name
  // With an animation on the track the callback has to wait for the mix-out, so the count is still
  // 1 right after the call.
  anim->ClearTrack(1, [&] { ++cleared; });
  EXPECT_EQ(cleared, 1);
  Step(30);
  EXPECT_EQ(cleared, 2);
  EXPECT_EQ(Current(1), nullptr);
  // Clearing the overlay leaves the body track playing.
  EXPECT_NE(Current(0), nullptr);
}

TEST_F(CharacterAnimationTest, SkinSwapLandsAfter100msWithTheSkinsSkeletonAndEmptyTracks) {
  // As on the player: the skeleton names a looping starting animation.
  skeleton->animationName = "idle";
  // With a starting animation named, a swap could start it by itself. The empty track 0 checked
  // below shows that it does not.
  skeleton->loop = true;
  ASSERT_NE(anim->PlayRun(true, 0), nullptr);
  auto nova = engine::Assets::Get<engine::SkeletonData>("nova");
  // The skin's skeleton data is what counts, not its name.
  engine::RunTask(anim, anim->SetSkin(game::SkinInfo(nova, "pip")));
  // 5 / 64 s is 78 ms, still short of the 100 ms delay. Two more frames make 109 ms.
  Step(5);
  EXPECT_NE(skeleton->skeletonData, nova);
  Step(2);
  EXPECT_EQ(skeleton->skeletonData, nova);
  EXPECT_EQ(Current(0), nullptr);
  EXPECT_EQ(Current(1), nullptr);
  EXPECT_EQ(anim->currentAnimationName, "run");
  // The stale name does not refuse the replay.
  EXPECT_NE(anim->PlayRun(true, 0), nullptr);
}

TEST(CharacterAnimationChoice, MotorPicksIdleRunJumpFallAndRelax) {
  // Declared before the rig, so the world exists when the rig builds its objects and is destroyed
  // after it.
  engine::World world;
  LevelRig rig;
  LevelRig::Step(4);
  EXPECT_EQ(rig.animation->currentAnimationName, "idle");

  rig.player->MoveRight(false);
  LevelRig::Step(3);
  EXPECT_EQ(rig.animation->currentAnimationName, "run");
  // The argument tells whether the button is released: false presses, true lets go.
  rig.player->MoveRight(true);

  rig.player->Jump();
  // Read without a step in between, because the jump animation starts inside the Jump call.
  EXPECT_TRUE(rig.animation->currentAnimationName == "jump" ||
              rig.animation->currentAnimationName == "jump_spin");
  // A take-off at about 17.2 units/s under three times gravity (29.4) peaks after 0.58 s, or 37
  // frames, so frame 40 is already falling.
  LevelRig::Step(40);  // past the top of the jump
  EXPECT_TRUE(rig.animation->currentAnimationName == "fall" ||
              rig.animation->currentAnimationName == "fall_flap");
  EXPECT_EQ(rig.movement->moveState, game::MoveState::Falling);

  LevelRig::Step(60);
  EXPECT_EQ(rig.animation->currentAnimationName, "idle");
  // maxTimeIdleRelax 5 s of standing, then the relax idle.
  LevelRig::Step(64 * 5 + 2);
  EXPECT_EQ(rig.animation->currentAnimationName, "idle_relax");
}

}  // namespace
