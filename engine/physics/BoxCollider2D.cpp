/*
 * Turns a box size and offset into one four-cornered polygon, and reports a shape change only when
 * the size really differs.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  if (size == _size) return;
  _size = size;
  MarkShapeChanged();
}

// Size 2 by 1 at scale (-3, 1) gives half extents 3 and 0.5; fabs keeps the corners
// counter-clockwise under mirroring.
void BoxCollider2D::CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const {
  Vector2 c{offset().x * scale.x, offset().y * scale.y};
  float hx = std::fabs(_size.x * scale.x) * 0.5f;
  float hy = std::fabs(_size.y * scale.y) * 0.5f;
  ShapeDesc s;
  s.kind = ShapeDesc::Kind::Polygon;
  s.count = 4;
  s.points[0] = {c.x - hx, c.y - hy};
  s.points[1] = {c.x + hx, c.y - hy};
  s.points[2] = {c.x + hx, c.y + hy};
  s.points[3] = {c.x - hx, c.y + hy};
  out.push_back(s);
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  t.Base<Collider2D>().Field("size", &BoxCollider2D::_size).Method("SetSize", &BoxCollider2D::SetSize);
}

ENGINE_REGISTER_TYPE(BoxCollider2D)

}  // namespace engine
