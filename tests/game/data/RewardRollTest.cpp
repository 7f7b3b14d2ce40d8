// The reward rolls with a seeded shared generator: entry rolls, the daily-reward week, daily gifts,
// the wheel and the gift boxes, and the logged safe defaults for malformed tables.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/data/DailyGiftData.h"
#include "game/data/DailyRewardData.h"
#include "game/data/GiftBoxData.h"
#include "game/data/RewardInfo.h"
#include "game/data/WheelData.h"
#include "game/foundation/Extended.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

using game::Currency;
using game::RewardData;
using game::RewardInfo;

// The bounds are stored exactly as given, so a test can pass them reversed or at the limits of
// int. The optional rewards field is left alone and stays absent until the first SpawnReward.
RewardInfo Entry(Currency c, int min, int max, int divisibleBy) {
  RewardInfo e;
  e.currency = c;
  e.minValue = min;
  e.maxValue = max;
  e.divisibleBy = divisibleBy;
  return e;
}

// Relies on the booster kinds standing next to each other in Currency, from InfinityBullet to
// Bomb. An enumerator inserted between them would count as a booster here.
bool IsBooster(Currency c) { return c >= Currency::InfinityBullet && c <= Currency::Bomb; }

class Rolls : public ::testing::Test {
 protected:
  // Reseeds before each test, so a test's draws do not depend on which tests ran earlier. The
  // generator behind game::Extended is separate and is not reset here.
  void SetUp() override { engine::Random::InitState(42); }
};

TEST_F(Rolls, Amount_IsLoweredToAMultiple_MaxGivesTheMaximum) {
  RewardInfo entry = Entry(Currency::Coin, 100, 250, 50);
  std::map<int, int> seen;
  // Both bounds are included, so 100 to 250 holds 151 values, and each is expected about 200
  // times.
  constexpr int ROLLS = 151 * 200;
  for (int i = 0; i < ROLLS; ++i) {
    entry.SpawnReward(true, false);
    ASSERT_EQ(entry.rewards->size(), 1u);
    ++seen[(*entry.rewards)[0].value];
  }
  EXPECT_EQ(seen.size(), 4u);
  // Every draw from 100 to 149 is lowered to 100, and likewise for 150 and 200, so each of these
  // multiples collects 50 source values. The top multiple has only one source value, hence its far
  // smaller expected count below.
  for (int v : {100, 150, 200}) EXPECT_NEAR(seen[v], 50 * 200, 500) << v;
  EXPECT_NEAR(seen[250], 200, 60) << "only a draw of exactly 250";

  entry.SpawnReward(true, true);
  EXPECT_EQ(*entry.rewards, (std::vector<RewardData>{{Currency::Coin, 250}}));
  // 275 is not a multiple of 50. Lowering it would give 250, so the result shows that the maximum
  // skips that step.
  entry.maxValue = 275;
  entry.SpawnReward(true, true);
  EXPECT_EQ((*entry.rewards)[0].value, 275) << "the maximum is not lowered";
  // A divisor of zero must not reach a division. The range is still 100 to 275, so the 0 cannot be
  // a drawn amount.
  entry.divisibleBy = 0;
  entry.SpawnReward(true, false);
  EXPECT_EQ((*entry.rewards)[0].value, 0);
}

