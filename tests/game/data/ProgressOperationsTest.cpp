// The named record operations: level results (best stars never lowered), the gift-box cycle, lives,
// skins, the meta-game sub-records and the shop's per-entry keys.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::Currency;
using game::GameDataManager;
using game::GameResult;
using game::ShopId;

using Progress = DataTest;

// Runs the manager's named operations and checks both the getters and the JSON they leave in the
// store. This helper supplies a won level with fixed time, kills and rewards, so a test varies
// just the level and its stars. Level results stay in memory until Save or another saving
// operation, which is why some tests call Save before reading the store. Time comes from the
// fixture's frozen clock, so dates can be compared exactly and move when a test advances them.
// Loops over cases start each one with a new world and an emptied store.
GameResult Result(int chapter, int mission, int stars) {
  return {chapter, mission, true, stars, 60, 2, 100, 1};
}

TEST_F(Progress, LevelResult_KeepsTheBestStars_CappedAtThree) {
  struct Case {
    int stored;  // -1: no record yet
    int result;
    int expected;
  };
  // Each row is stored stars, new result, expected stars. In {3, 1, 3} a worse replay keeps the 3,
  // in {-1, 5, 3} the cap cuts 5 down, and in {2, -4, 2} a negative result cannot lower the best.
  const Case cases[] = {{-1, 5, 3}, {3, 1, 3}, {1, 2, 2}, {-1, 0, 0}, {2, -4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", result " << c.result);
    NewWorld();
    // Both resets are needed: NewWorld drops the manager with its record in memory, and this drops
    // the saved text that the next manager would load.
    store->DeleteAll();
    GameDataManager* data = StartManager();
    if (c.stored >= 0) data->UpdateLevelResult(Result(2, 3, c.stored));
    data->UpdateLevelResult(Result(2, 3, c.result));
    EXPECT_EQ(data->GetLevelStar(2, 3), c.expected);
    data->Save();
    ASSERT_EQ(StoredJson()["LevelResult"].size(), 1u) << "one record per level";
    EXPECT_EQ(StoredJson()["LevelResult"][0]["starCollected"], c.expected);
  }
}

TEST_F(Progress, LevelResults_SumToTheStarTotal_AndLookUpByLevel) {
  GameDataManager* data = StartManager();
  data->UpdateLevelResult(Result(1, 1, 3));
  data->UpdateLevelResult(Result(1, 2, 2));
  data->UpdateLevelResult(Result(1, 3, 0));
  EXPECT_EQ(data->TotalStar(), 5);
  EXPECT_EQ(data->GetLevelResult(1, 2)->starCollected, 2);
  // A level never played has no result at all, while its star count reads as 0. Level 1-3 above is
  // different: it has a record with 0 stars.
  EXPECT_FALSE(data->GetLevelResult(2, 1));
  EXPECT_EQ(data->GetLevelStar(2, 1), 0);
  data->Save();
  // Records keep the order in which they were added, and they store just these three fields; time,
  // kills and rewards are not part of a level's record.
  EXPECT_EQ(StoredJson()["LevelResult"][1],
            engine::Json::parse(R"({"chapter":1,"mission":2,"starCollected":2})"));
}

TEST_F(Progress, GameResult_IsKeptUntilCleared) {
  GameDataManager* data = StartManager();
  EXPECT_FALSE(data->GetLastGameResult());
  data->UpdateGameResult({1, 4, true, 2, 95, 3, 140, 2});
  // Unlike the level record, the last game result keeps all eight fields, and it is in the store
  // without a call to Save.
  EXPECT_EQ(StoredJson()["LastGameResult"],
            engine::Json::parse(R"({"chapter":1,"mission":4,"isWin":true,"starCollected":2,"timeLeft":95,)"
                                R"("enemyKilled":3,"coin":140,"gem":2})"));
  EXPECT_EQ(data->GetLastGameResult()->coin, 140);
  data->ClearGameResult();
  EXPECT_TRUE(StoredJson()["LastGameResult"].is_null());
  EXPECT_FALSE(data->GetLastGameResult());
}

TEST_F(Progress, ProgressCounters) {
  GameDataManager* data = StartManager();
  // Chapter and mission live among the currency counters but start at 1, where a counter such as
  // Gem starts at 0.
  EXPECT_EQ(data->GetCurrentChapter(), 1);
  EXPECT_EQ(data->GetCurrentMission(), 1);
  data->SetCurrentChapter(2);
  data->SetCurrentMission(5);
  EXPECT_EQ(StoredJson()["Currency"]["current_chapter"], 2);
  EXPECT_EQ(StoredJson()["Currency"]["current_mission"], 5);
}

