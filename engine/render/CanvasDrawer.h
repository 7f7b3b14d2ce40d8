#pragma once
// A producer of screen-space drawing (canvases, overlays). Register it with the Renderer; it is
// asked once per drawn frame, after the world has been collected, and appends its commands with
// SortKey::Canvas keys. A drawer must unregister before it dies; a drawer that is a component is
// also dropped by the Renderer when the component is destroyed.

#include "engine/render/DrawList.h"

namespace engine {

class CanvasDrawer {
 public:
  virtual ~CanvasDrawer() = default;
  virtual void Draw(DrawList& list, const ScreenInfo& screen) = 0;
};

}  // namespace engine