TEST_F(Rolls, MaxStillDrawsOnce_SoTheSequenceMatchesAPlainRoll) {
  RewardInfo entry = Entry(Currency::Gem, 1, 9, 1);
  entry.SpawnReward(true, true);
  // This value marks how far the sequence has advanced after a maximum roll. If that roll skipped
  // its draw, the plain roll after the reseed would leave the generator one step further on and
  // the two numbers would differ.
  int next = engine::Random::Range(0, 1000);
  engine::Random::InitState(42);
  entry.SpawnReward(true, false);
  EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

// The first argument of SpawnReward chooses the mode: true gives the whole amount to one booster
// kind, false picks a kind for each unit and merges equal kinds.
TEST_F(Rolls, Boosters_SameKindOrSplitByUnit) {
  RewardInfo entry = Entry(Currency::Booster, 3, 3, 1);
  for (int i = 0; i < 50; ++i) {
    entry.SpawnReward(true, false);
    ASSERT_EQ(entry.rewards->size(), 1u);
    EXPECT_TRUE(IsBooster((*entry.rewards)[0].currency));
    EXPECT_EQ((*entry.rewards)[0].value, 3);
  }
  // Three units can fall on one, two or three kinds. Two Heal and one Bomb, for example, give two
  // entries with values 2 and 1. The sum stays 3 however they fall, and 200 rolls are enough to
  // meet all three sizes.
  std::set<size_t> sizes;
  for (int i = 0; i < 200; ++i) {
    entry.SpawnReward(false, false);
    int sum = 0;
    std::set<Currency> kinds;
    for (const RewardData& r : *entry.rewards) {
      EXPECT_TRUE(IsBooster(r.currency));
      kinds.insert(r.currency);
      sum += r.value;
    }
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(kinds.size(), entry.rewards->size()) << "one entry per kind";
    sizes.insert(entry.rewards->size());
  }
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
  // With no units to hand out the list is present but empty, which differs from an entry that was
  // never rolled.
  entry.minValue = entry.maxValue = 0;
  entry.SpawnReward(false, false);
  EXPECT_TRUE(entry.rewards->empty());
}

TEST_F(Rolls, KindsThatRollToNothing_AndTheReplacedRoll) {
  for (Currency c :
       {Currency::Ad, Currency::Star, Currency::BlockAd, Currency::Magnet, Currency::GoldenTicket}) {
    RewardInfo entry = Entry(c, 1, 5, 1);
    // A leftover roll is planted first, so the empty result proves that SpawnReward replaces the
    // old list even when the kind gives nothing.
    entry.rewards = std::vector<RewardData>{{Currency::Coin, 9}};
    entry.SpawnReward(true, false);
    ASSERT_TRUE(entry.rewards.has_value());
    EXPECT_TRUE(entry.rewards->empty()) << engine::EnumName(c);
  }
}

TEST_F(Rolls, RangeAuthoredTheWrongWayRound_IsLoggedAndUsedInOrder) {
  engine::LogCapture log;
  RewardInfo entry = Entry(Currency::Coin, 300, 100, 100);
  std::set<int> seen;
  // Once the bounds are swapped the range is 100 to 300. The value 300 needs a draw of exactly
  // 300, one in 201, so whether it turns up within 100 rolls depends on the seed from SetUp and on
  // the number of draws made before it.
  for (int i = 0; i < 100; ++i) {
    entry.SpawnReward(true, false);
    seen.insert((*entry.rewards)[0].value);
  }
  EXPECT_EQ(seen, (std::set<int>{100, 200, 300}));
  // The maximum is the larger bound, 300, although the maxValue field holds 100.
  entry.SpawnReward(true, true);
  EXPECT_EQ((*entry.rewards)[0].value, 300);
  EXPECT_TRUE(log.Contains("minValue 300 is above maxValue 100")) << log.Text();
}

TEST_F(Rolls, ExtremeRanges_DoNotOverflow) {
  // An exclusive upper bound of maxValue + 1 would not fit in an int here. Dividing by -1 and
  // multiplying back leaves a drawn value unchanged.
  RewardInfo entry =
      Entry(Currency::Coin, std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max(), -1);
  entry.SpawnReward(true, false);
  EXPECT_EQ((*entry.rewards)[0].value, std::numeric_limits<int>::max() - 1);
  // The quotient is 2147483648, one more than an int can hold. Multiplying it by -1 brings the
  // result back into range.
  entry = Entry(Currency::Coin, std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), -1);
  entry.SpawnReward(true, false);
  EXPECT_EQ((*entry.rewards)[0].value, std::numeric_limits<int>::min()) << "INT_MIN / -1 is worked out wide";
}

