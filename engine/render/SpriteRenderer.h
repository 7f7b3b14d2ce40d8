#pragma once
// Draws a sprite at its object's position, rotation and scale, centred on the sprite's pivot.
// Scene data: {"type": "SpriteRenderer", "sprite": "player", "color": "#FFFFFF", "flipX": false,
//              "flipY": false, "sortingLayerName": "Default", "sortingOrder": 0}
// With no sprite it draws nothing and is never visible.

#include <bit>
#include <cstdint>
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Drawable {
 public:
  SpriteRenderer() { _spriteBounds = true; }

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  void SetColor(Color c) { color = c; }

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;
  // Follows the sprite, its size and its pivot.
  bool BoundsVersion(uint64_t& version) const override { return SpriteBoundsVersion(version); }
  // The same, for callers that know the type (the Renderer asks every far sprite each frame).
  bool SpriteBoundsVersion(uint64_t& version) const {
    const Sprite* s = sprite.get();
    if (s == nullptr) return false;
    BoundsKey& k = _boundsKey;
    // By bits: one integer compare per vector (a -0 for 0 only counts as a change).
    if (k.sprite != s || std::bit_cast<uint64_t>(k.size) != std::bit_cast<uint64_t>(s->size) ||
        std::bit_cast<uint64_t>(k.pivot) != std::bit_cast<uint64_t>(s->pivot)) {
      k = {s, s->size, s->pivot, k.version + 1};
    }
    version = k.version;
    return true;
  }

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
  // The sprite inputs the box was last asked about with, and a count of their changes.
  struct BoundsKey {
    const Sprite* sprite = nullptr;
    Vector2 size;
    Vector2 pivot;
    uint64_t version = 0;
  };
  mutable BoundsKey _boundsKey;
};

}  // namespace engine
