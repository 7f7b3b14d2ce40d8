// The authored tables load cleanly and respect the rules the code relies on; lookups; a malformed
// table file is logged and gives an empty table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "game/data/BoostData.h"
#include "game/data/CharacterData.h"
#include "game/data/DailyGiftData.h"
#include "game/data/DailyRewardData.h"
#include "game/data/DropItemData.h"
#include "game/data/GiftBoxData.h"
#include "game/data/ItemData.h"
#include "game/data/MissionData.h"
#include "game/data/PiggyBankData.h"
#include "game/data/ShopData.h"
#include "game/data/SkinData.h"
#include "game/data/WheelData.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

using game::Currency;

// T needs a static LoadAsset that returns a shared_ptr. The name is the file name under tables/
// without its .json extension.
template <class T>
std::shared_ptr<T> Fresh(const std::string& name) {
  return T::LoadAsset(name);  // not the shared cache: this test looks at the file as authored
}

TEST(AuthoredTables, LoadWithoutAnyComplaintAboutTheTables) {
  // The capture has to exist before the first load, because the loads themselves write the
  // messages. The returned tables are dropped at once.
  engine::LogCapture log;
  Fresh<game::MissionData>("MissionData");
  Fresh<game::SkinData>("SkinData");
  Fresh<game::CharacterData>("CharacterData");
  Fresh<game::BoostData>("BoostData");
  Fresh<game::ItemData>("ItemData");
  Fresh<game::DropItemData>("DropItemData");
  Fresh<game::ShopData>("ShopData");
  Fresh<game::PiggyBankData>("PiggyBankData");
  Fresh<game::DailyRewardData>("DailyRewardData");
  Fresh<game::DailyGiftData>("DailyGiftData");
  Fresh<game::WheelData>("WheelData");
  Fresh<game::GiftBoxData>("GiftBoxData");
  // Complaints about a table carry the path of its file, so searching for the folder name catches
  // them and lets unrelated log lines pass.
  EXPECT_FALSE(log.Contains("tables/")) << log.Text();
}

TEST(AuthoredTables, TwoChaptersOfEightMissions_TheEighthABossLevel) {
  auto missions = Fresh<game::MissionData>("MissionData");
  // The size checks are ASSERTs because the loops index by fixed counts; a shorter list ends the
  // test instead of being read past its end.
  ASSERT_EQ(missions->missionList.size(), 2u);
  for (int c = 1; c <= 2; ++c) {
    const game::ChapterInfo& chapter = missions->missionList[static_cast<size_t>(c - 1)];
    EXPECT_EQ(chapter.chapter, c);
    ASSERT_EQ(chapter.missionList.size(), 8u);
    for (int m = 1; m <= 8; ++m) {
      const game::MissionInfo& mission = chapter.missionList[static_cast<size_t>(m - 1)];
      EXPECT_EQ(mission.missionId, m);
      // Chapter 2, mission 8 must be named "2-08". The zero is a fixed character, so the pattern
      // holds for single-digit missions only.
      EXPECT_EQ(mission.sceneName, std::to_string(c) + "-0" + std::to_string(m));
      EXPECT_EQ(mission.isBoss, m == 8) << mission.sceneName;
      EXPECT_FALSE(mission.missionName.empty());
    }
  }
}

TEST(AuthoredTables, SkinsCharactersBoostersIconsAndDrops) {
  auto skins = Fresh<game::SkinData>("SkinData");
  auto characters = Fresh<game::CharacterData>("CharacterData");
  ASSERT_GE(skins->skinList.size(), 4u);
  // Id 0 has to be the free starting skin, since a skin reward falls back to id 0 when nothing is
  // locked.
  EXPECT_EQ(skins->skinList[0].id, 0);
  EXPECT_EQ(skins->skinList[0].priceType, game::PurchaseType::Free) << "the starting skin";
  std::set<int> ids;
  for (const auto& skin : skins->skinList) {
    // insert reports false in second when the id is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(ids.insert(skin.id).second) << "unique id " << skin.id;
    const game::CharacterInfo* character = characters->GetCharacterInfoByID(skin.id);
    ASSERT_NE(character, nullptr) << skin.id;
    EXPECT_EQ(character->name, skin.characterName);
    EXPECT_FALSE(skin.SkelAssetName().empty());
  }

  auto boosts = Fresh<game::BoostData>("BoostData");
  for (Currency kind : {Currency::InfinityBullet, Currency::Heal, Currency::Shield, Currency::Bomb,
                        Currency::Magnet, Currency::Speed, Currency::Drone}) {
    // Counting instead of stopping at the first match makes both a missing row and a duplicate row
    // fail.
    int count = 0;
    for (const auto& b : boosts->Data()) count += b.type == kind ? 1 : 0;
    EXPECT_EQ(count, 1) << engine::EnumName(kind);
  }

  auto items = Fresh<game::ItemData>("ItemData");
  // The capture starts after the item table is loaded, so it holds only what the lookups report.
  // The sprites are ignored; a kind without an icon is recognised by its log message.
  engine::LogCapture log;
  for (Currency kind : engine::EnumValues<Currency>()) items->GetCurrencySprite(kind);
  EXPECT_FALSE(log.Contains("no icon")) << log.Text();

  auto drops = Fresh<game::DropItemData>("DropItemData");
  // A new DropItemType value needs a new row in the table, or the two counts part.
  EXPECT_EQ(drops->data.size(), engine::EnumValues<game::DropItemType>().size());
}