TEST_F(Rolls, DailyRewardWeek_FirstDayAtMaximumOnTheFirstWeek) {
  auto table = TableFromJson<game::DailyRewardData>(R"({"dailyRewardList":[
      {"day":"1","number":2,"dailyRewardItems":[{"currency":"Coin","minValue":100,"maxValue":250,"divisibleBy":50},
                                                {"currency":"Gem","minValue":1,"maxValue":9,"divisibleBy":1},
                                                {"currency":"Life","minValue":1,"maxValue":1,"divisibleBy":1}]},
      {"day":"2","number":1,"dailyRewardItems":[{"currency":"Gem","minValue":5,"maxValue":5,"divisibleBy":5},
                                                {"currency":"Coin","minValue":1,"maxValue":1,"divisibleBy":1}]},
      {"day":"7","number":1,"dailyRewardItems":[{"currency":"Ad","minValue":1,"maxValue":1,"divisibleBy":1}]}]})");
  // Day 1 takes two of its three entries, so Life is left out, and both taken entries come at
  // their maximum because the argument says this is the first week.
  auto week = table->GetDailyRewardData(true);
  ASSERT_EQ(week.size(), 3u);
  EXPECT_EQ(week[0].day, "1");
  EXPECT_EQ(week[0].rewards, (std::vector<RewardData>{{Currency::Coin, 250}, {Currency::Gem, 9}}));
  EXPECT_EQ(week[1].rewards, (std::vector<RewardData>{{Currency::Gem, 5}}))
      << "only the first `number` entries";
  EXPECT_TRUE(week[2].rewards.empty()) << "an Ad entry gives a day without rewards";
  EXPECT_FALSE(week[0].claim);

  // A plain roll gives 250 only for a draw of exactly 250, one in 151, while the first-week rule
  // would give it every time.
  for (int i = 0; i < 20; ++i) {
    auto later = table->GetDailyRewardData(false);
    EXPECT_LE(later[0].rewards[0].value, 200) << "not at the maximum unless the first week";
  }
}

TEST_F(Rolls, DailyRewardDayAskingForMoreEntriesThanItHas_IsLoggedAndClamped) {
  auto table = TableFromJson<game::DailyRewardData>(
      R"({"dailyRewardList":[{"day":"1","number":4,"dailyRewardItems":[
          {"currency":"Coin","minValue":10,"maxValue":10,"divisibleBy":10}]}]})");
  // Capturing starts after the table is loaded, so the message checked below comes from building
  // the week.
  engine::LogCapture log;
  auto week = table->GetDailyRewardData(false);
  EXPECT_EQ(week[0].rewards, (std::vector<RewardData>{{Currency::Coin, 10}}));
  EXPECT_TRUE(log.Contains("asks for 4 entries but has 1")) << log.Text();
}

TEST_F(Rolls, DailyGifts_PickWithRepeats_EmptyGroupLogged) {
  auto table = TableFromJson<game::DailyGiftData>(R"({"dailyGiftList":[
      {"number":3,"dailyGiftItems":[{"currency":"Coin","minValue":100,"maxValue":100,"divisibleBy":1}]},
      {"number":2,"dailyGiftItems":[]},
      {"number":0,"dailyGiftItems":[{"currency":"Gem","minValue":1,"maxValue":1,"divisibleBy":1}]}]})");
  engine::LogCapture log;
  auto gifts = table->GetDailyGiftData();
  ASSERT_EQ(gifts.size(), 3u);
  // Three picks from a single entry stay three separate rewards of 100; they are not merged into
  // one of 300.
  EXPECT_EQ(gifts[0].rewards, (std::vector<RewardData>(3, {Currency::Coin, 100})));
  EXPECT_TRUE(gifts[1].rewards.empty());
  EXPECT_TRUE(gifts[2].rewards.empty());
  EXPECT_TRUE(log.Contains("asks for 2 picks but has no entries")) << log.Text();
}

