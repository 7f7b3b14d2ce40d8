/*
 * Renders draw lists in software into an offscreen surface whose pixels can be read back or saved
 * as a PNG. The constructor builds surface, renderer and painter in that order and stops at the
 * first failure, so later calls test the pointer they depend on.
 */
#include "engine/render/SdlSurfaceBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/render/SdlPainter.h"

namespace engine {

SdlSurfaceBackend::SdlSurfaceBackend(ScreenInfo screen) : _screen(screen) {
  _surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (_surface == nullptr) {
    Debug::LogError("Offscreen surface {}x{} could not be made: {}", screen.width, screen.height,
                    SDL_GetError());
    return;
  }
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (_renderer == nullptr) {
    Debug::LogError("Software renderer could not be made: {}", SDL_GetError());
    return;
  }
  _painter = std::make_unique<SdlPainter>(_renderer);
}

SdlSurfaceBackend::~SdlSurfaceBackend() {
  // Reverse order of creation: the painter was given the renderer, and the renderer draws into the
  // surface.
  _painter.reset();
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_surface != nullptr) SDL_FreeSurface(_surface);
}

void SdlSurfaceBackend::Present(const DrawList& list, Color background) {
  // The painter exists only if the surface and renderer were both made, so this one test covers
  // all three.
  if (_painter == nullptr) return;
  _painter->Paint(list, background, _screen.width, _screen.height);
  SDL_RenderPresent(_renderer);
}

bool SdlSurfaceBackend::SavePng(const std::string& path) {
  if (_surface == nullptr) return false;
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // The error code keeps this from throwing; a folder that could not be made shows up as a failed
  // save below.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(_surface, path.c_str()) != 0) {
    Debug::LogError("Screenshot {} could not be written: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

Color SdlSurfaceBackend::PixelAt(int x, int y) const {
  if (_surface == nullptr || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::clear();
  // Pitch is the row length in bytes and may include padding, so it is used instead of width * 4.
  const auto* row = static_cast<const Uint8*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, sizeof pixel);
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

}  // namespace engine
