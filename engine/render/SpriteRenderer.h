#pragma once
// Draws a sprite at its object's position, rotation and scale, centred on the sprite's pivot.
// Scene data: {"type": "SpriteRenderer", "sprite": "player", "color": "#FFFFFF", "flipX": false,
//              "flipY": false, "sortingLayerName": "Default", "sortingOrder": 0}
// With no sprite it draws nothing and is never visible.

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Drawable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  void SetColor(Color c) { color = c; }

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<SpriteRenderer>& t);

 private:
  // The world box, remembered until the transform chain, the sprite or its size or pivot change.
  struct BoundsMemo {
    uint64_t stamp = 0;
    const Sprite* sprite = nullptr;
    Vector2 size;
    Vector2 pivot;
    Bounds bounds;
  };
  mutable BoundsMemo _memo;
};

}  // namespace engine
