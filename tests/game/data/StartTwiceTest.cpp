// Two starts of the game against one data folder: the first creates the record, the second finds it
// and keeps it. This is what `platformer --headless` does twice in a row with the same --data-dir.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqliteSettingsStore.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

using game::Currency;
using game::GameDataManager;

class StartTwice : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    folder =
        std::filesystem::temp_directory_path() / ("platformer-start-twice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::SetDataFolderOverride(folder);
  }
  void TearDown() override {
    engine::SetDataFolderOverride({});
    std::filesystem::remove_all(folder);
    DataTest::TearDown();
  }

  // One run of the game: a fresh world and store on the data folder, the manager's first frames.
  std::string Run(const std::function<void(GameDataManager&)>& play) {
    engine::LogCapture log;
    NewWorld();
    engine::SqliteSettingsStore sqlite(engine::SettingsFilePath());
    EXPECT_TRUE(sqlite.IsPersistent());
    engine::PlayerPrefs::Use(&sqlite);
    GameDataManager* data = StartManager();
    EXPECT_TRUE(data->Initialized());
    Step(10);
    if (play) play(*data);
    std::string stored = sqlite.GetString("user_info");
    created = log.Contains("GameDataManager: first start, a new player record is created");
    world.reset();
    engine::PlayerPrefs::Use(store.get());
    return stored;
  }

  std::filesystem::path folder;
  bool created = false;  // the last run made a new record
};

TEST_F(StartTwice, FirstStartCreates_SecondStartKeeps) {
  std::string first = Run([](GameDataManager& d) { d.UpdateCurrency(Currency::Coin, 120); });
  EXPECT_TRUE(created);
  EXPECT_NE(first.find(R"("date_create":"12/18/2026 3:20:11 PM")"), std::string::npos) << first;

  engine::Clock::Advance(engine::TimeSpan::FromHours(26));
  int coins = -1;
  engine::DateTime dateCreate;
  std::string second = Run([&](GameDataManager& d) {
    coins = d.GetCurrency(Currency::Coin);
    dateCreate = d.GetDateCreate();
  });
  EXPECT_FALSE(created) << "not recreated at the second start";
  EXPECT_EQ(coins, 120);
  EXPECT_EQ(dateCreate, FixedNow());
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace data_tests
