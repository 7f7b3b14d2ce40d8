/*
 * Places a sprite in the world and draws it through a view. GetWorldBounds and Draw both go
 * through Current(), which keeps the last placement and recomputes only what the transform or
 * sprite has made stale.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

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

}  // namespace

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Base<Drawable>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}
ENGINE_REGISTER_TYPE(SpriteRenderer)

const SpriteRenderer::Placement& SpriteRenderer::Current() const {
  // Needs a sprite: it is dereferenced below, so both callers return early when there is none.
  const Transform& t = *transform();
  PlacementMemo& m = _memo;
  const uint64_t stamp = t.changeStamp();
  // Size and pivot are compared besides the pointer, since a sprite can be edited in place.
  const bool sameSprite =
      m.valid && m.sprite == sprite.get() && m.size == sprite->size && m.pivot == sprite->pivot;
  if (sameSprite && m.stamp == stamp) return m.placement;
  m.stamp = stamp;
  const Vector3 scale = t.lossyScale();
  const float rotation = t.rotation();
  if (!sameSprite || m.scale != scale || m.rotation != rotation) {
    // Size drops the sign of the scale but the offset keeps it: width 2, pivot x 0 and scale x -1
    // put the centre at -1, left of the object.
    const Vector2 size{sprite->size.x * std::fabs(scale.x), sprite->size.y * std::fabs(scale.y)};
    // The pivot sits on the object's position; the box centre is offset from it.
    const Vector2 offset{(0.5f - sprite->pivot.x) * sprite->size.x * scale.x,
                         (0.5f - sprite->pivot.y) * sprite->size.y * scale.y};
    float c = 1;
    float s = 0;
    CosSin(rotation, c, s);
    const float ac = std::fabs(c);
    const float as = std::fabs(s);
    m.valid = true;
    m.scale = scale;
    m.rotation = rotation;
    m.sprite = sprite.get();
    m.size = sprite->size;
    m.pivot = sprite->pivot;
    m.offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    // Axis-aligned box around the turned rect: 2 x 1 turned by 90 degrees gives 1 x 2.
    m.extents = {size.x * ac + size.y * as, size.x * as + size.y * ac};
    m.placement.size = size;
    m.placement.rotation = rotation;
    m.placement.mirrorX = scale.x < 0;
    m.placement.mirrorY = scale.y < 0;
  }
  // Outside the branch, because a plain move changes the stamp but neither scale nor rotation.
  m.placement.center = Vector2(t.position()) + m.offset;
  return m.placement;
}

bool SpriteRenderer::GetWorldBounds(Bounds& out) const {
  if (!sprite) return false;
  const Placement& p = Current();
  // Current() must run first; it brings the memo's extents up to date.
  out = {p.center, _memo.extents};
  return true;
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const {
  if (!sprite) return;
  const Placement& p = Current();
  const Vector2 center = view.WorldToPixel(p.center);
  const Vector2 size = p.size * view.pixelsPerUnit;
  const Rect dest{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  // A flip and a negative scale on the same axis cancel out, hence the != tests.
  sprite->Draw(list, dest, color, sortKey(), flipX != p.mirrorX, flipY != p.mirrorY, -p.rotation);
}

}  // namespace engine
