#pragma once
// Draws frames into an offscreen software surface (no display needed) and saves it as PNG.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

class SdlSurfaceBackend final : public RenderBackend {
 public:
  explicit SdlSurfaceBackend(ScreenInfo screen);
  ~SdlSurfaceBackend() override;

  // False when the surface could not be made (logged); Present and SavePng then do nothing.
  bool ok() const { return _renderer != nullptr; }
  ScreenInfo screen() const override { return _screen; }
  void Present(const DrawList& list, Color background) override;
  bool SavePng(const std::string& path) override;

  // RGBA of one pixel of the last frame (tests).
  Color PixelAt(int x, int y) const;

 private:
  ScreenInfo _screen;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlPainter> _painter;
};

}  // namespace engine
