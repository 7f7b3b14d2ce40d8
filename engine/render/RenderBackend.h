#pragma once
// Where a sorted frame goes: nowhere (tests), an SDL window, or an offscreen surface saved as PNG.
// The backend owns the surface size; the Renderer asks it before every frame.

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual ScreenInfo screen() const = 0;
  // Clears to `background` and draws the sorted list in order.
  virtual void Present(const DrawList& list, Color background) = 0;
  // Writes the last presented frame as a PNG; false (and a log line) when it cannot.
  virtual bool SavePng(const std::string& /*path*/) { return false; }
};

// Draws nothing; keeps the size it was given. The default backend.
class NullBackend final : public RenderBackend {
 public:
  explicit NullBackend(ScreenInfo screen = {}) : _screen(screen) {}
  ScreenInfo screen() const override { return _screen; }
  void Present(const DrawList& list, Color /*background*/) override {
    _lastCount = list.size();
    ++_frames;
  }
  size_t lastCommandCount() const { return _lastCount; }
  int framesPresented() const { return _frames; }

 private:
  ScreenInfo _screen;
  size_t _lastCount = 0;
  int _frames = 0;
};

}  // namespace engine
