/*
 * Builds what a run needs in the constructor, loads the first scene in Start, then advances frames
 * and saves pictures on request. The settings store, PlayerPrefs, the project settings and the
 * world are set up in that order, and the destructor takes the world down first. Construction
 * leaves a NullBackend in the renderer, so a run has a screen size without a window until
 * SetBackend replaces it. RunApplication chooses the runner from the headless flag and the display
 * variables, and RunWindowed hands the whole loop to the media module.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <iostream>
#include <limits>

#include "engine/app/MediaBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteSettingsStore.h"

namespace engine {
Application::Application(AppOptions options) : _options(std::move(options)) {
  // Input keeps its state outside this object, so keys left down by an earlier Application in the
  // same process are cleared first.
  Input::Reset();
  // Texts and rewards drawn at start-up (a reminder's wording, say) differ between launches unless a
  // replay or a test fixes the seed.
  Random::InitState(_options.seed
                        ? *_options.seed
                        : static_cast<int>(Clock::UnixMilliseconds() & std::numeric_limits<int>::max()));
  // Set before SettingsFilePath() is asked below, so that the store is opened in the overriding
  // folder.
  if (!_options.dataDir.empty()) SetDataFolderOverride(_options.dataDir);
  // The player's record and settings live in one SQLite file for the whole run.
  _store = std::make_unique<SqliteSettingsStore>(SettingsFilePath());
  // PlayerPrefs gets a bare pointer while _store keeps the ownership; the destructor has to unhook
  // it before the store goes.
  PlayerPrefs::Use(_store.get());
  Project::Reload();
  _world = std::make_unique<World>();
  // Reads the settings that Reload has just brought in, so it has to stay after that call.
  Time::SetFixedDeltaTime(Project::Settings().fixedStep);
  _world->GetSystem<Renderer>().SetBackend(
      std::make_unique<NullBackend>(ScreenInfo{_options.width, _options.height}));
}

Application::~Application() {
  // The destructor body runs before the members go, so the world is reset by hand: settings that
  // its objects write while being destroyed still reach the store through PlayerPrefs and are
  // there when Save runs.
  _world.reset();
  PlayerPrefs::Use(nullptr);
  if (_store) _store->Save();
  Input::Reset();
}

void Application::SetBackend(std::unique_ptr<RenderBackend> backend) {
  _world->GetSystem<Renderer>().SetBackend(std::move(backend));
}

// The option wins over the project's list; with neither the result is empty, which Start reports
// as an error.
std::string Application::StartSceneName() const {
  if (!_options.scene.empty()) return _options.scene;
  const auto& scenes = Project::Settings().scenes;
  return scenes.empty() ? std::string() : scenes.front();
}

bool Application::Start() {
  AudioDevice& audio = _world->GetSystem<AudioDevice>();
  // A WAV file takes precedence over the sound card. A file that cannot be created fails the
  // start, while a missing media module costs the sound and a warning.
  if (!_options.audioOut.empty()) {
    auto file = WavFileOutput::Open(_options.audioOut);
    if (!file) return false;
    audio.SetOutput(std::move(file));
  } else if (_options.audioDevice) {
    MediaBackend* media = MediaBackend::Get();
    if (media != nullptr) {
      audio.SetOutput(media->OpenAudioDevice());
    } else {
      Debug::LogWarning("Audio: no sound card output without {}; the game runs without sound",
                        MediaBackend::MODULE_FILE);
    }
  }
  const std::string name = StartSceneName();
  if (name.empty()) {
    Debug::LogError("No scene to start: pass --scene NAME or list scenes in {}",
                    Assets::Path("project.json"));
    return false;
  }
  // This is text for the messages below; the scene itself is looked up by name, after the name has
  // been checked.
  const std::string path = Assets::Path("scenes/" + name + ".json");
  // Scene names come from the command line and data; they name a file inside assets/scenes only.
  if (!Assets::IsPlainName(name)) {
    Debug::LogError("Scene name \"{}\" is not a plain name (no folders); not loading {}", name, path);
    return false;
  }
  if (!Assets::Exists("scenes/" + name + ".json")) {
    Debug::LogError("Scene \"{}\" not found: {} is missing", name, path);
    return false;
  }
  // The world reads and checks the file (once); a malformed one fails the load.
  if (!_world->LoadScene(name)) {
    Debug::LogError("Scene \"{}\" could not be loaded from {}", name, path);
    return false;
  }
  return true;
}

void Application::Frame(float dt) { _world->Frame(dt); }

bool Application::SaveScreenshot(const std::string& path) {
  Renderer& renderer = _world->GetSystem<Renderer>();
  // The current backend gets the first try, and a refusal leads to the offscreen surface below.
  if (renderer.backend().SavePng(path)) return true;
  // Frames are drawn into pixels only here, so a run without a screenshot never loads the drawing code.
  MediaBackend* media = MediaBackend::Get();
  if (media == nullptr) return false;
  std::unique_ptr<RenderBackend> offscreen = media->CreateOffscreen(renderer.screen());
  if (!offscreen) return false;
  // Draws the stored last frame again at the same screen size, so the game does not advance for
  // the picture.
  offscreen->Present(renderer.lastFrame(), renderer.lastBackground());
  return offscreen->SavePng(path);
}

int RunWindowed(const AppOptions& options) {
  MediaBackend* media = MediaBackend::Get();
  if (media == nullptr) {
    std::cerr
        << "platformer: the window needs " << MediaBackend::ModulePath()
        << ", which cannot be opened (see the log above).\nRun without a window:  platformer --headless "
           "[--scene NAME] [--frames N]\n";
    return 1;
  }
  return media->RunWindowed(options);
}

int RunApplication(const AppOptions& options) {
  if (options.headless) return RunHeadless(options);
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as missing; one non-empty variable of the two is
  // enough to go on.
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
    std::cerr << "platformer: no display found (DISPLAY is not set), so no window can open.\n"
                 "Run without a window:  platformer --headless [--scene NAME] [--frames N] [--replay FILE] "
                 "[--screenshot FILE]\n";
    return 1;
  }
  return RunWindowed(options);
}

}  // namespace engine
