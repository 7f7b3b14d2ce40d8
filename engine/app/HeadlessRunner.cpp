// The headless runner: fixed frame time, no display, optional replay and screenshot.

#include <cmath>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"

namespace engine {
namespace {

constexpr int DEFAULT_FRAMES = 600;
constexpr double REPLAY_TAIL_SECONDS = 1.0;  // frames kept running after a replay's last event

}  // namespace

int RunHeadless(const AppOptions& options) {
  std::optional<Replay> replay;
  if (!options.replay.empty()) {
    replay = Replay::Load(options.replay);
    if (!replay) {
      std::cerr << "platformer: cannot read replay " << options.replay << " (missing or malformed)\n";
      return 1;
    }
  }
  if (options.dt != AppOptions::DT_UNSET && !Replay::IsFrameTimeInRange(options.dt)) {
    std::cerr << "platformer: --dt " << options.dt << " is out of range: give seconds from "
              << Replay::MIN_FRAME_TIME << " to " << Replay::MAX_FRAME_TIME << "\n";
    return 1;
  }
  const double dt = options.dt != AppOptions::DT_UNSET ? options.dt
                    : replay                           ? replay->frameTime
                                                       : Replay::DEFAULT_FRAME_TIME;
  int frames = options.frames;
  if (frames < 0) {
    // Bounded: moments lie within a day and frame times are at least MIN_FRAME_TIME.
    frames = replay ? static_cast<int>(std::ceil((replay->duration() + REPLAY_TAIL_SECONDS) / dt))
                    : DEFAULT_FRAMES;
  }

  Application app(options);
  if (!app.Start()) {
    std::cerr << "platformer: cannot start scene \"" << app.StartSceneName() << "\" (see the log above)\n";
    return 1;
  }
  for (int k = 0; k < frames; ++k) {
    if (replay) replay->FeedUntil(static_cast<double>(k) * dt);
    app.Frame(static_cast<float>(dt));
  }
  std::cout << "platformer: ran " << frames << " frames of scene \"" << app.world().activeSceneName()
            << "\"\n";
  if (!options.screenshot.empty()) {
    if (!app.SaveScreenshot(options.screenshot)) {
      std::cerr << "platformer: could not write screenshot " << options.screenshot << "\n";
      return 1;
    }
    std::cout << "platformer: wrote " << options.screenshot << "\n";
  }
  return 0;
}

}  // namespace engine
