// Every level of the first chapter won by its replay at the frame times 1/50, 1/60 and 1/72 s,
// as `platformer --headless --scene NAME --replay assets/replays/NAME.json --dt DT` plays it. The
// replay declares its expected end; a failing case prints the player's path so the replay can be
// mended.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"

namespace {

using Case = std::tuple<std::string, int>;

// Each case holds a scene name and a whole frame rate rather than a frame time, so the case name
// can print the rate without rounding.
class LevelReplaysTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelReplaysTest, ReplayWinsTheLevel) {
  const auto& [scene, fps] = GetParam();
  const std::string path = std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/" + scene + ".json";
  std::ifstream file(path);
  ASSERT_TRUE(file.good()) << path;
  const engine::Json data = engine::Json::parse(file);
  ASSERT_TRUE(data.contains("expect")) << "the replay declares no expected end";
  const engine::Json& expect = data["expect"];
  // A missing key falls back to a value that fails its own check, and these three checks let the
  // run go on, so the path is still printed when the declared end is wrong.
  EXPECT_EQ(expect.value("scene", ""), scene);
  EXPECT_EQ(expect.value("state", ""), "End");
  EXPECT_TRUE(expect.value("win", false));

  std::optional<engine::Replay> replay = engine::Replay::Load(path);
  ASSERT_TRUE(replay.has_value());
  engine::AppOptions options;
  options.scene = scene;
  options.headless = true;
  options.seed = engine::Replay::RUN_SEED;
  // The clock is frozen before the application exists and then moved by exactly one dt after each
  // frame, so replay time follows the simulated frames and not the speed of the machine.
  engine::Replay::FreezeClock();
  engine::Application app(options);
  ASSERT_TRUE(app.Start());
  engine::LogCapture log;
  const double dt = 1.0 / fps;
  // The run lasts the replay's length plus 4 s for the level to reach its end. A replay of 10.005
  // s at 1/50 s gives 14.005 / 0.02 = 700.25, rounded up to 701 frames.
  const int frames = static_cast<int>(std::ceil((replay->duration() + 4.0) / dt));
  std::ostringstream path2d;
  bool won = false;
  for (int k = 0; k < frames && !won; ++k) {
    // Input due by this frame's start goes in before the frame runs. The time is k * dt, not a
    // running sum, so rounding errors do not pile up over a long replay.
    replay->FeedUntil(static_cast<double>(k) * dt);
    app.Frame(static_cast<float>(dt));
    engine::Replay::AdvanceClock(dt);
    game::GamePlayController* level = game::GamePlayController::Instance();
    if (level == nullptr || !level->player) continue;
    // The End state alone is not taken as a win: the log must also hold the "duration: " line. The
    // loop stops at the first frame where both are true.
    won = level->State == game::GameState::End && log.Contains("duration: ");
    // Integer halves of 50, 60 and 72 are 25, 30 and 36 frames, so a line is kept for each half
    // second. A rate below 2 would make the divisor 0.
    if (k % static_cast<int>(fps / 2) == 0) {
      const engine::Vector3 p = level->player->transform()->position();
      path2d << "t=" << k * dt << " x=" << p.x << " y=" << p.y << " hp=" << level->player->health->currentHp
             << " state=" << static_cast<int>(level->State) << "\n";
    }
  }
  EXPECT_TRUE(won) << scene << " at 1/" << fps << " s:\n" << path2d.str();
}

std::string Name(const testing::TestParamInfo<Case>& info) {
  std::string scene = std::get<0>(info.param);
  // GoogleTest accepts no dash in a case name, so "1-01" at 50 becomes "Level1_01_At50fps".
  for (char& c : scene) c = c == '-' ? '_' : c;
  return "Level" + scene + "_At" + std::to_string(std::get<1>(info.param)) + "fps";
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, LevelReplaysTest,
                         testing::Combine(testing::Values("1-01", "1-02", "1-03", "1-04", "1-05", "1-06",
                                                          "1-07"),
                                          testing::Values(50, 60, 72)),
                         Name);

}  // namespace
