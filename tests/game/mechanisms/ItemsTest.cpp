// Pick-ups reporting to the level controller, the coin magnet, stars remembered in the stored
// settings, and the bouncy spawner.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/UniqueID.h"
#include "game/level/player/CharacterMagnet.h"
#include "game/mechanisms/items/CoinItem.h"
#include "game/mechanisms/items/SpawnBouncyItem.h"
#include "game/mechanisms/items/StarItem.h"
#include "tests/game/level/LevelRig.h"
#include "tests/game/mechanisms/MechanismsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using level_test::LevelRig;
using mechanisms_test::Find;
using mechanisms_test::Get;

// Walks a player from a LevelRig into pick-ups and reads the counts that the level controller ends
// up with. The item tests place prefabs along x, teleport the player onto them and step the world,
// because contacts and first frames are handled only while stepping. Stored preferences are wiped
// before and after each of these tests, since a star leaves its record there under its ID. The
// spawner tests need no player: they call the spawner directly and compare its list of waiting
// bodies with its active children, which are the items already flung.
class ItemsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
    rig = std::make_unique<LevelRig>(engine::Vector3{-10, 0.7f, 0});
    LevelRig::Step(2);
  }
  // The rig is a member, so it is still alive here and is destroyed with the fixture object, after
  // the base tear-down has run.
  void TearDown() override {
    engine::PlayerPrefs::DeleteAll();
    WorldTest::TearDown();
  }
  engine::GameObject* Place(const char* prefab, engine::Vector3 at) {
    return engine::Instantiate(engine::Assets::Get<engine::Prefab>(prefab), at);
  }
  // Transform and body are both set, so neither is left at the old place. Nothing is picked up
  // until the caller steps the world.
  void Teleport(float x) {
    rig->player->transform()->SetPosition({x, 0.7f, 0});
    rig->body->SetPosition({x, 0.7f});
  }
  std::unique_ptr<LevelRig> rig;
};

TEST_F(ItemsTest, PickUpsCountIntoTheLevelOnce_OnlyForBodiesOnTheirLayer) {
  Place("Coin", {0, 0.7f, 0});
  Place("Gem", {3, 0.7f, 0});
  Place("Ammo", {6, 0.7f, 0});
  engine::GameObject* crate = level_test::MakeBox("Crate", {0, 3}, {0.5f, 0.5f}, "Ground", true);
  (void)crate;  // falls through the coin: not a collector
  // Gives the crate time to drop from y = 3 past the coin, so the zero below is a refusal and not
  // a contact that has yet to come.
  LevelRig::Step(30);
  EXPECT_EQ(rig->level->collectedCoin, 0);

  // Bullets are compared with a starting count, while coins and gems are expected to start from
  // zero.
  const int bullets = rig->level->currentBullet;
  for (float x : {0.0f, 3.0f, 6.0f}) {
    Teleport(x);
    LevelRig::Step(3);
  }
  Teleport(-10);
  LevelRig::Step(3);
  Teleport(0);  // a second visit finds the coin's collider off
  LevelRig::Step(3);
  EXPECT_EQ(rig->level->collectedCoin, 1);
  EXPECT_EQ(rig->level->collectedGem, 1);
  EXPECT_EQ(rig->level->currentBullet, bullets + 1);
}

TEST_F(ItemsTest, PlacedItemsBob_FlungOnesDoNot) {
  engine::GameObject* gem = Place("Gem", {3, 2, 0});
  engine::GameObject* flung = Place("BouncyGem", {8, 2, 0});
  // Without gravity the flung gem has no reason to leave y = 2 except a bob, which is what the
  // test rules out.
  flung->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  LevelRig::Step(32);
  EXPECT_GT(gem->transform()->position().y, 2.05f);
  EXPECT_NEAR(flung->transform()->position().y, 2, 1e-3);
}