TEST_F(Rolls, FirstWheel_FillsAGroupWithItsFirstReceiveEntry_ThenShuffles) {
  auto table = TableFromJson<game::WheelData>(R"({"wheelList":[
      {"groupId":"a","numberInWheel":2,"wheelItems":[
          {"currency":"Coin","minValue":1,"maxValue":1,"divisibleBy":1,"percent":5},
          {"currency":"Gem","minValue":7,"maxValue":7,"divisibleBy":1,"percent":2.5,"firstReceive":true}]},
      {"groupId":"b","numberInWheel":3,"wheelItems":[
          {"currency":"Life","minValue":1,"maxValue":1,"divisibleBy":1,"percent":1}]},
      {"groupId":"empty","numberInWheel":1,"wheelItems":[]}]})");
  engine::LogCapture log;
  auto wheel = table->GetRandomWheelList(true);
  // Group a gives 2 slots, group b gives 3 and the empty group gives none. Group b has no
  // first-receive entry and still fills all its slots.
  ASSERT_EQ(wheel.size(), 5u);
  int gems = 0;
  for (const auto& slot : wheel) {
    if (slot.currency == Currency::Gem) {
      ++gems;
      EXPECT_FLOAT_EQ(slot.percent, 2.5f);
      EXPECT_TRUE(slot.firstReceive);
    }
    EXPECT_FALSE(slot.rewards.has_value()) << "not rolled yet";
  }
  EXPECT_EQ(gems, 2) << "two identical first-receive slots";
  EXPECT_TRUE(log.Contains("group \"empty\" gives 1 slots but has no entries")) << log.Text();

  // Slots are copies: rolling one changes neither the table nor the other slots.
  wheel[0].SpawnReward(true, false);
  auto again = table->GetRandomWheelList(true);
  for (const auto& slot : again) EXPECT_FALSE(slot.rewards.has_value());

  // Later wheels pick uniformly within the group.
  std::set<Currency> kinds;
  // Group a offers two slots per wheel, so 30 wheels make 60 picks between Coin and Gem, and
  // missing either one is practically impossible.
  for (int i = 0; i < 30; ++i) {
    for (const auto& slot : table->GetRandomWheelList(false)) kinds.insert(slot.currency);
  }
  EXPECT_EQ(kinds, (std::set<Currency>{Currency::Coin, Currency::Gem, Currency::Life}));
}

TEST_F(Rolls, WheelShuffle_UsesTheUtilityGenerator) {
  // Each group has one entry and one slot, so the picks have a single possible outcome and only
  // the shuffle can change the order.
  auto table = TableFromJson<game::WheelData>(R"({"wheelList":[
      {"groupId":"a","numberInWheel":1,"wheelItems":[{"currency":"Coin","minValue":1,"maxValue":1,"divisibleBy":1}]},
      {"groupId":"b","numberInWheel":1,"wheelItems":[{"currency":"Gem","minValue":1,"maxValue":1,"divisibleBy":1}]},
      {"groupId":"c","numberInWheel":1,"wheelItems":[{"currency":"Life","minValue":1,"maxValue":1,"divisibleBy":1}]}]})");
  auto order = [&] {
    std::vector<Currency> out;
    for (const auto& s : table->GetRandomWheelList(false)) out.push_back(s.currency);
    return out;
  };
  game::Extended::rng() = engine::RandomGenerator(7);
  auto first = order();
  // The first call moved this generator on, so it must be put back to the same state before the
  // second wheel is compared.
  game::Extended::rng() = engine::RandomGenerator(7);
  engine::Random::InitState(999);  // the shared generator does not decide the order
  EXPECT_EQ(order(), first);
}