TEST(AuthoredTables, EveryShopIdHasOneRow_WithReachablePrices) {
  auto shop = Fresh<game::ShopData>("ShopData");
  auto ids = engine::EnumValues<game::ShopId>();
  // The count is written out, so adding a shop id means changing this number and the one below as
  // well as the table. With 28 rows and each of 28 ids found, no id can have a second row.
  ASSERT_EQ(ids.size(), 28u);
  EXPECT_EQ(shop->GetAllShopItem().size(), 28u);
  for (game::ShopId id : ids) {
    const game::ShopItemData* row = shop->GetItemById(id);
    ASSERT_NE(row, nullptr) << engine::EnumName(id);
    EXPECT_FALSE(row->purchaseInfo.name.empty());
    // Free rows are exempt because they may carry a price of 0.
    if (row->purchaseInfo.purchaseType != game::PurchaseType::Free) {
      EXPECT_GT(row->purchaseInfo.value, 0) << engine::EnumName(id);
    }
  }
  // Used without a null check because the loop above has already ended the test if any id lacks a
  // row.
  const auto* bitOfLives = shop->GetItemById(game::ShopId::BitOfLives);
  EXPECT_LE(bitOfLives->purchaseInfo.value, 500) << "a life costs about one level's coins";
}

TEST(AuthoredTables, RewardTablesFitTheirScreens) {
  auto week = Fresh<game::DailyRewardData>("DailyRewardData")->GetDailyRewardData(true);
  ASSERT_EQ(week.size(), 7u);
  EXPECT_EQ(week.back().day, "7");
  // Each day must roll to something in the first week. A day whose chosen entries were all of a
  // kind that rolls to nothing, such as Ad, would fail here.
  for (const auto& day : week) EXPECT_FALSE(day.rewards.empty()) << day.day;
  EXPECT_FALSE(Fresh<game::DailyGiftData>("DailyGiftData")->GetDailyGiftData().empty());

  auto wheelTable = Fresh<game::WheelData>("WheelData");
  constexpr int WHEEL_VIEWS = 8;
  // The wheel may offer more slots than there are views but never fewer, while the free, ad and
  // gem rolls added together may not exceed the views.
  EXPECT_GE(wheelTable->GetRandomWheelList(true).size(), static_cast<size_t>(WHEEL_VIEWS));
  EXPECT_LE(wheelTable->freeRollCount + wheelTable->adRollCount + wheelTable->gemRollCount, WHEEL_VIEWS);

  auto boxes = Fresh<game::GiftBoxData>("GiftBoxData");
  EXPECT_EQ(boxes->giftBoxList.size(), 3u);
  // The costs come from the table itself, so each lookup finds its box and the optional can be
  // dereferenced.
  for (int cost : boxes->GetStarCostOrderd()) EXPECT_FALSE(boxes->GetAvailableReward(cost)->empty()) << cost;

  auto piggy = Fresh<game::PiggyBankData>("PiggyBankData");
  EXPECT_LT(piggy->claimMileStone, piggy->total);
}

