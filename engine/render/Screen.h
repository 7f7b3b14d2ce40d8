#pragma once
// Size of the output surface in pixels, from the current world's render backend (1280 x 720 with
// the default backend).

#include "engine/render/DrawList.h"

namespace engine {

class Screen final {
 public:
  Screen() = delete;
  static int width();
  static int height();
  // Both at once, for code that needs the two.
  static ScreenInfo size();
};

}  // namespace engine
