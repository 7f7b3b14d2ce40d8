// The stored text of the player record: the first-run record, the round trip, the reader's tolerance
// and the recovery from a stored text that cannot be read.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

using game::Currency;
using game::GameDataManager;

// The tests compare this text as a whole string, so member order, spacing and the null members all
// count. The adjacent raw strings are joined by the compiler with nothing between them, which is
// why each piece has to end with its own comma. The date is the test clock's start, 15:20:11 on 18
// December 2026, in the US form used inside DateDict.
constexpr const char* NEW_RECORD =
    R"({"Currency":{"Life":5,"current_chapter":1,"current_mission":1},)"
    R"("DateDict":{"date_create":"12/18/2026 3:20:11 PM"},"TriggerDict":{},"UnlockSkins":[0],"CurrentSkin":0,)"
    R"("LuckyWheelInfo":null,"DailyRewardInfo":null,"DailyGiftInfo":null,"LastGameResult":null,"LevelResult":[],)"
    R"("GiftBox":{"startStar":0,"claim":[false,false,false]}})";

using StoredForm = DataTest;

TEST_F(StoredForm, FirstRun_WritesTheNewRecordExactly) {
  GameDataManager* data = StartManager();
  ASSERT_TRUE(data->Initialized());
  EXPECT_EQ(Stored(), NEW_RECORD);
  // An empty store is a first run and not damage, so nothing may be set aside.
  EXPECT_FALSE(store->HasKey(GameDataManager::DAMAGED_USER_INFO_KEY));
}

// Gives nearly every member a value other than its first-run one before comparing, since a member
// left at its default would look right even if the reader skipped it.
TEST_F(StoredForm, FullRecord_RoundTripWritesIdenticalText) {
  GameDataManager* data = StartManager();
  data->UpdateCurrency(Currency::Coin, 1234);
  data->SetTrigger("buy_StarterPack", true);
  data->AddInfinityLife(30);
  data->UnlockSkin(3);
  data->SelectSkin(3);
  std::vector<game::WheelRewardInfo> wheel = data->wheelData->GetRandomWheelList(true);
  for (auto& slot : wheel) slot.SpawnReward(true, false);
  wheel[0].percent = 12.5f;
  // 12.5 has an exact binary form but 0.1 has not, so this slot shows that the written digits read
  // back to the same float and are then written the same way again.
  wheel[1].percent = 0.1f;
  wheel[2].rewards.reset();  // a slot never rolled is stored as null
  data->ResetWheelList(wheel);
  data->ResetDailyReward(data->dailyRewardData->GetDailyRewardData(true));
  // The clock moves only after the wheel and the daily reward are stamped, so the same text holds
  // a whole-second date (15:20:11) and one with a fraction (15:20:11.25).
  engine::Clock::Advance(engine::TimeSpan::FromMilliseconds(250));  // a fraction of a second in an ISO date
  data->ResetDailyGift(data->dailyGiftData->GetDailyGiftData());
  data->UpdateGameResult({1, 2, true, 2, 95, 4, 120, 1});
  data->UpdateLevelResult({1, 1, true, 3, 0, 0, 0, 0});
  data->UpdateLevelResult({1, 2, true, 2, 0, 0, 0, 0});
  data->SetGiftBoxClaim(1);
  const std::string first = Stored();

  // A second start reads the text into a new manager and writes it back unchanged.
  NewWorld();
  GameDataManager* again = StartManager();
  ASSERT_TRUE(again->Initialized());
  // An explicit save makes the new manager write out what it read; without it the comparison could
  // pass on the old text left untouched.
  again->Save();
  EXPECT_EQ(Stored(), first);
  EXPECT_NE(first.find(R"("createDate":"2026-12-18T15:20:11+07:00")"), std::string::npos) << first;
  EXPECT_NE(first.find(R"("createDate":"2026-12-18T15:20:11.25+07:00")"), std::string::npos) << first;
  // The minimum date is written without an offset, unlike the two dates above with +07:00.
  EXPECT_NE(first.find(R"("claimDate":"0001-01-01T00:00:00")"), std::string::npos) << first;
  EXPECT_NE(first.find(R"("percent":12.5)"), std::string::npos) << first;
  EXPECT_NE(first.find(R"("rewards":null,"percent")"), std::string::npos) << first;
}

