// Bricks broken from below or by a bullet and coming back, crumbling bricks, and boxes that float
// in water and return on a respawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mechanisms/Box.h"
#include "game/mechanisms/blocks/Brick.h"
#include "game/mechanisms/blocks/BrokenBrick.h"
#include "tests/game/level/LevelRig.h"
#include "tests/game/mechanisms/MechanismsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using level_test::DT;
using level_test::LevelRig;
using mechanisms_test::Find;
using mechanisms_test::Get;

// A brick whose block spans y 3..4 above the player, with a spawner of two hidden coins.
constexpr const char* BRICK_SCENE = R"({"objects": [
  {"id": "brick", "name": "Brick", "position": [0, 3.5, 0], "components": [
    {"type": "Brick", "numberOfItem": 2, "icon": "icon", "breakDelay": 0.25, "spawnDelay": 0.5,
     "resetOnPlayerRevive": true, "layerToCollide": ["Character"], "bulletLayer": ["Bullet"],
     "breakEffect": "burst"}],
   "children": [
     {"id": "icon", "name": "BrickIcon", "layer": "Ground", "components": [
       {"type": "SpriteRenderer", "sprite": "drop_coin"}, {"type": "BoxCollider2D", "size": [1, 1]},
       {"type": "ObjectCollision", "collisionEnter2DEvent": [
         {"target": "brick", "component": "Brick", "method": "OnCharacterCollide"},
         {"target": "brick", "component": "Brick", "method": "OnBulletHit"}]}]},
     {"id": "burst", "name": "Burst", "active": false, "components": [{"type": "ParticleSystem"}]},
     {"id": "spawner", "name": "Spawner", "components": [{"type": "SpawnBouncyItem", "itemType": "Coin",
       "dropData": "DropItemData"}]}]},
  {"id": "crumble", "name": "Crumble", "position": [6, 0.5, 0], "components": [
    {"type": "BrokenBrick", "icon": "crumbleIcon", "breakDelay": 0, "layerToCollide": ["Character"]}],
   "children": [
     {"id": "crumbleIcon", "name": "CrumbleIcon", "layer": "Ground", "components": [
       {"type": "BoxCollider2D", "size": [1, 1]},
       {"type": "ObjectCollision", "collisionEnter2DEvent": [
         {"target": "crumble", "component": "BrokenBrick", "method": "OnCharacterCollide"}]}]}]}
]})";

class BlocksTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rig = std::make_unique<LevelRig>();
    mechanisms_test::Build(BRICK_SCENE);
    LevelRig::Step(4);
    brick = Get<game::Brick>("Brick");
  }
  void JumpAndWait(int frames) {
    rig->hook->onUpdate = [this] { rig->player->Jump(); };
    LevelRig::Step();
    rig->hook->onUpdate = nullptr;
    LevelRig::Step(frames);
  }
  int Coins() const {
    int shown = 0;
    for (engine::Transform* c : Find("Spawner")->transform()->children())
      shown += c->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
  std::unique_ptr<LevelRig> rig;
  game::Brick* brick = nullptr;
};

TEST_F(BlocksTest, JumpFromBelowShakesThenBreaksAndSpillsItsItems) {
  JumpAndWait(12);  // the head meets the block
  EXPECT_TRUE(brick->isShaking);
  EXPECT_FALSE(brick->broken());
  LevelRig::Step(20);  // past the 0.25 s shake
  EXPECT_TRUE(brick->broken());
  EXPECT_FALSE(brick->isShaking);
  EXPECT_TRUE(brick->breakEffect->gameObject()->activeSelf());
  EXPECT_EQ(brick->icon->transform()->localScale().x, 0);
  EXPECT_EQ(Coins(), 2);
  // A zero-scale block has no shape in the physics world.
  EXPECT_EQ(brick->collider2D->shapeCount(), 0);
}

TEST_F(BlocksTest, LandingOnTopDoesNotBreak_ASecondHitDuringTheShakeDoesNotRestartIt) {
  rig->player->transform()->SetPosition({0, 5, 0});
  LevelRig::Step(40);
  EXPECT_FALSE(brick->isShaking);
  EXPECT_FALSE(brick->broken());

  brick->StartBreaking();
  LevelRig::Step(8);
  brick->StartBreaking();
  LevelRig::Step(9);  // 17 frames of 1/64 s: past the first shake's end, not a restarted one's
  EXPECT_TRUE(brick->broken());
}

