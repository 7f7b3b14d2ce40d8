#pragma once
// What needs SDL: a window, the sound card, and frames drawn into pixels (screenshots). It lives in
// a module of its own (MODULE_FILE, beside the executable) that is opened on first use, so a
// headless run that draws no picture never loads SDL and its libraries.
//
// Guarantees:
// - Get() gives the backend linked into the program when there is one (tests link it), else opens
//   the module once; every later call gives the same answer without trying again.
// - When the module cannot be opened, Get() gives nullptr after one error line naming the file and
//   the loader's reason; callers then fail the one thing that needed it (window, sound, screenshot).

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct AppOptions;

class MediaBackend {
 public:
  static constexpr const char* MODULE_FILE = "libplatformer_sdl.so";

  virtual ~MediaBackend() = default;
  // An offscreen surface of `screen`'s size that draws frames and saves them as PNG; nullptr when it
  // cannot be made (logged).
  virtual std::unique_ptr<RenderBackend> CreateOffscreen(ScreenInfo screen) = 0;
  // The sound card; nullptr (logged) when there is none.
  virtual std::unique_ptr<AudioOutput> OpenAudioDevice() = 0;
  // Runs the game in a window until it is closed (or options.frames have run); the exit code.
  virtual int RunWindowed(const AppOptions& options) = 0;

  static MediaBackend* Get();
  // Opens a module file and gives the backend it registers; nullptr after an error line when the
  // file cannot be opened or registers none. Get() uses it on ModulePath().
  static MediaBackend* Load(const std::string& path);
  // MODULE_FILE in the folder of the running executable.
  static std::string ModulePath();
  // The backend's own registration calls this when its code is loaded.
  static void Register(MediaBackend& backend);
};

}  // namespace engine