TEST_F(ItemsTest, MagnetFliesTwoCoinsToThePlayerAndKeepsItsEffectUntilBothArrive) {
  rig->player->ActiveMagnet(true);
  game::CharacterMagnet* magnet = rig->player->magnet.get();
  auto* a = Place("Coin", {-9.6f, 0.7f, 0})->GetComponent<game::CoinItem>();
  // These ten steps stagger the arrivals, so that a moment exists when one coin has landed and the
  // other is still flying.
  LevelRig::Step(10);
  auto* b = Place("Coin", {-10.4f, 0.7f, 0})->GetComponent<game::CoinItem>();
  LevelRig::Step(3);
  EXPECT_TRUE(a->flying());
  EXPECT_TRUE(b->flying());
  // Counts the coins in flight, not those collected: it is 2 while the level still has 0, and back
  // at 0 when the level has 2.
  EXPECT_EQ(magnet->coinCollectCount(), 2);
  EXPECT_EQ(rig->level->collectedCoin, 0);
  EXPECT_TRUE(magnet->magnetEffect->activeSelf());

  LevelRig::Step(22);  // the first coin arrives 0.5 s after its contact
  EXPECT_EQ(rig->level->collectedCoin, 1);
  EXPECT_TRUE(magnet->magnetEffect->activeSelf());
  // The first coin had flown about 35 steps when it was checked and the second about 25; twelve
  // more bring the second home too.
  LevelRig::Step(12);
  EXPECT_EQ(rig->level->collectedCoin, 2);
  EXPECT_EQ(magnet->coinCollectCount(), 0);
  EXPECT_FALSE(magnet->magnetEffect->activeSelf());
}

TEST_F(ItemsTest, CoinWithoutABodyFliesOnACollisionToo) {
  rig->player->ActiveMagnet(true);
  auto* coin = Place("Coin", {-8, 0.7f, 0})->GetComponent<game::CoinItem>();
  engine::Collision2D hit;
  hit.gameObject = rig->player->gameObject();
  hit.transform = rig->player->transform();
  // The contact is delivered by hand and the flight is checked before any step, so this call alone
  // must have started it.
  coin->CollisionEnter(hit);
  EXPECT_TRUE(coin->flying());
  LevelRig::Step(40);
  EXPECT_EQ(rig->level->collectedCoin, 1);
}

TEST_F(ItemsTest, StarIsRememberedAndReplacedNextTime_ForgettingTheRecordMakesItCollectableAgain) {
  engine::LogCapture log;
  engine::GameObject* star = Place("Star", {0, 0.7f, 0});
  // The ID has to be set before the first step, because the star logs it and looks up its record
  // in its first frame.
  star->GetComponent<game::UniqueID>()->ID = "1-01-star-a";
  LevelRig::Step(1);
  EXPECT_TRUE(log.Contains("star ID: 1-01-star-a"));
  Teleport(0);
  LevelRig::Step(3);
  EXPECT_EQ(rig->level->collectedStar, 1);
  EXPECT_EQ(rig->level->starCollectedID, std::vector<std::string>{"1-01-star-a"});
  EXPECT_EQ(engine::PlayerPrefs::GetString("1-01-star-a"), "triggered");

  // The level played again: the star is shown as taken and cannot be collected.
  engine::GameObject* again = Place("Star", {5, 0.7f, 0});
  again->GetComponent<game::UniqueID>()->ID = "1-01-star-a";
  LevelRig::Step(1);
  EXPECT_FALSE(again->activeSelf());
  EXPECT_NE(engine::GameObject::Find("StarTaken"), nullptr);
  Teleport(5);
  LevelRig::Step(3);
  EXPECT_EQ(rig->level->collectedStar, 1);

  // A lost attempt deletes the record: the next load shows a collectable star.
  engine::PlayerPrefs::DeleteKey("1-01-star-a");
  engine::GameObject* third = Place("Star", {9, 0.7f, 0});
  third->GetComponent<game::UniqueID>()->ID = "1-01-star-a";
  // No step is needed before this move: the star's first frame runs within the three steps below.
  // The level's own count was never reset, so it goes from 1 to 2.
  Teleport(9);
  LevelRig::Step(3);
  EXPECT_EQ(rig->level->collectedStar, 2);
}

