/*
 * Turns an offset and a radius into the single circle piece that the collider table builds from,
 * and asks for a rebuild when the radius really changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == _radius) return;
  _radius = radius;
  MarkShapeChanged();
}

void CircleCollider2D::CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const {
  ShapeDesc s;
  s.kind = ShapeDesc::Kind::Circle;
  s.count = 1;
  s.points[0] = {offset().x * scale.x, offset().y * scale.y};
  // The absolute values keep the radius non-negative under mirroring: 0.5 at scale (-3, 2) gives
  // 1.5.
  s.radius = std::fabs(_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  out.push_back(s);
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
  t.Base<Collider2D>()
      .Field("radius", &CircleCollider2D::_radius)
      .Method("SetRadius", &CircleCollider2D::SetRadius);
}

ENGINE_REGISTER_TYPE(CircleCollider2D)

}  // namespace engine
