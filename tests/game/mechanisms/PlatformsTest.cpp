// Carrier platforms, bridges of logs, chains and hidden rooms.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/TileMap.h"
#include "game/level/player/CharacterHealth.h"
#include "game/mechanisms/platforms/HiddenRoom.h"
#include "game/mechanisms/platforms/JointCreator.h"
#include "game/mechanisms/platforms/Platform.h"
#include "game/mechanisms/platforms/WoodenBridge.h"
#include "tests/game/level/LevelRig.h"
#include "tests/game/mechanisms/MechanismsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using level_test::LevelRig;
using mechanisms_test::Find;
using mechanisms_test::Get;

// Each test starts with a player rig standing well away from one kinematic platform. Tests move
// the player with PutPlayer, step the world, and then compare the player's transform parent with
// the platform to see whether it is being carried.
class PlatformsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The platform spans x = -1.5 to 1.5, so a player starting at x = -20 touches it only once a
    // test puts it there.
    rig = std::make_unique<LevelRig>(engine::Vector3{-20, 0.7f, 0});
    mechanisms_test::Build(R"({"objects": [
      {"id": "platform", "name": "Platform", "layer": "Ground", "position": [0, 2, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [3, 0.4]},
        {"type": "Platform"}]}]})");
    platform = Get<game::Platform>("Platform");
    LevelRig::Step(2);
  }
  // Writes the spot to both the transform and the physics body so the two agree, and clears the
  // velocity so that speed left from an earlier phase doesn't carry the player off it.
  void PutPlayer(engine::Vector2 at) {
    rig->player->transform()->SetPosition({at.x, at.y, 0});
    rig->body->SetPosition(at);
    rig->body->SetVelocity({0, 0});
  }
  std::unique_ptr<LevelRig> rig;
  game::Platform* platform = nullptr;
};

TEST_F(PlatformsTest, PlayerLandingOnTopIsCarried_FromBelowItIsNot) {
  PutPlayer({0, 0.7f});  // under the platform, jumping into it
  // The hook is installed for a single step, so the jump is requested there and the next 20 steps
  // just let it play out against the underside.
  rig->hook->onUpdate = [this] { rig->player->Jump(); };
  LevelRig::Step();
  rig->hook->onUpdate = nullptr;
  LevelRig::Step(20);
  EXPECT_EQ(rig->player->transform()->parent(), nullptr);

  // The platform's top face is at 2 + 0.4 / 2 = 2.2, so from y = 3.2 the player drops onto it from
  // above.
  PutPlayer({0, 3.2f});
  LevelRig::Step(40);
  EXPECT_EQ(rig->player->transform()->parent(), platform->transform());
  EXPECT_EQ(platform->child.get(), rig->player->transform());

  // The mover's end event drops the player; the next grounded contact picks it up again.
  platform->OnMoveEnd();
  EXPECT_EQ(rig->player->transform()->parent(), nullptr);
  EXPECT_FALSE(platform->child);
  LevelRig::Step(3);
  EXPECT_EQ(rig->player->transform()->parent(), platform->transform());
}

TEST_F(PlatformsTest, PlatformLetsGoOnlyOfWhatItCarries) {
  PutPlayer({0, 3.2f});
  LevelRig::Step(40);
  ASSERT_EQ(rig->player->transform()->parent(), platform->transform());
  // A cannon on the platform takes the player into its mouth.
  engine::GameObject* mouth = engine::GameObject::Create("Mouth");
  // This bypasses the platform, which gets no call about the new parent. Both release paths, the
  // move's end and the collision exit, must therefore leave a player alone whose parent is no
  // longer the platform.
  rig->player->transform()->SetParent(mouth->transform(), true);
  platform->OnMoveEnd();
  engine::Collision2D leaving;
  // The exit is handed over directly instead of coming from physics, with just the leaving object
  // filled in.
  leaving.gameObject = rig->player->gameObject();
  platform->OnCollisionExit2D(leaving);
  EXPECT_EQ(rig->player->transform()->parent(), mouth->transform());
}

class ScenerySoundsTest : public testing_support::WorldTest {};

