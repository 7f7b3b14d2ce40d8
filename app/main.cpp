// The platformer executable: parses the command line and hands over to the engine's runners.

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "game/level/ReplayHooks.h"

int main(int argc, char** argv) {
  CLI::App cli{"2D platformer"};
  // An option missing from the command line leaves its field untouched, so the defaults named in
  // the help texts are settled after parsing, from the initial values in AppOptions.
  engine::AppOptions options;
  cli.add_option("--scene", options.scene,
                 "Scene to start (default: the first scene of assets/project.json)");
  cli.add_flag("--headless", options.headless, "Run without a window, at a fixed frame time");
  // Zero passes this check; a negative count is rejected while parsing.
  cli.add_option("--frames", options.frames,
                 "Frames to run (headless default: the replay's length, else 600)")
      ->check(CLI::NonNegativeNumber);
  // Stricter than the frame count: zero is rejected too, so a given frame time always moves time
  // forward.
  cli.add_option("--dt", options.dt, "Headless frame time in seconds (default: the replay's, else 1/60)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--replay", options.replay, "Replay file of timed button presses and keys");
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame");
  cli.add_option("--data-dir", options.dataDir, "Folder for the player's saved data");
  cli.add_option(
      "--audio-out", options.audioOut,
      "Write what the mixer plays to a WAV file (mono, 22050 Hz, 16-bit) instead of the sound card");
  cli.add_flag("--state-hash", options.stateHash,
               "Headless: print a hash of the final state (objects, counters, stored settings)");
  cli.add_option("--seed", options.seed, "Seed of the shared random generator (default: from the clock)");
  // On a bad argument or a help request this macro returns from main with CLI11's exit code, so
  // nothing below runs.
  CLI11_PARSE(cli, argc, argv);
  game::InstallReplayHooks();
  return engine::RunApplication(options);
}