class SpawnerTest : public testing_support::WorldTest {
 protected:
  // With `prebuilt` above zero the items are built hidden before the first frame; with zero the
  // list starts empty and Spawn has to build what it lacks.
  game::SpawnBouncyItem* MakeSpawner(game::SpawnBouncyItem::Type type, int prebuilt) {
    engine::GameObject* go = engine::GameObject::Create("Spawner");
    go->transform()->SetPosition({0, 5, 0});
    auto* spawner = go->AddComponent<game::SpawnBouncyItem>();
    spawner->itemType = type;
    spawner->dropData = engine::Assets::Get<game::DropItemData>("DropItemData");
    spawner->amount = prebuilt;
    if (prebuilt > 0) spawner->OnItemTypeChange();
    Step(1);
    return spawner;
  }
  // Flung items stay children of the spawner, so this total grows over successive calls.
  static int Shown(const game::SpawnBouncyItem* spawner) {
    int shown = 0;
    for (engine::Transform* c : spawner->transform()->children())
      shown += c->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(SpawnerTest, PrebuiltCoinsFlingAtOnce_MissingOnesAreBuiltAndFlungTenMillisecondsLater) {
  auto* spawner = MakeSpawner(game::SpawnBouncyItem::Type::Coin, 5);
  ASSERT_EQ(spawner->listRigidbody.size(), 5u);
  EXPECT_EQ(Shown(spawner), 0);
  spawner->Spawn(3);
  EXPECT_EQ(Shown(spawner), 3);
  EXPECT_EQ(spawner->listRigidbody.size(), 2u);

  // Two bodies are left of the five, so one more is built and all three wait: the list goes 5, 2,
  // 3, 0 and the shown children 0, 3, 3, 6.
  spawner->Spawn(3);
  EXPECT_EQ(Shown(spawner), 3);
  EXPECT_EQ(spawner->listRigidbody.size(), 3u);
  Step(1, 0.02f);
  EXPECT_EQ(Shown(spawner), 6);
  EXPECT_TRUE(spawner->listRigidbody.empty());
}

TEST_F(SpawnerTest, EveryImpulseHasLengthForceAndPointsUp_ASecondCallDuringTheWaitFlingsNoMoreThanIsListed) {
  auto* spawner = MakeSpawner(game::SpawnBouncyItem::Type::Gem, 0);
  spawner->Spawn(4);
  // A copy, because flinging takes the bodies off the spawner's own list.
  std::vector<engine::Ref<engine::Rigidbody2D>> bodies = spawner->listRigidbody;
  ASSERT_EQ(bodies.size(), 4u);
  // Inside the first call's wait: this one finds the four built items listed and flings them; the
  // first call's fling then finds nothing listed and flings nothing more.
  spawner->Spawn(4);
  Step(1, 0.02f);
  EXPECT_TRUE(spawner->listRigidbody.empty());
  EXPECT_EQ(spawner->transform()->children().size(), 4u);
  int flung = 0;
  for (const auto& body : bodies) {
    if (!body->gameObject()->activeSelf()) continue;
    ++flung;
    // The impulse over the body's mass, give or take one step of gravity.
    const engine::Vector2 v = body->velocity();
    EXPECT_NEAR(v.magnitude() * body->mass(), spawner->force, 0.3f);
    EXPECT_GT(v.y, -0.3f);
  }
  EXPECT_EQ(flung, 4);
}

TEST_F(SpawnerTest, EnemySpawnerAddsHiddenEnemiesThenShowsThemAll) {
  auto* spawner = MakeSpawner(game::SpawnBouncyItem::Type::Enemy, 0);
  spawner->Spawn(2);
  Step(1, 0.02f);
  EXPECT_EQ(Shown(spawner), 2);
  // Enemies are never expected in the body list; only their active state tells that they were
  // spawned.
  EXPECT_TRUE(spawner->listRigidbody.empty());
  spawner->Spawn(1);
  Step(1, 0.02f);
  EXPECT_EQ(Shown(spawner), 3);
}

TEST_F(SpawnerTest, TwoSpawnersStartingInOneMillisecondReseedAlike) {
  // Freezes the clock at the present moment, so both spawners read the same time when they start.
  engine::Clock::SetNow(engine::Clock::Now());
  MakeSpawner(game::SpawnBouncyItem::Type::Coin, 0);
  // This draw advances the shared generator, so an equal second draw shows that the second spawner
  // seeded it afresh.
  const int first = engine::Random::Range(0, 1000000);
  MakeSpawner(game::SpawnBouncyItem::Type::Coin, 0);
  const int second = engine::Random::Range(0, 1000000);
  engine::Clock::UseSystemClock();
  EXPECT_EQ(first, second);
}

}  // namespace