TEST_F(BlocksTest, BulletBreaksAtOnce_RespawnComesBackAndIgnoresContactsMeanwhile) {
  engine::GameObject* bullet = level_test::MakeBox("Bullet", {0, 2.6f}, {0.2f, 0.2f}, "Bullet", true);
  bullet->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  bullet->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 8});
  LevelRig::Step(10);
  EXPECT_TRUE(brick->broken());
  engine::Destroy(bullet);

  rig->level->playerRevive.Invoke();
  EXPECT_TRUE(brick->isRespawning);
  brick->StartBreaking();
  EXPECT_FALSE(brick->isShaking);
  LevelRig::Step(64 + 64 + 8);  // the 0.5 s wait and the 1 s scale-up
  EXPECT_FALSE(brick->isRespawning);
  EXPECT_FLOAT_EQ(brick->icon->transform()->localScale().x, 1);
  EXPECT_FALSE(brick->breakEffect->gameObject()->activeSelf());
  EXPECT_GT(brick->collider2D->shapeCount(), 0);
}

TEST_F(BlocksTest, CrumblingBrickBreaksWhenThePlayerStandsOnIt) {
  auto* crumble = Get<game::BrokenBrick>("Crumble");
  rig->player->transform()->SetPosition({6, 2, 0});
  LevelRig::Step(40);
  EXPECT_TRUE(crumble->broken());
}

// A bridge of five authored crumbling bricks over the ground, their tops at y = 3: a player standing
// still on one while it shakes is not moved, and one running across them never goes faster than
// on flat ground.
TEST_F(BlocksTest, ShakingCrumblingBricksNeverAddSpeedToThePlayer) {
  for (int i = 0; i < 5; ++i) {
    engine::Instantiate(engine::Assets::Get<engine::Prefab>("CrumbleBrick"),
                        {20.5f + static_cast<float>(i), 2.5f, 0});
  }
  rig->player->transform()->SetPosition({22.5f, 3.7f, 0});
  float fastest = 0;
  float highest = 0;
  for (int k = 0; k < 30; ++k) {  // 0.47 s of the 0.6 s shake
    LevelRig::Step();
    fastest = std::max(fastest, std::abs(rig->velocity().x));
    if (k > 10) highest = std::max(highest, rig->velocity().y);
  }
  EXPECT_LT(fastest, 0.05f);
  EXPECT_LT(highest, 0.05f);

  rig->player->transform()->SetPosition({60, 0.7f, 0});
  LevelRig::Step(10);
  rig->player->MoveRight(false);
  LevelRig::Step(64);
  const float flat = std::abs(rig->velocity().x);
  EXPECT_GT(flat, 5);
  for (int i = 0; i < 5; ++i) {
    engine::Instantiate(engine::Assets::Get<engine::Prefab>("CrumbleBrick"),
                        {100.5f + static_cast<float>(i), 2.5f, 0});
  }
  rig->player->transform()->SetPosition({100.5f, 3.72f, 0});  // running onto the bridge
  fastest = 0;
  for (int k = 0; k < 64 && rig->x() < 104.5f; ++k) {
    LevelRig::Step();
    fastest = std::max(fastest, std::abs(rig->velocity().x));
  }
  EXPECT_LE(fastest, flat + 0.01f);
}

TEST_F(BlocksTest, BoxPushedIntoWaterFloatsBehindTheSceneryUntilTheRespawn) {
  mechanisms_test::Build(R"({"objects": [
    {"id": "pool", "name": "Pool", "layer": "Water", "position": [20, -3, 0], "components": [
      {"type": "BoxCollider2D", "size": [6, 6], "isTrigger": true},
      {"type": "BuoyancyEffector2D", "surfaceLevel": 2.5, "density": 2}, {"type": "Water"}]},
    {"id": "box", "name": "Crate", "layer": "Ground", "position": [20, 3, 0], "components": [
      {"type": "Rigidbody2D", "mass": 1, "freezeRotation": true}, {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "SpriteRenderer", "sprite": "drop_coin", "sortingLayerName": "Item"}, {"type": "Box"}]}
  ]})");
  // The ground under the pool is cut away by a trigger-only pool: move the ground out of the way.
  rig->ground->transform()->SetPosition({-100, -0.5f, 0});
  auto* box = Get<game::Box>("Crate");
  LevelRig::Step(64 * 4);
  const float floatY = box->rigidBody()->position().y;
  EXPECT_GT(floatY, -1.5f);  // floats near the surface at y = -0.5 instead of sinking
  EXPECT_LT(floatY, 0.5f);
  EXPECT_EQ(Find("Crate")->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");

  rig->level->playerRevive.Invoke();
  LevelRig::Step(1);
  EXPECT_NEAR(box->rigidBody()->position().y, 3, 0.1);
  EXPECT_EQ(Find("Crate")->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Item");
}

TEST_F(BlocksTest, PlayerWalkingIntoABoxPushesIt) {
  engine::GameObject* crate = level_test::MakeBox("PushCrate", {2, 0.5f}, {1, 1}, "Ground", true);
  crate->AddComponent<game::Box>();
  rig->player->MoveRight(false);
  LevelRig::Step(64);
  EXPECT_GT(crate->transform()->position().x, 3);
}

}  // namespace
