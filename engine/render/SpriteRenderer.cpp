#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Placement {
  Vector2 center;
  Vector2 size;        // world units, always positive
  float rotation = 0;  // world degrees, counter-clockwise
  bool mirrorX = false;
  bool mirrorY = false;
  // cos and sin of the rotation.
  float cos = 1;
  float sin = 0;
};

// cos and sin of an angle in degrees; most sprites are not rotated, and (1, 0) is what the
// functions give for 0 anyway.
void CosSin(float degrees, float& c, float& s) {
  if (degrees == 0) {
    c = 1;
    s = 0;
    return;
  }
  const float rad = degrees * DEG2RAD;
  c = std::cos(rad);
  s = std::sin(rad);
}

Placement Place(const Sprite& sprite, const Transform& t) {
  const Vector3 scale = t.lossyScale();
  const float rotation = t.rotation();
  const Vector2 size{sprite.size.x * std::fabs(scale.x), sprite.size.y * std::fabs(scale.y)};
  // The pivot sits on the object's position; the box centre is offset from it.
  Vector2 offset{(0.5f - sprite.pivot.x) * sprite.size.x * scale.x,
                 (0.5f - sprite.pivot.y) * sprite.size.y * scale.y};
  float c = 1;
  float s = 0;
  CosSin(rotation, c, s);
  offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
  return {Vector2(t.position()) + offset, size, rotation, scale.x < 0, scale.y < 0, c, s};
}

}  // namespace

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Base<Drawable>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}
ENGINE_REGISTER_TYPE(SpriteRenderer)

bool SpriteRenderer::GetWorldBounds(Bounds& out) const {
  if (!sprite) return false;
  const uint64_t stamp = transform()->changeStamp();
  BoundsMemo& m = _memo;
  if (m.sprite == sprite.get() && m.stamp == stamp && m.size == sprite->size && m.pivot == sprite->pivot) {
    out = m.bounds;
    return true;
  }
  const Placement p = Place(*sprite, *transform());
  const float c = std::fabs(p.cos);
  const float s = std::fabs(p.sin);
  out = {p.center, {p.size.x * c + p.size.y * s, p.size.x * s + p.size.y * c}};
  m = {stamp, sprite.get(), sprite->size, sprite->pivot, out};
  return true;
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const {
  if (!sprite) return;
  const Placement p = Place(*sprite, *transform());
  const Vector2 center = view.WorldToPixel(p.center);
  const Vector2 size = p.size * view.pixelsPerUnit;
  const Rect dest{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  sprite->Draw(list, dest, color, sortKey(), flipX != p.mirrorX, flipY != p.mirrorY, -p.rotation);
}

}  // namespace engine