TEST_F(Rolls, GiftBox_DoublesARepeatedKind_AbsentForAnUnknownCost) {
  auto table = TableFromJson<game::GiftBoxData>(R"({"giftBoxList":[
      {"starCost":10,"numberInBox":2,"boxItems":[{"currency":"Coin","minValue":100,"maxValue":100,"divisibleBy":1}]},
      {"starCost":5,"numberInBox":1,"boxItems":[{"currency":"Booster","minValue":2,"maxValue":2,"divisibleBy":1}]},
      {"starCost":15,"numberInBox":3,"boxItems":[{"currency":"Skin","minValue":4,"maxValue":4,"divisibleBy":1}]},
      {"starCost":20,"numberInBox":0,"boxItems":[{"currency":"Gem","minValue":1,"maxValue":1,"divisibleBy":1}]},
      {"starCost":25,"numberInBox":2,"boxItems":[]}]})");
  // The boxes are authored as 10, 5, 15, 20, 25, so the ascending result does not come from file
  // order.
  EXPECT_EQ(table->GetStarCostOrderd(), (std::vector<int>{5, 10, 15, 20, 25}));
  EXPECT_EQ(*table->GetAvailableReward(10), (std::vector<RewardData>{{Currency::Coin, 200}}));
  auto booster = *table->GetAvailableReward(5);
  ASSERT_EQ(booster.size(), 1u);
  EXPECT_TRUE(IsBooster(booster[0].currency));
  EXPECT_EQ(booster[0].value, 2);
  // Skin tells doubling from adding: three draws go 4, 8, 16, whereas adding 4 each time would end
  // at 12. The two Coin draws above give 200 either way.
  EXPECT_EQ(*table->GetAvailableReward(15), (std::vector<RewardData>{{Currency::Skin, 16}}))
      << "a skin entry is not special-cased: rolled 4, doubled twice";
  // A known cost with zero draws gives a present, empty list. Only a cost without a box gives an
  // absent result, as for 7 below.
  EXPECT_TRUE(table->GetAvailableReward(20)->empty());
  engine::LogCapture log;
  EXPECT_TRUE(table->GetAvailableReward(25)->empty());
  EXPECT_TRUE(log.Contains("has 2 draws but no entries")) << log.Text();
  EXPECT_FALSE(table->GetAvailableReward(7).has_value());
}

// The test makes the expected draws by hand, reseeds, and lets the box make them again. Adding,
// dropping or reordering a draw in the box code breaks the match.
TEST_F(Rolls, GiftBox_DrawOrderIsEntryThenBoosterKindThenAmount) {
  auto table = TableFromJson<game::GiftBoxData>(R"({"giftBoxList":[{"starCost":5,"numberInBox":1,"boxItems":[
      {"currency":"Coin","minValue":1,"maxValue":9,"divisibleBy":1},
      {"currency":"Booster","minValue":1,"maxValue":9,"divisibleBy":1}]}]})");
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    int entry = engine::Random::Range(0, 2);
    // Upper bounds are exclusive, so 4 to 8 covers the four booster values 4 to 7. A Coin entry
    // draws no kind, which makes its amount the second draw instead of the third.
    Currency kind = entry == 0 ? Currency::Coin : static_cast<Currency>(engine::Random::Range(4, 8));
    int amount = engine::Random::Range(1, 10);
    engine::Random::InitState(seed);
    EXPECT_EQ(*table->GetAvailableReward(5), (std::vector<RewardData>{{kind, amount}})) << seed;
  }
}

using SkinRolls = DataTest;

TEST_F(SkinRolls, SkinEntry_GivesTheFirstLockedSkin_OrTheStartingSkin) {
  // The value of a rolled skin is a skin id, not an amount. The range 5 to 9 contains neither 0
  // nor 1, so the results below cannot come from it.
  RewardInfo entry = Entry(Currency::Skin, 5, 9, 1);
  entry.SpawnReward(true, false);
  EXPECT_EQ(*entry.rewards, (std::vector<RewardData>{{Currency::Skin, 0}})) << "no data manager: skin 0";
  game::GameDataManager* data = StartManager();
  entry.SpawnReward(true, false);
  EXPECT_EQ(*entry.rewards, (std::vector<RewardData>{{Currency::Skin, 1}}));
  // With every skin unlocked there is no locked one left to give, so the roll falls back to id 0.
  for (const auto& skin : data->SkinData()->skinList) data->UnlockSkin(skin.id);
  entry.SpawnReward(true, false);
  EXPECT_EQ(*entry.rewards, (std::vector<RewardData>{{Currency::Skin, 0}}));
}

}  // namespace
}  // namespace data_tests
