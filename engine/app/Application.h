#pragma once
// The program around the world: loads the project settings, owns the World and a render backend,
// loads the start-up scene and runs frames. Runners (headless, windowed) drive it.
//
// Start-up order: random seed, stored settings, project settings (fixed step) -> audio output -> first
// scene, which brings the game's services (the Boot scene instantiates the "GameServices" template).
// Sound is silent (logged only) unless the options ask for a WAV file or the sound card; a missing
// sound card is logged once and the game runs silent.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

struct AppOptions {
  std::string scene;  // empty: the first scene of the project's list
  bool headless = false;
  int frames =
      -1;  // headless: frames to run (-1: the replay's length, else 600); windowed: -1 runs until closed
  static constexpr double DT_UNSET = -1;
  double dt = DT_UNSET;    // headless frame time in seconds (unset: the replay's frameTime, else 1/60)
  std::string replay;      // replay file of timed input (see Replay.h)
  std::string screenshot;  // PNG written after the last frame
  std::string dataDir;     // overrides the user data folder
  // Seed of the shared random generator; unset: the wall clock's milliseconds, so launches differ.
  std::optional<int> seed;
  bool stateHash = false;    // headless: print a hash of the final state (objects, counters, settings)
  std::string audioOut;      // WAV file that receives what the mixer plays (in place of the sound card)
  bool audioDevice = false;  // play through the sound card (the windowed runner asks for it)
  int width = 1280;
  int height = 720;
};

class Application final {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Audio output and first scene. False (and a message naming the file) when the scene is missing or
  // malformed, or the audio file cannot be created.
  bool Start();
  // One frame of `dt` real seconds (drawn through the backend).
  void Frame(float dt);

  World& world() { return *_world; }
  const AppOptions& options() const { return _options; }
  // The name of the scene Start loads: the option, else the project's first scene.
  std::string StartSceneName() const;
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  // Writes the last drawn frame as a PNG (through an offscreen surface when the backend cannot).
  bool SaveScreenshot(const std::string& path);

 private:
  AppOptions _options;
  std::unique_ptr<SettingsStore> _store;
  std::unique_ptr<World> _world;
};

// The runners; each returns the process exit code.
int RunHeadless(const AppOptions& options);
int RunWindowed(const AppOptions& options);
// A hash of the world's live objects (names, active flags, world positions and rotations), the frame
// count and every stored setting: equal for two runs that ended in the same state.
std::string StateHash(World& world);
// Picks the runner: headless when asked, windowed when a display exists, else a message and 1.
int RunApplication(const AppOptions& options);

}  // namespace engine
