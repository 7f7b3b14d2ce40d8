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
  // Its box follows the sprite, its size and its pivot (see Drawable::BoundsVersion).
  SpriteRenderer() { FollowSprite(&sprite); }

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  void SetColor(Color c) { color = c; }

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<SpriteRenderer>& t);

 private:
  // Where the sprite lands in the world.
  struct Placement {
    Vector2 center;
    Vector2 size;        // world units, always positive
    float rotation = 0;  // world degrees, counter-clockwise
    bool mirrorX = false;
    bool mirrorY = false;
  };
  // The placement and world box, remembered with what they were computed from: while the
  // transform chain is unchanged both are reused; when only positions moved (the chain's world
  // scale and rotation as they were) the box keeps its offset from the object's position and its
  // size; any other change, or a new sprite, size or pivot, computes them afresh.
  struct PlacementMemo {
    bool valid = false;
    uint64_t stamp = 0;  // the transform chain's change stamp
    Vector3 scale;       // world scale and rotation
    float rotation = 0;
    const Sprite* sprite = nullptr;
    Vector2 size;
    Vector2 pivot;
    Vector2 offset;   // box centre minus the object's position
    Vector2 extents;  // the world box's size
    Placement placement;
  };
  const Placement& Current() const;
  mutable PlacementMemo _memo;
};

}  // namespace engine
