// The generic record operations: counters, dates and flags, their defaults on first read, the
// clamping add, and that every change is in the store before the operation returns.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/storage/SqliteSettingsStore.h"
#include "game/foundation/Singleton.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

using game::Currency;
using game::GameDataManager;

using DataManager = DataTest;

// Drives the data manager through its public operations and compares what they return with the
// JSON text kept under "user_info" in PlayerPrefs. StartManager creates the manager and runs its
// first frame, after which reads and writes work on the loaded record. The fixture's store
// outlives NewWorld, which lets one test play two runs of the game over the same data. Another
// test swaps in an SQLite file and reads it through a second connection, so that data held in
// memory cannot pass for saved data.
TEST_F(DataManager, IsReachedThroughTheSingleton_AndASecondCopyRemovesItself) {
  GameDataManager* data = StartManager();
  EXPECT_EQ(GameDataManager::Instance(), data);
  engine::GameObject* second = engine::GameObject::Create("Copy");
  second->AddComponent<GameDataManager>();
  Step();
  EXPECT_EQ(GameDataManager::Instance(), data);
  EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
}

TEST_F(DataManager, FirstReadOfAbsentKeys_StoresTheDefault) {
  GameDataManager* data = StartManager();
  EXPECT_EQ(data->GetCurrency(Currency::Gem), 0);
  EXPECT_EQ(StoredJson()["Currency"]["Gem"], 0);
  EXPECT_FALSE(data->GetTrigger("BlockAd"));
  EXPECT_EQ(StoredJson()["TriggerDict"]["BlockAd"], false);
  EXPECT_EQ(data->GetDate("lastTimeDie"), engine::DateTime::MinValue());
  EXPECT_EQ(StoredJson()["DateDict"]["lastTimeDie"], "1/1/0001 12:00:00 AM");
  EXPECT_EQ(data->GetDate("lastTimeDie"), engine::DateTime::MinValue()) << "the stored text reads back";

  // A read of a key already present does not write.
  store->SetString("user_info", "marker");
  // A save would replace the whole text, so the marker survives just when none of these three
  // reads writes.
  data->GetCurrency(Currency::Gem);
  data->GetTrigger("BlockAd");
  data->GetDate("lastTimeDie");
  EXPECT_EQ(Stored(), "marker");
}

TEST_F(DataManager, UpdateCurrency_ClampsAtZero_SetStoresAsGiven) {
  GameDataManager* data = StartManager();
  data->SetCurrency(Currency::Coin, 30);
  // 30 - 50 is -20, which clamps to 0; the next add starts from that 0 and not from -20, giving
  // 20.
  EXPECT_EQ(data->UpdateCurrency(Currency::Coin, -50), 0);
  EXPECT_EQ(data->UpdateCurrency(Currency::Coin, 20), 20);
  data->UpdateCurrency("piggy_bank", -5);
  EXPECT_EQ(StoredJson()["Currency"]["piggy_bank"], 0);
  data->SetCurrency(Currency::Bullet, -3);
  EXPECT_EQ(StoredJson()["Currency"]["Bullet"], -3) << "only the add clamps";
  // The clamp applies to the sum, not to the negative start value: -3 + 5 is 2, not 5.
  EXPECT_EQ(data->UpdateCurrency(Currency::Bullet, 5), 2);
}

TEST_F(DataManager, CounterArithmetic_SaturatesAtTheInt32Limits) {
  constexpr int MAX = std::numeric_limits<int>::max();
  constexpr int MIN = std::numeric_limits<int>::min();
  GameDataManager* data = StartManager();
  data->SetCurrency(Currency::Coin, MAX - 10);
  // The plain sum would pass the int range by 90; it has to stop at MAX instead of wrapping to a
  // negative number and then clamping to 0.
  EXPECT_EQ(data->UpdateCurrency(Currency::Coin, 100), MAX);
  EXPECT_EQ(data->UpdateCurrency(Currency::Coin, MAX), MAX);
  // MAX + MIN is -1, in range but below zero, so the ordinary clamp gives 0.
  EXPECT_EQ(data->UpdateCurrency(Currency::Coin, MIN), 0);
  data->SetCurrency(Currency::Gem, MIN + 1);
  // Wrapping here would produce a large positive balance; the sum must count as below zero.
  EXPECT_EQ(data->UpdateCurrency(Currency::Gem, -100), 0);
  data->SetCurrency(Currency::Gem, MIN);
  EXPECT_EQ(data->UpdateCurrency(Currency::Gem, MIN), 0);
  EXPECT_EQ(StoredJson()["Currency"]["Coin"], 0);
}

// Every change reaches the file before the operation returns: a second store opened on the same
// file (as after a killed process) sees it.
TEST_F(DataManager, AnOperationBeforeTheFirstFrame_LoadsTheStoredRecordInsteadOfSavingAnEmptyOne) {
  StartManager();
  auto* first = GameDataManager::Instance();
  first->SetCurrency(Currency::Coin, 777);
  first->UpdateLevelResult({1, 1, true, 3, 0, 0, 0, 0});
  // UpdateLevelResult does not save by itself, so the stars need this call to reach the second
  // run.
  first->Save();
  NewWorld();

  engine::GameObject* go = engine::GameObject::Create("GameDataManager");
  auto* data = go->AddComponent<GameDataManager>();  // awake, its first frame not run yet
  SetAuthoredTables(*data);
  // Reading an absent flag stores its default, so even this getter can cause a save. If the stored
  // record were not loaded first, that save would replace the 777 coins with an empty record.
  EXPECT_FALSE(data->GetBlockAd()) << "a service hook's read, before the first-frame load";
  data->SetCurrentChapter(1);
  Step();
  ASSERT_TRUE(data->Initialized());
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 777);
  EXPECT_EQ(data->GetLevelStar(1, 1), 3);
  EXPECT_EQ(StoredJson()["Currency"]["Coin"], 777);
}

TEST_F(DataManager, EveryChange_IsOnDiskBeforeTheOperationReturns) {
  // The process id keeps test processes running side by side out of each other's folder.
  auto folder =
      std::filesystem::temp_directory_path() / ("platformer-data-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto file = folder / "settings.sqlite";
  {
    engine::SqliteSettingsStore sqlite(file);
    ASSERT_TRUE(sqlite.IsPersistent());
    // The switch comes before StartManager so that the manager loads from and saves to the file.
    engine::PlayerPrefs::Use(&sqlite);
    GameDataManager* data = StartManager();
    // Opens a fresh store on each call, so it sees what has reached the file and nothing the
    // manager merely holds.
    auto storedNow = [&] {
      engine::SqliteSettingsStore reader(file);
      return engine::Json::parse(reader.GetString("user_info"));
    };
    data->UpdateLevelResult({1, 4, true, 2, 30, 1, 50, 0});
    EXPECT_TRUE(storedNow()["LevelResult"].empty()) << "the level result alone does not save";
    data->UpdateCurrency(Currency::Coin, 5);
    EXPECT_EQ(storedNow()["Currency"]["Coin"], 5);
    EXPECT_EQ(storedNow()["LevelResult"][0]["starCollected"], 2) << "the next saving operation writes it";
    data->UpdateGameResult({1, 4, true, 2, 30, 1, 50, 0});
    EXPECT_TRUE(storedNow()["LastGameResult"]["isWin"].get<bool>());
    // The world goes while its store still exists, and PlayerPrefs moves back to the memory store
    // before the SQLite one is destroyed at the end of this block; otherwise it would keep a
    // dangling pointer.
    world.reset();
    engine::PlayerPrefs::Use(store.get());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace data_tests
