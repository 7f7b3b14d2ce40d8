#pragma once
// The media backend on SDL2: the window runner, the offscreen surface and the sound card. Its code
// registers the backend as it is loaded, whether linked into a program or opened as the module.

#include "engine/app/MediaBackend.h"

namespace engine {

class SdlBackend final : public MediaBackend {
 public:
  std::unique_ptr<RenderBackend> CreateOffscreen(ScreenInfo screen) override;
  std::unique_ptr<AudioOutput> OpenAudioDevice() override;
  int RunWindowed(const AppOptions& options) override;
};

// The windowed runner (WindowedRunner.cpp): SDL video, one window, frames until it is closed.
int RunSdlWindowed(const AppOptions& options);

}  // namespace engine
