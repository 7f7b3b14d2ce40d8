#pragma once
// A distant backdrop (sky, clouds, hills) that scrolls slower than the level: its sprite repeats
// side by side across the view, placed as if the object sat at `parallax` of the way from the
// camera to the level. `parallax` 0 keeps it fixed on screen, 1 moves it with the level.
//
// Placement: the bottom edge of the repeated strip is at the object's y plus (1 - parallax.y)
// times the camera's y; the first copy's left edge is at the object's x plus (1 - parallax.x)
// times the camera's x. `fillBelow` (when not fully transparent) paints the view under the strip,
// so hills do not end in mid-air when the camera goes down. A layer without a sprite draws only
// its fill. It is never culled: it covers whatever the camera sees.
// Scene data: {"type": "ParallaxLayer", "sprite": "sky_hills", "parallax": [0.3, 0.2],
//              "fillBelow": "#5E9E5A", "sortingLayerName": "Background", "sortingOrder": 1}

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParallaxLayer final : public Drawable {
 public:
  std::shared_ptr<Sprite> sprite;
  Vector2 parallax{0.5f, 0.5f};
  Color fillBelow{0, 0, 0, 0};

  // The world box of copy `index` (0 is the one at the object's x) while the camera is at `camera`.
  Bounds CopyBounds(Vector2 camera, int index) const;

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<ParallaxLayer>& t);
};

}  // namespace engine