TEST_F(Progress, GiftBoxCycle_StartsAtAMultipleOfTheThirdCost) {
  struct Case {
    int stars;
    int start;
  };
  // The start is the star total rounded down to a multiple of 15: 37 gives 2 * 15 = 30, 14 gives
  // 0, and exactly 15 already opens the next cycle.
  for (const Case c : {Case{37, 30}, Case{14, 0}, Case{15, 15}, Case{0, 0}}) {
    SCOPED_TRACE(c.stars);
    NewWorld();
    store->DeleteAll();
    GameDataManager* data = StartManager();  // authored costs 5, 10 and 15
    // Hands out the stars at most 3 per level, since a level's record is capped there. For 37 that
    // is twelve levels with 3 and one with 1. The mission number rises on every pass because
    // repeating a level would keep its best result instead of adding to the total.
    for (int given = 0, m = 1; given < c.stars; ++m) {
      int s = std::min(3, c.stars - given);
      data->UpdateLevelResult(Result(1 + m / 9, m, s));
      given += s;
    }
    ASSERT_EQ(data->TotalStar(), c.stars);
    // Sets a claim first so that the reset has something to clear.
    data->SetGiftBoxClaim(2);
    data->ResetGiftBox();
    EXPECT_EQ(data->GetGiftBoxStartStar(), c.start);
    EXPECT_EQ(StoredJson()["GiftBox"]["claim"], engine::Json::parse("[false,false,false]"));
  }
}

TEST_F(Progress, GiftBoxTableWithTooFewBoxes_IsLogged_AndSteppedByItsLargestCost) {
  GameDataManager* data = StartManager();
  for (int m = 1; m <= 4; ++m) data->UpdateLevelResult(Result(1, m, 3));  // 12 stars
  engine::LogCapture log;
  data->starGiftBoxData =
      TableFromJson<game::GiftBoxData>(R"({"giftBoxList":[{"starCost":5},{"starCost":10}]})");
  data->ResetGiftBox();
  // With no third box the step is the largest cost, 10, so 12 stars round down to 10.
  EXPECT_EQ(data->GetGiftBoxStartStar(), 10);
  data->starGiftBoxData = TableFromJson<game::GiftBoxData>(R"({"giftBoxList":[]})");
  data->ResetGiftBox();
  // An empty list has no cost to step by, and the start must fall to 0 without dividing by it. The
  // previous start was 10, so this also shows that the reset rewrites the value.
  EXPECT_EQ(data->GetGiftBoxStartStar(), 0);
  data->starGiftBoxData = nullptr;
  data->ResetGiftBox();
  EXPECT_EQ(data->GetGiftBoxStartStar(), 0);
  // One line for each of the three resets: two boxes, no boxes and no table.
  EXPECT_EQ(log.Count("instead of at least 3"), 3) << log.Text();
}

TEST_F(Progress, GiftBoxClaims_OutsideZeroToTwoAreLoggedAndIgnored) {
  GameDataManager* data = StartManager();
  data->SetGiftBoxClaim(1);
  EXPECT_TRUE(data->IsGiftBoxClaim(1));
  engine::LogCapture log;
  const std::string before = Stored();
  data->SetGiftBoxClaim(3);
  data->SetGiftBoxClaim(-1);
  EXPECT_FALSE(data->IsGiftBoxClaim(3));
  EXPECT_EQ(Stored(), before);
  // Two rejected writes and one rejected read; the getter logs a bad index as well and answers
  // false.
  EXPECT_EQ(log.Count("does not exist"), 3);
}

TEST_F(Progress, InfinityLife_ExtendsFromNowOrFromTheRunningEnd) {
  GameDataManager* data = StartManager();
  EXPECT_FALSE(data->IsInfinityLifeActive());
  data->SetDate("infinity_life", FixedNow().AddDays(-1));
  data->AddInfinityLife(30);
  // The old period ended yesterday, so the 30 minutes count from now and not from that past end.
  EXPECT_EQ(data->GetDate("infinity_life"), FixedNow().AddMinutes(30));
  EXPECT_TRUE(data->IsInfinityLifeActive());

  data->SetDate("infinity_life", FixedNow().AddMinutes(10));
  data->AddInfinityLife(30);
  // Ten minutes were still running, so the new 30 are added to that end: 10 + 30 = 40.
  EXPECT_EQ(data->GetDate("infinity_life"), FixedNow().AddMinutes(40));
  EXPECT_EQ(data->GetInfinityLifeRemainTime(), TimeSpan::FromMinutes(40));

  engine::Clock::Advance(TimeSpan::FromMinutes(40));
  EXPECT_FALSE(data->IsInfinityLifeActive()) << "strictly more than 0 seconds left";
  EXPECT_EQ(data->GetInfinityLifeRemainTime(), TimeSpan::Zero());
}

