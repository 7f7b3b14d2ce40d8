#pragma once
// A world with a frozen clock, a fresh settings store and a seeded shared generator, and a helper
// that starts the data manager the way the first scene does (created, then its first frame).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/serialize/Json.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "tests/support/TestSupport.h"

namespace data_tests {

// 2026-12-18 15:20:11 local, seven hours ahead of UTC.
inline engine::DateTime FixedNow() { return engine::DateTime::FromYmdHms(2026, 12, 18, 15, 20, 11); }

class DataTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Clock::SetNow(FixedNow());
    engine::Clock::SetUtcOffset(engine::TimeSpan::FromHours(7));
    engine::Random::InitState(1234);
    store = std::make_unique<engine::MemorySettingsStore>();
    engine::PlayerPrefs::Use(store.get());
  }
  void TearDown() override {
    WorldTest::TearDown();
    engine::PlayerPrefs::Use(nullptr);
    engine::Clock::UseSystemClock();
  }

  // A new run of the game in the same process: the old world goes before the new one is made.
  void NewWorld() {
    world.reset();
    world = std::make_unique<engine::World>();
  }

  // Creates the manager with the authored tables and runs its first frame.
  game::GameDataManager* StartManager() {
    engine::GameObject* go = engine::GameObject::Create("GameDataManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<game::GameDataManager>();
    SetAuthoredTables(*manager);
    go->SetActive(true);
    Step();
    return manager;
  }

  static void SetAuthoredTables(game::GameDataManager& m) {
    using engine::Assets;
    m.boostData = Assets::Get<game::BoostData>("BoostData");
    m.missionData = Assets::Get<game::MissionData>("MissionData");
    m.dailyRewardData = Assets::Get<game::DailyRewardData>("DailyRewardData");
    m.wheelData = Assets::Get<game::WheelData>("WheelData");
    m.dailyGiftData = Assets::Get<game::DailyGiftData>("DailyGiftData");
    m.starGiftBoxData = Assets::Get<game::GiftBoxData>("GiftBoxData");
    m.itemData = Assets::Get<game::ItemData>("ItemData");
    m.shopData = Assets::Get<game::ShopData>("ShopData");
    engine::ReadContext ctx("test");
    // The two tables behind properties are reached through the reflected fields.
    const auto& type = engine::TypeRegistry::Get().Of<game::GameDataManager>();
    type.FindField("skinData")->read(&m, engine::Json("SkinData"), ctx);
    type.FindField("characterData")->read(&m, engine::Json("CharacterData"), ctx);
  }

  std::string Stored() const { return engine::PlayerPrefs::GetString("user_info"); }
  engine::Json StoredJson() const { return engine::Json::parse(Stored()); }

  std::unique_ptr<engine::MemorySettingsStore> store;
};

// A table of the given type read from JSON text, as the table loader reads a file.
template <class T>
std::shared_ptr<T> TableFromJson(const std::string& text) {
  auto table = std::make_shared<T>();
  engine::ReadContext ctx("test table");
  engine::ReadValue(engine::Json::parse(text), *table, ctx);
  EXPECT_EQ(ctx.errorCount(), 0) << text;
  return table;
}

}  // namespace data_tests
