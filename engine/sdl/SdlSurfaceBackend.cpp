/*
 * Renders draw lists into a 32-bit RGBA surface in memory, which can then be written out as a PNG
 * or read back pixel by pixel. The constructor makes the surface, the software renderer and the
 * painter in that order, each needing the one before, and stops at the first failure with the
 * later pointers still null. Present paints through the painter; SavePng and PixelAt read the
 * surface's memory directly, so they see what the last Present left there.
 */
#include "engine/sdl/SdlSurfaceBackend.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/sdl/SdlPainter.h"

namespace engine {
namespace {

// Screenshots favour speed over size: zlib's fastest level and no row filtering make a frame's
// file in a fraction of the default settings' time, at a somewhat larger size.
constexpr int SCREENSHOT_COMPRESSION = 1;

// Writes 8-bit RGBA rows; false on any libpng or file error. Only plain values live across the
// setjmp, as libpng's error path requires.
bool WriteRgbaPng(std::FILE* file, const Uint8* pixels, int width, int height, int pitch) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // The null test comes first because setjmp needs a valid png. A later libpng error jumps back
  // here with a nonzero value, so this one branch cleans up for both cases; the destroy call
  // accepts a null info.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {  // NOLINT: libpng reports errors by longjmp
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, SCREENSHOT_COMPRESSION);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch, the surface's bytes per row, which may be more than width * 4.
    // Widening y first keeps the offset from overflowing int.
    png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * pitch);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

SdlSurfaceBackend::SdlSurfaceBackend(ScreenInfo screen) : _screen(screen) {
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is the layout the
  // PNG rows need.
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
  // The painter keeps textures made with the renderer, so it must go first; left to the member's
  // own destruction, it would outlive the renderer.
  _painter.reset();
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_surface != nullptr) SDL_FreeSurface(_surface);
}

void SdlSurfaceBackend::Present(const DrawList& list, Color background) {
  if (_painter == nullptr) return;
  _painter->Paint(list, background, _screen.width, _screen.height);
  // SDL may queue draw calls, and presenting flushes them into the surface.
  SDL_RenderPresent(_renderer);
}

bool SdlSurfaceBackend::SavePng(const std::string& path) {
  if (_surface == nullptr) return false;
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    Debug::LogError("Screenshot {} could not be opened for writing", path);
    return false;
  }
  if (SDL_MUSTLOCK(_surface)) SDL_LockSurface(_surface);
  const bool written = WriteRgbaPng(file, static_cast<const Uint8*>(_surface->pixels), _surface->w,
                                    _surface->h, _surface->pitch);
  if (SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
  // Closing flushes buffered bytes, so a full disk may show only here. The file is closed even
  // when the PNG writer failed.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    Debug::LogError("Screenshot {} could not be written", path);
    return false;
  }
  return true;
}

Color SdlSurfaceBackend::PixelAt(int x, int y) const {
  if (_surface == nullptr || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return Color::clear();
  const auto* row = static_cast<const Uint8*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
  Uint32 pixel = 0;
  // Four bytes per pixel, so x = 3 starts at byte 12 of the row.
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