TEST_F(Progress, RefillingLife_OnlyBelowTheCapWithADieTimeAndNoInfinitePeriod) {
  GameDataManager* data = StartManager();  // the cap is the authored 5 lives
  EXPECT_FALSE(data->IsRefillingLife()) << "no die time stored";
  // From here each step removes or adds one condition: a die time alone is not enough at 5 lives,
  // 4 lives start the refill, and an infinite period stops it again.
  data->SetDieTime(FixedNow());
  EXPECT_FALSE(data->IsRefillingLife()) << "at full lives";
  data->SetCurrency(Currency::Life, 4);
  EXPECT_TRUE(data->IsRefillingLife());
  EXPECT_EQ(data->GetLastTimeDie(), FixedNow());
  data->AddInfinityLife(10);
  EXPECT_FALSE(data->IsRefillingLife());
}

TEST_F(Progress, Skins) {
  GameDataManager* data = StartManager();
  EXPECT_TRUE(data->IsSkinUnlock(0));
  EXPECT_TRUE(data->IsSkinSelected(0));
  EXPECT_EQ(data->GetLockedSkinRemainId(), 1);
  store->SetString("user_info", "marker");
  data->UnlockSkin(0);
  // The marker stands in for the saved text, so any save shows up as its disappearance.
  EXPECT_NE(Stored(), "marker") << "saves even when already unlocked";
  data->UnlockSkin(2);
  data->UnlockSkin(2);
  // Unlocking skin 2 twice leaves its id in the list once.
  EXPECT_EQ(StoredJson()["UnlockSkins"], engine::Json::parse("[0,2]"));
  EXPECT_EQ(data->GetLockedSkinRemainId(), 1);
  data->SelectSkin(2);
  EXPECT_EQ(data->GetCurrentSkinId(), 2);
  for (const auto& skin : data->SkinData()->skinList) data->UnlockSkin(skin.id);
  // 0 is also the answer when nothing is left to unlock, so a caller cannot take it as proof that
  // skin 0 is locked.
  EXPECT_EQ(data->GetLockedSkinRemainId(), 0) << "every skin unlocked: the starting skin";
}

TEST_F(Progress, MetaGameSubRecords) {
  GameDataManager* data = StartManager();
  EXPECT_FALSE(data->IsLuckyWheelCreate());
  data->ResetWheelList(data->wheelData->GetRandomWheelList(false));
  EXPECT_EQ(data->GetSpinCount(), 0);
  EXPECT_EQ(data->GetLastLuckyWheelCreateTime(), FixedNow());
  auto wheel = data->GetCurrentWheel();
  // The list is a copy; the claim reaches the record when UpdateWheelList hands it back, and that
  // call also counts the spin.
  wheel[3].claim = true;
  // Without this hour, a spin that wrongly moved the creation date would go unnoticed.
  engine::Clock::Advance(TimeSpan::FromHours(1));
  data->UpdateWheelList(wheel);
  EXPECT_EQ(data->GetSpinCount(), 1);
  EXPECT_TRUE(data->GetCurrentWheel()[3].claim);
  EXPECT_EQ(data->GetLastLuckyWheelCreateTime(), FixedNow()) << "a spin keeps the creation date";

  data->ResetDailyReward(data->dailyRewardData->GetDailyRewardData(true));
  // A fresh week has no claim yet, shown by the minimum date; the update below sets it to the
  // current time.
  EXPECT_EQ(data->GetLastClaimDailyRewardTime(), DateTime::MinValue());
  auto week = data->GetDailyRewardList();
  ASSERT_EQ(week.size(), 7u);
  week[0].claim = true;
  data->UpdateDailyRewardList(week);
  EXPECT_EQ(data->GetLastClaimDailyRewardTime(), FixedNow().AddHours(1));
  EXPECT_EQ(data->GetDailyRewardCreateTime(), FixedNow().AddHours(1));
  EXPECT_TRUE(data->GetDailyRewardList()[0].claim);

  data->ResetDailyGift(data->dailyGiftData->GetDailyGiftData());
  auto gifts = data->GetDailyGiftList();
  gifts[0].claim = true;
  engine::Clock::Advance(TimeSpan::FromHours(1));
  data->UpdateDailyGiftList(gifts);
  // The gifts were created at one hour and claimed at two. Their creation date follows the claim,
  // where the wheel's date stayed put.
  EXPECT_EQ(data->GetDailyGiftCreateTime(), FixedNow().AddHours(2)) << "moved to the claim";
  EXPECT_TRUE(data->GetDailyGiftList()[0].claim);
}

