/*
 * Opens a resizable window and paints draw lists into it through a painter bound to the window's
 * renderer. The constructor stops at the first failure, which leaves the painter null and turns
 * Present into a no-op.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/sdl/SdlPainter.h"

namespace engine {

SdlWindowBackend::SdlWindowBackend(const std::string& title, ScreenInfo screen) : _screen(screen) {
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width,
                             screen.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window == nullptr) {
    Debug::LogError("Window could not be opened: {}", SDL_GetError());
    return;
  }
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  if (_renderer == nullptr) {
    Debug::LogError("Window renderer could not be made: {}", SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(_renderer, screen.width, screen.height);
  _painter = std::make_unique<SdlPainter>(_renderer);
}

SdlWindowBackend::~SdlWindowBackend() {
  // Teardown runs against the order of construction: the painter's textures belong to the
  // renderer, and the renderer draws to the window.
  _painter.reset();
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_window != nullptr) SDL_DestroyWindow(_window);
}

void SdlWindowBackend::Present(const DrawList& list, Color background) {
  if (_painter == nullptr) return;
  _painter->Paint(list, background, _screen.width, _screen.height);
  SDL_RenderPresent(_renderer);
}

}  // namespace engine
