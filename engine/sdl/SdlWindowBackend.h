#pragma once
// Draws frames into an SDL window (hardware renderer with vsync when there is one, else the
// software one). The drawing surface keeps the size it was made with; SDL scales it to the
// window and maps mouse positions back to surface pixels. SDL video must be initialised first.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

class SdlWindowBackend final : public RenderBackend {
 public:
  SdlWindowBackend(const std::string& title, ScreenInfo screen);
  ~SdlWindowBackend() override;

  bool ok() const { return _renderer != nullptr; }
  ScreenInfo screen() const override { return _screen; }
  void Present(const DrawList& list, Color background) override;

  SDL_Window* window() const { return _window; }
  SDL_Renderer* renderer() const { return _renderer; }

 private:
  ScreenInfo _screen;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlPainter> _painter;
};

}  // namespace engine