TEST_F(Progress, SubRecordReadsWithoutARecord_AreLoggedAndEmpty_UpdatesMakeIt) {
  GameDataManager* data = StartManager();
  engine::LogCapture log;
  EXPECT_TRUE(data->GetCurrentWheel().empty());
  EXPECT_TRUE(data->GetDailyRewardList().empty());
  EXPECT_TRUE(data->GetDailyGiftList().empty());
  EXPECT_EQ(log.Count("stored yet"), 3);
  // An update needs no earlier reset: it creates the record and counts as its first spin.
  data->UpdateWheelList({game::WheelRewardInfo{}});
  EXPECT_TRUE(data->IsLuckyWheelCreate());
  EXPECT_EQ(data->GetSpinCount(), 1);
}

TEST_F(Progress, ShopRecords_UseTheEntryNameInTheirKeys) {
  GameDataManager* data = StartManager();
  data->SetTriggerNoti(ShopId::SpecialOffer);
  data->SetBuyItem(ShopId::StarterPack);
  data->SetActiveOfferTime(ShopId::StarterPack);
  data->SetLastTimeClaimShopItem(ShopId::DailyDeal);
  data->SetClaimShopItemCount(ShopId::DailyDeal, 1);
  // One snapshot taken after all five calls, none of which is followed by a Save.
  engine::Json j = StoredJson();
  EXPECT_EQ(j["TriggerDict"]["triggered_SpecialOffer"], true);
  EXPECT_EQ(j["TriggerDict"]["buy_StarterPack"], true);
  // Dates are stored as month/day/year with a 12-hour clock, so 15:20:11 becomes 3:20:11 PM.
  EXPECT_EQ(j["DateDict"]["activeTime_StarterPack"], "12/18/2026 3:20:11 PM");
  EXPECT_EQ(j["DateDict"]["lastTimeClaim_DailyDeal"], "12/18/2026 3:20:11 PM");
  EXPECT_EQ(j["Currency"]["claim_DailyDeal_count"], 1);
  EXPECT_TRUE(data->GetTriggerNoti(ShopId::SpecialOffer));
  // The purchase and the offer time were set for StarterPack; another entry must still read its
  // defaults.
  EXPECT_FALSE(data->IsItemBought(ShopId::SpecialOffer));
  EXPECT_EQ(data->GetActiveOfferTime(ShopId::SpecialOffer), DateTime::MinValue());
  EXPECT_EQ(data->GetLastTimeClaimShopItem(ShopId::DailyDeal), FixedNow());
  EXPECT_EQ(data->GetClaimShopItemCount(ShopId::DailyDeal), 1);
}

TEST_F(Progress, BlockAdPiggyBankAndBattlePassFlags) {
  GameDataManager* data = StartManager();
  EXPECT_FALSE(data->GetBlockAd());
  data->SetBlockAd();
  EXPECT_TRUE(data->GetBlockAd());
  data->UpdatePiggyBankCoin(250);
  data->SetBuyPiggyBankTrigger();
  EXPECT_EQ(data->GetPiggyBankCoin(), 250);
  // The coins are at 250 before this, so the 0 below comes from the reset; the BlockAd flag set
  // earlier must survive it.
  data->ResetPiggyBank();
  data->SetBattlePass();
  engine::Json j = StoredJson();
  EXPECT_EQ(j["Currency"]["piggy_bank"], 0);
  EXPECT_EQ(j["TriggerDict"]["piggy_bank_ticket"], false);
  EXPECT_EQ(j["TriggerDict"]["BattlePass"], true);
  EXPECT_EQ(j["TriggerDict"]["BlockAd"], true);
}

}  // namespace
}  // namespace data_tests
