// The menu's counters and its application of the last level's result: refusals, the count, the
// progress rules, stars over the stored best, one save for the whole result, and the first frame's
// order between the menu and its counters.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/Menu.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using game::Currency;
using game::GameResult;

// Keeps every version of the record that reached the store.
class RecordingStore final : public engine::SettingsStore {
 public:
  bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
  void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
  void DeleteAll() override { _inner.DeleteAll(); }
  // Nothing to flush: a version is recorded when it is written, not when it is saved.
  void Save() override {}
  std::map<std::string, engine::SettingValue, std::less<>> Entries() const override {
    return _inner.Entries();
  }
  std::vector<engine::Json> records;

 protected:
  // Values come back as text because Write keeps nothing but strings; an absent key gives nullopt
  // rather than an empty string.
  std::optional<engine::SettingValue> Read(std::string_view key) const override {
    if (!_inner.HasKey(key)) return std::nullopt;
    return engine::SettingValue(_inner.GetString(key));
  }
  // Values that are not strings are dropped. A write under the user info key is parsed and
  // appended before it is stored, so records holds the versions in the order they were written,
  // including ones overwritten later.
  void Write(std::string_view key, engine::SettingValue value) override {
    if (const auto* text = std::get_if<std::string>(&value)) {
      if (key == game::GameDataManager::USER_INFO_KEY) records.push_back(engine::Json::parse(*text));
      _inner.SetString(key, *text);
    }
  }

 private:
  engine::MemorySettingsStore _inner;
};

class MenuResultTest : public frontend_tests::FrontendTest {
 protected:
  // The object is activated only after the list is filled. Four kinds get a counter; GoldenTicket
  // is left out, and the test for a kind without a counter depends on that.
  game::CurrencyManager* MakeCounters() {
    engine::GameObject* go = engine::GameObject::Create("Counters");
    go->SetActive(false);
    counters = go->AddComponent<game::CurrencyManager>();
    for (Currency kind : {Currency::Coin, Currency::Gem, Currency::Star, Currency::Ad}) {
      game::CurrencyUi ui;
      ui.currency = kind;
      ui.currencyText = MakeText(engine::EnumName(kind));
      counters->currenciesList.push_back(ui);
    }
    go->SetActive(true);
    return counters;
  }
  // Active from the start, so its first frame comes with the next Step. Whether it is created
  // before or after the counters decides which of them runs first.
  game::Menu* MakeMenu() {
    engine::GameObject* go = engine::GameObject::Create("Menu");
    return go->AddComponent<game::Menu>();
  }
  // Valid only after MakeCounters, and only for the kinds it adds.
  const std::string& Shown(Currency kind) { return counters->Find(kind)->currencyText->text; }
  static GameResult Result(int chapter, int mission, bool win, int stars, int coin, int gem = 0) {
    GameResult r;
    r.chapter = chapter;
    r.mission = mission;
    r.isWin = win;
    r.starCollected = stars;
    r.coin = coin;
    r.gem = gem;
    return r;
  }

  game::CurrencyManager* counters = nullptr;
};

TEST_F(MenuResultTest, Counter_RefusesAnOverdraft_AcceptsASpendToZeroAndCountsDown) {
  data->SetCurrency(Currency::Coin, 100);
  MakeCounters();
  Step();
  bool refused = false;
  bool accepted = false;
  // 150 from a balance of 100 must call the refusal alone and leave the record untouched.
  counters->UpdateCurrency(
      Currency::Coin, -150, nullptr, nullptr, [&] { accepted = true; }, [&] { refused = true; });
  EXPECT_TRUE(refused);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 100);
  // Longer than the 1.4 s in which the accepted spend below finishes, so a count wrongly started
  // by the refusal would show.
  Seconds(1.5f);
  EXPECT_EQ(Shown(Currency::Coin), "100");

  std::vector<int> counted;
  // The record drops to 0 at once while the text follows: still 100 after 0.2 s, 0 after 1.4 s.
  counters->UpdateCurrency(
      Currency::Coin, -100, nullptr, [&](int v) { counted.push_back(v); }, [&] { accepted = true; });
  EXPECT_TRUE(accepted);  // at once, before the count
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 0);
  Seconds(0.2f);
  EXPECT_EQ(Shown(Currency::Coin), "100");
  Seconds(1.2f);
  EXPECT_EQ(Shown(Currency::Coin), "0");
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(counted.back(), 0);
  // The first reported value lies near the old balance, which shows that the count runs down from
  // 100 instead of jumping to 0.
  EXPECT_GT(counted.front(), 50);
}

TEST_F(MenuResultTest, KindWithoutACounter_StillReachesTheRecord) {
  MakeCounters();
  Step();
  bool accepted = false;
  counters->UpdateCurrency(Currency::GoldenTicket, 2, nullptr, nullptr, [&] { accepted = true; });
  EXPECT_TRUE(accepted);
  EXPECT_EQ(data->GetCurrency(Currency::GoldenTicket), 2);
}

// The stored progress before the result, the result itself, and the progress expected afterwards.
struct ProgressCase {
  const char* name;
  int progressChapter;
  int progressMission;
  GameResult result;
  int chapterAfter;
  int missionAfter;
};

