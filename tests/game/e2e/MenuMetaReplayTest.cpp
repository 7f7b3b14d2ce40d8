// Plays assets/replays/MenuMeta.json from the first scene on a fresh player record, at three frame
// times: the replay opens the daily gift, the wheel, the shop, both offers and the skins screen from the
// menu, opens one gift, spins the wheel once, takes two watched-ad entries and buys one entry with
// coins, unlocks a skin with watched ads and selects it, then starts 1-01. Afterwards the level plays
// with that skin and the stored record holds every grant exactly once.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/serialize/Json.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace {

using game::Currency;
using game::ShopId;

std::string ReplayPath() { return std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/MenuMeta.json"; }

// The runner checks "expect"; the record's grants under "expectRecord" are checked here.
engine::Json Expected() {
  std::ifstream in(ReplayPath());
  const engine::Json replay = engine::Json::parse(in);
  engine::Json expected = replay["expect"];
  for (const auto& [key, value] : replay["expectRecord"].items()) expected[key] = value;
  return expected;
}

class MenuMetaReplayTest : public ::testing::TestWithParam<double> {};

TEST_P(MenuMetaReplayTest, EveryScreenFromTheMenuThenTheLevelWithTheChosenSkin) {
  const double dt = GetParam();
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                        ("platformer-menu-meta-" + std::to_string(std::lround(1 / dt)));
  std::filesystem::remove_all(dataDir);
  const engine::Json expect = Expected();
  engine::Platform::ResetToDevelopment();  // no ad state left from an earlier run in this process

  engine::AppOptions options;
  options.headless = true;
  options.dataDir = dataDir.string();
  engine::Application app(options);
  ASSERT_TRUE(app.Start());
  std::optional<engine::Replay> replay = engine::Replay::Load(ReplayPath());
  ASSERT_TRUE(replay.has_value());
  const int frames = static_cast<int>(std::ceil((replay->duration() + 1.0) / dt));
  for (int k = 0; k < frames; ++k) {
    replay->FeedUntil(static_cast<double>(k) * dt);
    app.Frame(static_cast<float>(dt));
  }

  // The declared end: the level runs with the selected skin.
  EXPECT_EQ(engine::World::Current().activeSceneName(), expect["scene"].get<std::string>());
  game::GamePlayController* level = game::GamePlayController::Instance();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->player);
  ASSERT_TRUE(level->player->characterInfo.has_value());
  const int skin = expect["currentSkin"].get<int>();
  EXPECT_EQ(level->player->characterInfo->id, skin);

  game::GameDataManager* data = game::GameDataManager::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetCurrentSkinId(), skin);
  EXPECT_TRUE(data->IsSkinUnlock(skin));
  // Unlocked with the authored count of watched ads, which the unlock does not spend.
  EXPECT_EQ(data->GetCurrency(Currency::Ad), data->SkinData()->GetSkinInfoByID(skin)->value);

  // What was granted, each once: one gift, one wheel slot, the two watched-ad entries and the entry
  // bought with coins (its price spent).
  std::map<Currency, int> granted;
  int opened = 0;
  for (const auto& gift : data->GetDailyGiftList()) {
    if (!gift.claim) continue;
    opened++;
    for (const auto& r : gift.rewards) granted[r.currency] += r.value;
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(data->GetSpinCount(), 1);
  int won = 0;
  for (const auto& slot : data->GetCurrentWheel()) {
    if (!slot.claim) continue;
    won++;
    for (const auto& r : *slot.rewards) granted[r.currency] += r.value;
  }
  EXPECT_EQ(won, 1);
  for (const auto& name : expect["watchedAdEntries"]) {
    const ShopId id = engine::EnumParse<ShopId>(name.get<std::string>()).value();
    EXPECT_EQ(data->GetClaimShopItemCount(id), 1) << name;
    for (const auto& r : data->shopData->GetItemById(id)->rewards) granted[r.currency] += r.value;
  }
  const ShopId bought = engine::EnumParse<ShopId>(expect["boughtWithCoins"].get<std::string>()).value();
  EXPECT_TRUE(data->IsItemBought(bought));
  const game::ShopItemData* row = data->shopData->GetItemById(bought);
  ASSERT_EQ(row->purchaseInfo.purchaseType, game::PurchaseType::Coin);
  for (const auto& r : row->rewards) granted[r.currency] += r.value;
  granted[Currency::Coin] -= row->purchaseInfo.value;

  const int startLives = 5;
  EXPECT_EQ(data->GetCurrency(Currency::Life), startLives + granted[Currency::Life]);
  for (Currency kind : {Currency::Coin, Currency::Gem, Currency::InfinityBullet, Currency::Heal,
                        Currency::Shield, Currency::Bomb}) {
    EXPECT_EQ(data->GetCurrency(kind), granted[kind]) << engine::EnumName(kind);
  }
  std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, MenuMetaReplayTest, ::testing::Values(1.0 / 50, 1.0 / 60, 1.0 / 72));

}  // namespace
