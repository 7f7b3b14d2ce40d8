#pragma once
// Size of the output surface in pixels, from the current world's render backend (1280 x 720 with
// the default backend).

namespace engine {

class Screen final {
 public:
  Screen() = delete;
  static int width();
  static int height();
};

}  // namespace engine
