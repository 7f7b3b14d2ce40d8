/*
 * Connects the engine's media interface to the SDL surface, audio output and window runner.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlSurfaceBackend.h"

namespace engine {
namespace {

const bool REGISTERED = [] {
  // A function-local static outlives this initializer, so the registered reference stays valid
  // after the lambda returns.
  static SdlBackend backend;
  MediaBackend::Register(backend);
  return true;
}();

}  // namespace

std::unique_ptr<RenderBackend> SdlBackend::CreateOffscreen(ScreenInfo screen) {
  auto surface = std::make_unique<SdlSurfaceBackend>(screen);
  if (!surface->ok()) return nullptr;
  return surface;
}

std::unique_ptr<AudioOutput> SdlBackend::OpenAudioDevice() { return SdlAudioOutput::Open(); }

int SdlBackend::RunWindowed(const AppOptions& options) { return RunSdlWindowed(options); }

}  // namespace engine