TEST_F(MenuResultTest, UpdateResult_PaysTheResultAndMovesTheProgressOnAWin) {
  // The authored table: two chapters of eight missions.
  const ProgressCase cases[] = {
      {"progress level won", 1, 4, Result(1, 4, true, 2, 30), 1, 5},
      {"last mission of a chapter", 1, 8, Result(1, 8, true, 1, 30), 2, 1},
      {"last mission of the last chapter", 2, 8, Result(2, 8, true, 1, 30), 2, 8},
      {"earlier level replayed", 2, 3, Result(1, 2, true, 1, 30), 2, 3},
      {"lost", 1, 4, Result(1, 4, false, 0, 30), 1, 4},
  };
  // Each case gets its own world and store, so stars and progress from one case can't reach the
  // next.
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    store = std::make_unique<engine::MemorySettingsStore>();
    // Must directly follow the assignment, which from the second case on frees the store
    // PlayerPrefs was using. StartManager then reads the new, empty one.
    engine::PlayerPrefs::Use(store.get());
    data = StartManager();
    data->SetCurrentChapter(c.progressChapter);
    data->SetCurrentMission(c.progressMission);
    data->SetCurrency(Currency::Coin, 10);
    data->UpdateGameResult(c.result);
    MakeCounters();
    MakeMenu();
    Step(2);
    EXPECT_EQ(data->GetCurrentChapter(), c.chapterAfter);
    EXPECT_EQ(data->GetCurrentMission(), c.missionAfter);
    // 10 held plus 30 from the result. The lost level is paid too; only the progress depends on
    // winning.
    EXPECT_EQ(data->GetCurrency(Currency::Coin), 40);
    EXPECT_FALSE(data->GetLastGameResult().has_value());
    EXPECT_EQ(data->GetLevelStar(c.result.chapter, c.result.mission), c.result.starCollected);
  }
}

TEST_F(MenuResultTest, UpdateResult_CreditsOnlyStarsAboveTheStoredBest) {
  // Best of 1 star stored and 1 star held: a result of 3 then credits 3 - 1 = 2, for a balance of
  // 3.
  data->UpdateLevelResult(Result(1, 1, true, 1, 0));
  data->SetCurrency(Currency::Star, 1);
  data->UpdateGameResult(Result(1, 1, true, 3, 0));
  MakeCounters();
  MakeMenu();
  Step(2);
  EXPECT_EQ(data->GetCurrency(Currency::Star), 3);
  Seconds(1.5f);
  EXPECT_EQ(Shown(Currency::Star), "3");

  // 2 stars are below the best of 3, so neither the balance nor the stored best may change.
  // UpdateResult is called directly, without waiting for a frame.
  data->UpdateGameResult(Result(1, 1, true, 2, 0));
  MakeMenu()->UpdateResult();
  EXPECT_EQ(data->GetCurrency(Currency::Star), 3);
  EXPECT_EQ(data->GetLevelStar(1, 1), 3);
}

TEST_F(MenuResultTest, UpdateResult_StoresThePaymentAndTheClearedResultInOneSave) {
  RecordingStore recording;
  // In place before the manager starts, so that its reads and writes go through the recorder.
  engine::PlayerPrefs::Use(&recording);
  NewWorld();
  data = StartManager();
  data->SetCurrency(Currency::Coin, 10);
  data->UpdateGameResult(Result(1, 1, true, 2, 50, 3));
  MakeCounters();
  MakeMenu();
  // Drops the versions written during setup. One from before the result was set would have 10
  // coins and nothing pending, which the loop below counts as a failure.
  recording.records.clear();
  Step(2);
  // Whatever version a killed process leaves behind, it holds the result either unpaid or paid and
  // cleared, never paid and still pending.
  ASSERT_FALSE(recording.records.empty());
  for (const engine::Json& saved : recording.records) {
    const bool pending = !saved["LastGameResult"].is_null();
    const int coins = saved["Currency"]["Coin"].get<int>();
    // Setup grants no gems, so the key may be absent and counts as 0. Coins were set to 10 and are
    // read directly.
    const int gems = saved["Currency"].value("Gem", 0);
    // Unpaid means 10 coins and 0 gems; paid means 10 + 50 = 60 coins and 3 gems. Any mixture
    // fails.
    EXPECT_TRUE(pending ? coins == 10 && gems == 0 : coins == 60 && gems == 3) << saved.dump();
  }
  EXPECT_TRUE(recording.records.back()["LastGameResult"].is_null());
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 60);
  EXPECT_EQ(data->GetCurrency(Currency::Gem), 3);
  // The recorder is a local and ends with this test, so PlayerPrefs goes back to the fixture's
  // store first.
  engine::PlayerPrefs::Use(store.get());
}

TEST_F(MenuResultTest, MenuStartingBeforeItsCounters_StillCountsFromTheStoredBalance) {
  data->SetCurrency(Currency::Coin, 100);
  data->UpdateGameResult(Result(1, 1, false, 0, 50));
  MakeMenu();  // created first, so its first frame runs first
  MakeCounters();
  Step(2);
  EXPECT_EQ(data->GetCurrency(Currency::Coin), 150);
  Seconds(0.6f);  // mid-count: from the stored 100, not from an unread 0
  // The count runs from 100 to 150, so a value below 100 would mean it had started from 0.
  EXPECT_GE(std::stoi(Shown(Currency::Coin)), 100);
  Seconds(1.0f);
  EXPECT_EQ(Shown(Currency::Coin), "150");
  EXPECT_EQ(counters->Find(Currency::Coin)->value, 150);
}

}  // namespace