TEST_F(StoredForm, Reader_IgnoresUnknown_KeepsDefaultsForMissing_TakesAnyOrder) {
  // GiftBox comes first here and Currency near the end, the reverse of the written order, and
  // startStar and claim are swapped too, so a reader that relied on position would fail.
  store->SetString("user_info",
                   R"({"GiftBox":{"claim":[true,false,false],"startStar":15},"Extra":{"deep":[1,2]},)"
                   R"("CurrentSkin":2,"UnlockSkins":[0,2],"Currency":{"Coin":40},)"
                   R"("DateDict":{"date_create":"3/4/2025 9:05:00 AM"}})");
  engine::LogCapture log;
  GameDataManager* data = StartManager();
  ASSERT_TRUE(data->Initialized());
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 40);
  EXPECT_EQ(data->GetCurrentSkinId(), 2);
  EXPECT_TRUE(data->IsSkinUnlock(2));
  EXPECT_EQ(data->GetGiftBoxStartStar(), 15);
  EXPECT_TRUE(data->IsGiftBoxClaim(0));
  // The US form puts the month first: 3/4/2025 is 4 March, not 3 April.
  EXPECT_EQ(data->GetDateCreate(), engine::DateTime::FromYmdHms(2025, 3, 4, 9, 5, 0))
      << "the stored date wins";
  EXPECT_EQ(data->TotalStar(), 0) << "no LevelResult member: an empty list";
  EXPECT_FALSE(data->GetLastGameResult());
  EXPECT_FALSE(data->IsLuckyWheelCreate());
  EXPECT_FALSE(log.Contains("Extra")) << log.Text();
  EXPECT_FALSE(store->HasKey(GameDataManager::DAMAGED_USER_INFO_KEY)) << "nothing was unreadable";

  data->Save();
  // This check needs a Json that iterates in the order of the text; one that sorted its keys would
  // put CurrentSkin before DateDict.
  engine::Json saved = StoredJson();
  std::vector<std::string> order;
  for (auto it = saved.begin(); it != saved.end(); ++it) order.push_back(it.key());
  EXPECT_EQ(order, (std::vector<std::string>{"Currency", "DateDict", "TriggerDict", "UnlockSkins",
                                             "CurrentSkin", "LuckyWheelInfo", "DailyRewardInfo",
                                             "DailyGiftInfo", "LastGameResult", "LevelResult", "GiftBox"}))
      << "written in declared order, unknown members dropped";
}

TEST_F(StoredForm, UnreadableText_IsKeptAside_AndANewRecordIsMade) {
  // Well-formed JSON with 20000 nested arrays, so only its depth can make it unreadable. Reading
  // it must end in the same recovery as a syntax error and not exhaust the stack.
  const std::string deep = "{\"Currency\":" + std::string(20000, '[') + std::string(20000, ']') + "}";
  // The cases are a text cut off in the middle, four valid documents whose root is not an object,
  // a number beyond the range of a double (about 1.8e308), and the deep nesting.
  const std::string cases[] = {"{\"Currency\":{\"Coin\":5",       "null", "[1,2,3]", "\"text\"", "12",
                               "{\"Currency\":{\"Coin\":1e400}}", deep};
  for (const std::string& damaged : cases) {
    // The deep case is about 40000 characters long, so the trace shows only the start of each
    // text.
    SCOPED_TRACE(damaged.substr(0, 40));
    NewWorld();
    // Clears the text set aside by the previous case. If it stayed, this case's text would go
    // under a numbered key, as the next test shows, and the check on the plain key would fail.
    store->DeleteAll();
    store->SetString("user_info", damaged);
    engine::LogCapture log;
    GameDataManager* data = StartManager();
    ASSERT_TRUE(data->Initialized()) << "start-up goes on";
    EXPECT_EQ(Stored(), NEW_RECORD);
    EXPECT_EQ(store->GetString(GameDataManager::DAMAGED_USER_INFO_KEY), damaged) << "nothing is lost";
    EXPECT_TRUE(log.Contains("the stored player record cannot be read")) << log.Text();
  }
}

