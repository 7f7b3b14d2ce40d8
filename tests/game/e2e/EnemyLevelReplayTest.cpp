// Plays the winning replay of every enemy level headless at three frame times, as the CI replay run
// does, and checks that it ends won: the level in End, the player alive, the win popup open, and on
// a boss level the boss dead with the HUD told 0. On a failure the player's path is printed, so a
// replay that drifted can be re-timed.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/World.h"
#include "game/enemies/Boss.h"
#include "game/enemies/Character.h"
#include "game/enemies/Health.h"
#include "game/enemies/brain/AIBrain.h"
#include "game/frontend/PopupInGameController.h"
#include "game/frontend/popups/PopupWin.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"

namespace {

// One run: scene names both the level and its replay file, and dt is the frame time in seconds.
struct Case {
  const char* scene;
  double dt;
};

// GoogleTest allows only letters, digits and underscores in these names, hence the replaced dash.
// The rate is rounded because 1 / (1 / fps) may come out just below the whole number. Scene 1-08
// at 1/60 s gives Level1_08_Fps60.
std::string Name(const ::testing::TestParamInfo<Case>& info) {
  std::string scene = info.param.scene;
  for (char& c : scene) c = c == '-' ? '_' : c;
  return "Level" + scene + "_Fps" + std::to_string(static_cast<int>(std::lround(1 / info.param.dt)));
}

class EnemyLevelReplay : public ::testing::TestWithParam<Case> {};

TEST_P(EnemyLevelReplay, WinsWithEveryBossDefeated) {
  const Case c = GetParam();
  engine::AppOptions options;
  options.scene = c.scene;
  options.headless = true;
  engine::Application app(options);
  ASSERT_TRUE(app.Start());
  std::optional<engine::Replay> replay =
      engine::Replay::Load(std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/" + c.scene + ".json");
  ASSERT_TRUE(replay.has_value());

  std::ostringstream trace;
  // Runs four seconds past the last input so that the win and its popup have time to appear. A 60
  // s replay at 60 frames a second takes about 3840 frames.
  const int frames = static_cast<int>(std::ceil((replay->duration() + 4.0) / c.dt));
  int nextTrace = 0;
  for (int k = 0; k < frames; ++k) {
    const double t = k * c.dt;
    // Input due by t is fed before the frame is stepped, so that this frame already acts on it.
    replay->FeedUntil(t);
    app.Frame(static_cast<float>(c.dt));
    game::GamePlayController* level = game::GamePlayController::Instance();
    // Aims at ten trace lines per simulated second: after n lines the next one waits for t >= n /
    // 10. If the player appears late, every frame is traced until the count has caught up.
    if (level == nullptr || !level->player || t * 10 < nextTrace) continue;
    ++nextTrace;
    const engine::Vector3 p = level->player->transform()->position();
    trace << "t=" << t << " x=" << p.x << " y=" << p.y << " hp=" << level->player->health->currentHp
          << " state=" << static_cast<int>(level->State);
    int alive = 0;
    for (game::Character* enemy : engine::FindObjectsOfType<game::Character>())
      alive += enemy->IsDead() ? 0 : 1;
    trace << " enemies=" << alive;
    for (game::Boss* boss : engine::FindObjectsOfType<game::Boss>(true)) {
      // -1 marks a boss with no health object, so that it does not read as one brought down to 0.
      trace << " boss=" << (boss->health ? boss->health->CurrentHP() : -1) << " at "
            << boss->transform()->position().x;
      if (boss->brain) trace << " " << boss->brain->StateName;
    }
    trace << "\n";
  }

  // Looked up again after the loop, since the run may have ended in a different scene or with no
  // level.
  game::GamePlayController* level = game::GamePlayController::Instance();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->State, game::GameState::End) << trace.str();
  EXPECT_FALSE(level->player->IsDead()) << trace.str();
  game::PopupInGameController* popups = game::PopupInGameController::Instance();
  EXPECT_TRUE(popups != nullptr && popups->popupWin && popups->popupWin->gameObject()->activeSelf())
      << trace.str();
  // On a level without a boss this loop has nothing to check, and the conditions above decide
  // alone.
  for (game::Boss* boss : engine::FindObjectsOfType<game::Boss>(true)) {
    EXPECT_TRUE(boss->IsDead()) << boss->name() << "\n" << trace.str();
    EXPECT_FLOAT_EQ(boss->HealthFraction(), 0);
  }
}

// Nine scenes at three rates make 27 cases. The replay's inputs fall on different frames at each
// rate, so a win that depends on one exact step length shows up here.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const char* scene : {"1-08", "2-01", "2-02", "2-03", "2-04", "2-05", "2-06", "2-07", "2-08"}) {
    for (double fps : {50.0, 60.0, 72.0}) cases.push_back({scene, 1 / fps});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Replays, EnemyLevelReplay, ::testing::ValuesIn(AllCases()), Name);

}  // namespace
