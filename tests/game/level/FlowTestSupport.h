#pragma once
// Level 1-01 loaded with or without a data manager, and a popup facade double that stands in for the
// scene's own (the newest facade wins) and keeps what each opening was given, so a test can press any
// popup button by running its action.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/InGamePopups.h"
#include "tests/game/data/DataTestSupport.h"

namespace flow_tests {

using game::GamePlayController;
using game::GameState;

inline constexpr float DT = 1.0f / 60.0f;

struct Opening {
  std::string popup;  // "setting", "revive", "win" or "buy"
  std::string level;
  bool bonusTime = false;
  bool canRevive = false;
  bool canNextLevel = false;
  game::InGamePopups::Callback home, resume, replay, revive, next, doubleReward, onBuy, onClose;
};

class FakePopups final : public game::InGamePopups {
 public:
  FakePopups() { Register(); }
  void ShowSetting(Callback home, Callback resume, Callback replay) override {
    openings.push_back({"setting", "", false, false, false, home, resume, replay, {}, {}, {}, {}, {}});
  }
  void ShowRevive(const std::string& level, bool bonusTime, bool canRevive, Callback home, Callback revive,
                  Callback replay) override {
    openings.push_back(
        {"revive", level, bonusTime, canRevive, false, home, {}, replay, revive, {}, {}, {}, {}});
  }
  void ShowWin(Callback home, Callback next, Callback replay, Callback doubleReward,
               bool canNextLevel) override {
    openings.push_back(
        {"win", "", false, false, canNextLevel, home, {}, replay, {}, next, doubleReward, {}, {}});
  }
  void ShowBuyBoost(game::Currency, Callback onBuy, Callback onClose) override {
    openings.push_back({"buy", "", false, false, false, {}, {}, {}, {}, {}, {}, onBuy, onClose});
  }
  int Count(const std::string& popup) const {
    int n = 0;
    for (const Opening& o : openings) n += o.popup == popup ? 1 : 0;
    return n;
  }
  const Opening& Last() const { return openings.back(); }

  std::vector<Opening> openings;
};

class LevelFlowTest : public data_tests::DataTest {
 protected:
  // Loads 1-01 (with the data manager when asked) and runs it until the level plays; the facade
  // double stands in for the scene's popups unless `scenePopups`.
  void Open(bool withData, int lives = 5, bool scenePopups = false) {
    if (withData) {
      data = StartManager();
      engine::DontDestroyOnLoad(data->gameObject());
      data->SetCurrency(game::Currency::Life, lives);
    }
    ASSERT_TRUE(world->LoadScene("1-01"));
    level = GamePlayController::Instance();
    ASSERT_NE(level, nullptr);
    if (!scenePopups) popups = std::make_unique<FakePopups>();
    for (int i = 0; i < 400 && level->State != GameState::Playing; ++i) Step(1, DT);
    ASSERT_EQ(level->State, GameState::Playing);
  }
  // A new run with an empty store, for the next case of a table.
  void Fresh() {
    popups.reset();
    NewWorld();
    engine::PlayerPrefs::Use(nullptr);
    store = std::make_unique<engine::MemorySettingsStore>();
    engine::PlayerPrefs::Use(store.get());
    data = nullptr;
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds / DT + 0.5f), DT); }
  void TearDown() override {
    popups.reset();
    DataTest::TearDown();
  }

  game::GameDataManager* data = nullptr;
  GamePlayController* level = nullptr;
  std::unique_ptr<FakePopups> popups;
};

}  // namespace flow_tests
