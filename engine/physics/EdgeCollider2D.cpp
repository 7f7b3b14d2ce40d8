/*
 * Keeps the line's points and radius, reports real changes through MarkShapeChanged, and turns the
 * line into scaled edge segments when shapes are collected.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  if (points == _points) return;
  _points = std::move(points);
  MarkShapeChanged();
}

void EdgeCollider2D::SetPoint(int index, Vector2 point) {
  if (index < 0 || index >= pointCount()) {
    Debug::LogWarning("EdgeCollider2D on \"{}\": point {} is outside 0..{}", gameObject()->name, index,
                      pointCount() - 1);
    return;
  }
  if (_points[static_cast<size_t>(index)] == point) return;
  _points[static_cast<size_t>(index)] = point;
  MarkShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  // Clamped before the comparison, so setting -1 on a zero radius changes nothing.
  radius = std::max(0.0f, radius);
  if (radius == _edgeRadius) return;
  _edgeRadius = radius;
  MarkShapeChanged();
}

void EdgeCollider2D::CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const {
  Vector2 o = offset();
  // A radius has no direction, so the larger axis scale applies: 0.1 under scale (2, -3) becomes
  // 0.3.
  float r = _edgeRadius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  // Neighbouring points share a segment, so 4 points give 3. Writing i + 1 avoids size() - 1
  // wrapping on an empty list; none or one point yields no shapes.
  for (size_t i = 0; i + 1 < _points.size(); ++i) {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Edge;
    s.count = 2;
    s.radius = r;
    s.points[0] = {(_points[i].x + o.x) * scale.x, (_points[i].y + o.y) * scale.y};
    s.points[1] = {(_points[i + 1].x + o.x) * scale.x, (_points[i + 1].y + o.y) * scale.y};
    out.push_back(s);
  }
}

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) {
  t.Base<Collider2D>()
      .Field("points", &EdgeCollider2D::_points)
      .Field("edgeRadius", &EdgeCollider2D::_edgeRadius);
}

ENGINE_REGISTER_TYPE(EdgeCollider2D)

}  // namespace engine
