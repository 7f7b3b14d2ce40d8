/*
 * Turns a size, direction and offset into a single capsule or circle, and reports a shape change
 * only when a setter receives a different value.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
  if (size == _size) return;
  _size = size;
  MarkShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  if (direction == _direction) return;
  _direction = direction;
  MarkShapeChanged();
}

void CapsuleCollider2D::CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const {
  Vector2 c{offset().x * scale.x, offset().y * scale.y};
  float w = std::fabs(_size.x * scale.x);
  float h = std::fabs(_size.y * scale.y);
  bool vertical = _direction == CapsuleDirection2D::Vertical;
  float across = vertical ? w : h;
  float along = vertical ? h : w;
  ShapeDesc s;
  // Equality counts as a circle too, so the capsule branch always has two distinct end points. The
  // default 0.5 by 1 at scale (2, 1) becomes 1 by 1: a circle of radius 0.5.
  if (along <= across) {
    s.kind = ShapeDesc::Kind::Circle;
    s.count = 1;
    s.points[0] = c;
    s.radius = std::min(w, h) * 0.5f;
  } else {
    s.kind = ShapeDesc::Kind::Capsule;
    s.count = 2;
    s.radius = across * 0.5f;
    // The points are the centres of the round ends: 0.5 by 1 upright gives radius 0.25 and centres
    // 0.25 above and below the middle.
    float half = along * 0.5f - s.radius;
    Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    s.points[0] = c - axis;
    s.points[1] = c + axis;
  }
  out.push_back(s);
}

void CapsuleCollider2D::Reflect(TypeBuilder<CapsuleCollider2D>& t) {
  t.Base<Collider2D>()
      .Field("size", &CapsuleCollider2D::_size)
      .Field("direction", &CapsuleCollider2D::_direction)
      .Method("SetSize", &CapsuleCollider2D::SetSize);
}

ENGINE_REGISTER_TYPE(CapsuleCollider2D)

}  // namespace engine
