#include "game/level/GroundProbe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

using engine::Vector2;

bool GroundProbe::Ground(Vector2 feet, const engine::Bounds& body, float radiusInset,
                         engine::LayerMask groundLayer) {
  const float radius = std::max(MIN_RADIUS, body.size.x / 2 - radiusInset);
  return _ground.Ask({feet.x, feet.y, radius}, groundLayer, [&] {
    const engine::Collider2D* found = engine::Physics2D::OverlapCircle(feet, radius, groundLayer);
    return found != nullptr && !found->isTrigger();
  });
}

bool ClearSpace::Clear(const engine::Bounds& reach, const engine::Bounds& space, engine::LayerMask mask) {
  const Vector2 room{engine::Physics2D::QUERY_REACH, engine::Physics2D::QUERY_REACH};
  const Vector2 low = reach.min() - room;
  const Vector2 high = reach.max() + room;
  auto holds = [&] { return low.x >= _low.x && low.y >= _low.y && high.x <= _high.x && high.y <= _high.y; };
  if (_known && _mask == mask.value && _version == engine::Physics2D::QueryVersion(mask) && holds()) {
    return _clear;
  }
  const Vector2 spaceLow = space.min() - room;
  const Vector2 spaceHigh = space.max() + room;
  _low = {std::min(spaceLow.x, low.x), std::min(spaceLow.y, low.y)};
  _high = {std::max(spaceHigh.x, high.x), std::max(spaceHigh.y, high.y)};
  _known = holds();  // false for a reach that is not a number
  if (!_known) return false;
  _clear = engine::Physics2D::OverlapBox((_low + _high) * 0.5f, _high - _low, 0, mask) == nullptr;
  // Read after the look: a pose it settled is part of what it saw.
  _version = engine::Physics2D::QueryVersion(mask);
  _mask = mask.value;
  return _clear;
}

engine::Bounds GroundProbe::WallReach(const engine::Bounds& body, float distance) {
  const float height = std::max(body.size.y - body.size.x / 2, MIN_RADIUS);
  return {body.center, {body.size.x + 2 * std::abs(distance), height}};
}

engine::Bounds GroundProbe::ProbeSpace(const engine::Bounds& reach, Vector2 velocity) {
  Vector2 low = reach.min() - Vector2{CLEAR_SPACE_SPARE, CLEAR_SPACE_SPARE_Y};
  Vector2 high = reach.max() + Vector2{CLEAR_SPACE_SPARE, CLEAR_SPACE_SPARE_Y};
  const Vector2 ahead = velocity * CLEAR_SPACE_LOOKAHEAD;
  (ahead.x < 0 ? low.x : high.x) += ahead.x;
  (ahead.y < 0 ? low.y : high.y) += ahead.y;
  return {(low + high) * 0.5f, high - low};
}

bool GroundProbe::Wall(const engine::Bounds& body, float direction, float distance,
                       engine::LayerMask groundLayer, const engine::Bounds* space) {
  if (space != nullptr && _clear.Clear(WallReach(body, distance), *space, groundLayer)) return false;
  const ProbeMemo<bool, 6>::Inputs inputs{body.center.x, body.center.y, body.size.x,
                                          body.size.y,   direction,     distance};
  return _wall.Ask(inputs, groundLayer, [&] {
    const float height = body.size.y - body.size.x / 2;
    const Vector2 towards{direction, 0};
    const engine::RaycastHit2D hit =
        height >= body.size.x
            ? engine::Physics2D::CapsuleCast(body.center, {body.size.x, height},
                                             engine::CapsuleDirection2D::Vertical, 0, towards, distance,
                                             groundLayer)
            : engine::Physics2D::BoxCast(body.center, {body.size.x, std::max(height, MIN_RADIUS)}, 0, towards,
                                         distance, groundLayer);
    if (!hit || hit.isTrigger) return false;
    // A body touching a wall behind it starts its cast in contact: that wall faces the way it walks
    // and must not stop it walking away.
    return direction == 0 || hit.normal.x * direction < 0;
  });
}

void GroundProbe::DropShadow(engine::Transform* shadow, const engine::Bounds& body, float distance,
                             engine::LayerMask landLayer) {
  if (shadow == nullptr) return;
  const Vector2 origin{body.center.x, body.center.y - body.size.y / 2 - SHADOW_RAY_GAP};
  const Land land = _land.Ask({origin.x, origin.y, distance}, landLayer, [&] {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, Vector2::down(), distance, landLayer);
    return Land{static_cast<bool>(hit), hit.isTrigger, hit.point.y};
  });
  // The shadow itself may have been moved or hidden since: it is placed again every time, unless
  // it already sits where it would be put (as it mostly does under a body walking on flat ground),
  // so that it is not marked moved for nothing.
  if (!land.hit) {
    shadow->gameObject()->SetActive(false);
    return;
  }
  if (land.trigger) return;
  shadow->gameObject()->SetActive(true);
  const engine::Vector3 at = shadow->position();
  const engine::Vector3 placed{at.x, land.y + SHADOW_LIFT, 0};
  if (at.y != placed.y || at.z != placed.z) shadow->SetPosition(placed);
}

}  // namespace game