// A second damaged text goes under the same key with "_2" added, so both the earlier and the newer
// one can still be recovered.
TEST_F(StoredForm, DamagedTextKeptEarlier_IsNotOverwritten) {
  store->SetString(GameDataManager::DAMAGED_USER_INFO_KEY, "older damage");
  store->SetString("user_info", "not json");
  StartManager();
  EXPECT_EQ(store->GetString(GameDataManager::DAMAGED_USER_INFO_KEY), "older damage");
  EXPECT_EQ(store->GetString(std::string(GameDataManager::DAMAGED_USER_INFO_KEY) + "_2"), "not json");
}

// Damage is handled member by member: the root is a readable object, so the good values beside the
// bad ones survive and no new record replaces them.
TEST_F(StoredForm, WrongTypedMembers_ReadAsMissing_AreLogged_AndTheTextIsKept) {
  const std::string text =
      R"({"Currency":{"Coin":"lots","Gem":7},"DateDict":{"date_create":5},"TriggerDict":{"BlockAd":"yes"},)"
      R"("CurrentSkin":"two","LuckyWheelInfo":42,"DailyGiftInfo":{"createDate":true,"dailyGiftList":[]},)"
      R"("LevelResult":{"chapter":1},"GiftBox":{"startStar":5,"claim":[true]}})";
  store->SetString("user_info", text);
  engine::LogCapture log;
  GameDataManager* data = StartManager();
  ASSERT_TRUE(data->Initialized());

  EXPECT_EQ(data->GetCurrency(Currency::Gem), 7);
  // Coin and Gem sit in the same dictionary, so this pair shows that one bad entry does not
  // discard its neighbours.
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 0) << "an unreadable counter reads as absent";
  EXPECT_EQ(data->GetDateCreate(), FixedNow()) << "an unreadable date keeps the new record's";
  EXPECT_FALSE(data->GetBlockAd());
  EXPECT_EQ(data->GetCurrentSkinId(), 0);
  EXPECT_FALSE(data->IsLuckyWheelCreate()) << "a sub-record of the wrong kind stays absent";
  ASSERT_TRUE(data->IsDailyGiftCreate()) << "a sub-record of the right kind keeps what it could read";
  // createDate held a boolean, so the sub-record exists but its date stays at the minimum.
  EXPECT_EQ(data->GetDailyGiftCreateTime(), engine::DateTime::MinValue());
  EXPECT_EQ(data->TotalStar(), 0);
  EXPECT_EQ(data->GetGiftBoxStartStar(), 5);
  EXPECT_TRUE(data->IsGiftBoxClaim(0));
  // The stored list has a single flag. It is padded with false, so index 2 can be asked for
  // without running past the end.
  EXPECT_FALSE(data->IsGiftBoxClaim(2)) << "the claim flags are made up to three";

  for (const char* path :
       {"$.Currency.Coin", "$.DateDict.date_create", "$.TriggerDict.BlockAd", "$.CurrentSkin",
        "$.LuckyWheelInfo", "$.DailyGiftInfo.createDate", "$.LevelResult"}) {
    EXPECT_TRUE(log.Contains(std::string("user_info: ") + path)) << path << "\n" << log.Text();
  }
  // The start succeeded, but the next save would write the record without the values it could not
  // read, so the whole original text is kept as well.
  EXPECT_EQ(store->GetString(GameDataManager::DAMAGED_USER_INFO_KEY), text);
}