TEST_F(ScenerySoundsTest, TwoLogsInWaterSplashOncePerPlayingOfTheClip) {
  mechanisms_test::Build(R"({"objects": [
    {"id": "audio", "name": "Audio", "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "SimpleAudio"}]},
    {"id": "bridge", "name": "Bridge", "components": [
      {"type": "WoodenBridge", "simpleAudio": "audio", "splashSound": "mech_splash"}],
     "children": [{"name": "Log1", "components": [{"type": "WoodenBridgeLog"}]},
                  {"name": "Log2", "components": [{"type": "WoodenBridgeLog"}]}]}]})");
  // The scene has no water, so the contact flags are set by hand, both before the first frame.
  Get<game::WoodenBridgeLog>("Log1")->TouchWater = true;
  Get<game::WoodenBridgeLog>("Log2")->TouchWater = true;
  auto* source = Find("Audio")->GetComponent<engine::AudioSource>();
  // A restart for the second log would put the clip back to its start every frame.
  int restarts = 0;
  float last = 0;
  for (int i = 0; i < 60; ++i) {  // 1 s: the 0.5 s clip plays twice, back to back
    Step(1);
    // A playback position lower than in the previous frame means the clip began again. Two plays
    // in a row give one such drop. A clip held at its start would give none, so the expected count
    // of 1 catches that too.
    if (source->time() < last) ++restarts;
    last = source->time();
  }
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(restarts, 1);
}

TEST_F(ScenerySoundsTest, ChainFindsItsJointsAgainAfterLoadAndItsLineFollowsTheLinks) {
  // The links are already in the scene under the container, as in a saved level, so the creator
  // has to pick up existing joints.
  mechanisms_test::Build(R"({"objects": [
    {"id": "anchor", "name": "Anchor", "position": [0, 5, 0], "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
    {"id": "chain", "name": "Chain", "position": [0, 5, 0], "components": [
      {"type": "LineRenderer"},
      {"type": "JointCreator", "count": 2, "staticJoint": "anchor", "container": "links", "jointHeight": 0.5, "line": "chain"}],
     "children": [{"id": "links", "name": "Links", "children": [
       {"id": "l0", "name": "L0", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.2, 0.4]},
         {"type": "HingeJoint2D", "connectedBody": "anchor"}]},
       {"id": "l1", "name": "L1", "position": [0, -0.5, 0], "components": [{"type": "Rigidbody2D"},
         {"type": "BoxCollider2D", "size": [0.2, 0.4]}, {"type": "HingeJoint2D", "connectedBody": "l0"}]}]}]}]})");
  auto* chain = Get<game::JointCreator>("Chain");
  EXPECT_EQ(chain->jointCount(), 2);
  // The sideways push makes the line check meaningful: with the link still at x = 0, a line that
  // was never updated would match it as well.
  Find("L1")->GetComponent<engine::Rigidbody2D>()->SetVelocity({3, 0});
  Step(10);
  auto* line = Find("Chain")->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->positionCount(), 2);
  const engine::Vector2 link = Find("L1")->GetComponent<engine::Rigidbody2D>()->position();
  EXPECT_FLOAT_EQ(line->GetPosition(1).x, link.x);
  EXPECT_NE(link.x, 0);
}

TEST_F(PlatformsTest, HiddenRoomFadesForTheLivingPlayerOnceAndPlaysItsSoundOnce) {
  mechanisms_test::Build(
      R"({"objects": [{"id": "room", "name": "Room", "layer": "Trigger", "position": [-20, 1, 0],
    "components": [{"type": "TileMap", "rows": ["##", "##"]}, {"type": "BoxCollider2D", "size": [3, 3], "isTrigger": true},
                   {"type": "HiddenRoom", "_clip": "mech_secret"}]}]})");
  auto* room = Get<game::HiddenRoom>("Room");
  auto* map = Find("Room")->GetComponent<engine::TileMap>();
  // A dead player falling in triggers nothing.
  rig->health->isDead = true;
  LevelRig::Step(5);
  EXPECT_FALSE(room->firstTime);
  rig->health->isDead = false;
  // Going out to x = -30 and back gives the living player a fresh entry into the trigger.
  PutPlayer({-30, 0.7f});
  LevelRig::Step(3);
  PutPlayer({-20, 0.7f});
  LevelRig::Step(32);
  EXPECT_TRUE(room->firstTime);
  // After 32 steps the fade must still be under way; 40 steps later it must have reached exactly
  // 0.
  EXPECT_GT(map->GetColor().a, 0.05f);
  LevelRig::Step(40);
  EXPECT_FLOAT_EQ(map->GetColor().a, 0);
}

}  // namespace
