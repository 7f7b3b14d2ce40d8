/*
 * Turns a polygon's corners into scaled convex ShapeDesc pieces, splitting them again only when
 * the corners differ from those last split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsGeometry.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  _points = std::move(points);
  MarkShapeChanged();
}

void PolygonCollider2D::CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const {
  // Compares the corners themselves because reflection also reaches `_points`, bypassing
  // SetPoints. The flag covers the first call with no corners, where the empty `_piecesOf` would
  // already match.
  if (!_piecesKnown || _piecesOf != _points) {
    _piecesKnown = true;
    _piecesOf = _points;
    _simple = detail::ConvexPieces(_points, _pieces);
  }
  const std::vector<std::vector<Vector2>>& pieces = _pieces;
  if (!_simple) {
    Debug::LogWarning(
        "PolygonCollider2D on \"{}\": {} points make no simple polygon with an area; it collides "
        "with nothing",
        gameObject() != nullptr ? gameObject()->name : "?", _points.size());
    return;
  }
  Vector2 o = offset();
  for (const auto& piece : pieces) {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Polygon;
    s.count = static_cast<int>(piece.size());
    for (size_t i = 0; i < piece.size(); ++i) {
      // The offset is added before scaling, so it scales too: corner 0.5, offset 1 and scale 2
      // give 3.
      s.points[i] = {(piece[i].x + o.x) * scale.x, (piece[i].y + o.y) * scale.y};
    }
    out.push_back(s);
  }
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
  t.Base<Collider2D>().Field("points", &PolygonCollider2D::_points);
}

ENGINE_REGISTER_TYPE(PolygonCollider2D)

}  // namespace engine