TEST(SkinTable, Lookups) {
  // The rows are out of id order and id 2 appears twice, so the same data serves the lookup checks
  // and the sort checks.
  auto skins = TableFromJson<game::SkinData>(R"({"skinList":[
      {"id":2,"characterName":"Nova","skelAssetName":"nova_a"},
      {"id":1,"characterName":"Pip","skelAssetName":"Pip_Skel"},
      {"id":2,"characterName":"Other","skelAssetName":"nova_b"}]})");
  EXPECT_EQ(skins->GetSkinInfoByName("NOVA")->id, 2);
  EXPECT_EQ(skins->GetSkinInfoByName("pip")->id, 1);
  EXPECT_EQ(skins->GetSkinInfoBySkelName("pip_skel")->id, 1);
  EXPECT_EQ(skins->GetSkinInfoByID(2)->SkelAssetName(), "nova_a") << "the earlier of two equal ids";
  EXPECT_EQ(skins->GetSkinInfoByID(9), nullptr);
  // Name lookups ignore case but compare the whole name, so a prefix of "Nova" finds nothing.
  EXPECT_EQ(skins->GetSkinInfoByName("Nov"), nullptr);
  // Sorting gives ids 1, 2, 2. The two equal ids must keep their order, or a lookup by id 2 would
  // start returning nova_b.
  skins->SortById();
  EXPECT_EQ(skins->skinList[0].id, 1);
  EXPECT_EQ(skins->skinList[1].SkelAssetName(), "nova_a") << "stable";
  EXPECT_EQ(skins->skinList[2].SkelAssetName(), "nova_b");

  // A skin built in code receives only its skeleton name here, so the price checked below is the
  // default of 1000 Coin.
  game::SkinInfo made(nullptr, "blaze");
  EXPECT_EQ(made.priceType, game::PurchaseType::Coin);
  EXPECT_EQ(made.value, 1000);
  EXPECT_EQ(made.SkelAssetName(), "blaze");
}

TEST(ShopTable, MissingRowIsAbsent_MissingIconIsLogged) {
  auto shop = TableFromJson<game::ShopData>(
      R"({"shopItemsAndroid":[{"purchaseInfo":{"id":"Heal","purchaseType":"Coin","value":10}}]})");
  EXPECT_NE(shop->GetItemById(game::ShopId::Heal), nullptr);
  EXPECT_EQ(shop->GetItemById(game::ShopId::Bomb), nullptr);
  auto items = TableFromJson<game::ItemData>(R"({"itemList":[]})");
  engine::LogCapture log;
  // A missing icon gives null like a missing shop row, and the log line names the currency that
  // lacks one.
  EXPECT_EQ(items->GetCurrencySprite(Currency::Gem), nullptr);
  EXPECT_TRUE(log.Contains("no icon for Gem")) << log.Text();
}

TEST(TableFiles, MalformedOrMissingFile_IsLoggedWithItsPath_AndGivesAnEmptyTable) {
  // The asset root is shared by the whole process, so the old value is kept and put back after the
  // loads.
  const std::string previous = engine::Assets::Root();
  // The process id in the folder name keeps test processes running at the same time from sharing
  // files.
  auto root = std::filesystem::temp_directory_path() / ("platformer-tables-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "tables");
  // The text stops in the middle of an object. The temporary stream closes at the end of the
  // statement, so the file is complete on disk before the loads. MissionData.json is never written
  // and stands for the missing file.
  std::ofstream(root / "tables" / "ShopData.json") << R"({"shopItemsAndroid": [ {"purchaseInfo": )";
  std::ofstream(root / "tables" / "GiftBoxData.json")
      << R"({"giftBoxList": [{"starCost": "five"}], "extra": 1})";
  engine::Assets::SetRoot(root.string());
  engine::LogCapture log;
  auto shop = game::ShopData::LoadAsset("ShopData");
  auto missions = game::MissionData::LoadAsset("MissionData");
  auto boxes = game::GiftBoxData::LoadAsset("GiftBoxData");
  // Restoring and deleting come before the checks, so a failed ASSERT cannot leave later tests on
  // the temporary root.
  engine::Assets::SetRoot(previous);
  std::filesystem::remove_all(root);

  EXPECT_TRUE(shop->GetAllShopItem().empty());
  EXPECT_TRUE(missions->missionList.empty());
  EXPECT_TRUE(log.Contains((root / "tables" / "ShopData.json").string() + ": malformed JSON")) << log.Text();
  EXPECT_TRUE(log.Contains((root / "tables" / "MissionData.json").string())) << log.Text();
  EXPECT_TRUE(log.Contains("GiftBoxData.json: $.giftBoxList.0.starCost: expected an integer")) << log.Text();
  EXPECT_TRUE(log.Contains("GiftBoxData.json: $.extra: unknown field")) << log.Text();
  // The box with the wrong starCost type stays in the list: a bad field is reported by its path,
  // here row 0, without dropping the row.
  ASSERT_EQ(boxes->giftBoxList.size(), 1u) << "the rest of a table loads";
}

}  // namespace
}  // namespace data_tests