TEST_F(StoredForm, NumbersOutOfRangeOfTheirMember_ReadAsMissing_AndTheTextIsKept) {
  // Coin and Gem are beyond 32 bits: cut down they would become 3000000000 - 4294967296 =
  // -1294967296 and 4294967297 - 4294967296 = 1, both plausible amounts. Life and Bomb are the
  // exact limits. 1e10 and 1e300 are valid doubles, so the parser accepts them and the range check
  // has to turn them away.
  const std::string text =
      R"({"Currency":{"Coin":3000000000,"Gem":4294967297,"Life":-2147483648,"Bomb":2147483647},)"
      R"("CurrentSkin":1e10,"UnlockSkins":[0,1e300]})";
  store->SetString("user_info", text);
  engine::LogCapture log;
  GameDataManager* data = StartManager();
  ASSERT_TRUE(data->Initialized());
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 0) << "no wrap to -1294967296";
  EXPECT_EQ(data->GetCurrency(Currency::Gem), 0) << "no wrap to 1";
  EXPECT_EQ(data->GetCurrency(Currency::Life), -2147483648LL) << "the limits themselves are in range";
  EXPECT_EQ(data->GetCurrency(Currency::Bomb), 2147483647);
  EXPECT_EQ(data->GetCurrentSkinId(), 0);
  // List elements are logged by index, so $.UnlockSkins.1 is the second element, 1e300.
  for (const char* path : {"$.Currency.Coin", "$.Currency.Gem", "$.CurrentSkin", "$.UnlockSkins.1"}) {
    EXPECT_TRUE(log.Contains(std::string("user_info: ") + path)) << path << "\n" << log.Text();
  }
  EXPECT_EQ(store->GetString(GameDataManager::DAMAGED_USER_INFO_KEY), text);
}

TEST_F(StoredForm, Dates_WrittenInTheFixedUsForm_ReadFromUsOrIso_UnreadableIsMinimum) {
  GameDataManager* data = StartManager();
  data->SetDate("sample", engine::DateTime::FromYmdHms(2027, 1, 2, 0, 5, 9));
  // Midnight is written as hour 12 AM. Month, day and hour have no leading zero, while minutes and
  // seconds are padded to two digits.
  EXPECT_EQ(StoredJson()["DateDict"]["sample"], "1/2/2027 12:05:09 AM");

  store->SetString("user_info",
                   R"({"DateDict":{"iso":"2027-05-06T07:08:09+07:00","us":"11/30/2026 11:59:59 PM",)"
                   R"("min":"1/1/0001 12:00:00 AM","bad":"31.12.2026 10:00"}})");
  // The text is put in the store before the new manager starts, because a manager reads it at
  // start-up.
  NewWorld();
  data = StartManager();
  engine::LogCapture log;
  // The offset is the one the record's own dates carry, so the time of day comes through
  // unchanged.
  EXPECT_EQ(data->GetDate("iso"), engine::DateTime::FromYmdHms(2027, 5, 6, 7, 8, 9));
  EXPECT_EQ(data->GetDate("us"), engine::DateTime::FromYmdHms(2026, 11, 30, 23, 59, 59));
  EXPECT_EQ(data->GetDate("min"), engine::DateTime::MinValue());
  EXPECT_EQ(data->GetDate("bad"), engine::DateTime::MinValue());
  EXPECT_TRUE(log.Contains("date \"bad\" has the unreadable text \"31.12.2026 10:00\"")) << log.Text();
  EXPECT_EQ(StoredJson()["DateDict"]["bad"], "31.12.2026 10:00") << "the text itself is not thrown away";
  for (int second = 0; second < 3; ++second) data->GetDate("bad");  // as the lives counter reads it
  // The bad date has been read four times by now, once in the check above and three times in the
  // loop, and gave one message.
  EXPECT_EQ(log.Count("unreadable text"), 1) << "logged once per text";
}

}  // namespace
}  // namespace data_tests
