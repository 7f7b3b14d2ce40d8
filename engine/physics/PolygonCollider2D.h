#pragma once
// A simple polygon (convex or not, either winding) given by its corners; it is split into convex
// pieces of at most eight corners. A polygon that crosses itself or has no area is logged and takes
// part in nothing.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);

  void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const override;
  static void Reflect(TypeBuilder<PolygonCollider2D>& t);

 private:
  std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // The convex pieces of `_piecesOf`: a collider rebuilt as it moves under its body splits its
  // polygon again only when the points changed.
  mutable std::vector<Vector2> _piecesOf;
  mutable std::vector<std::vector<Vector2>> _pieces;
  mutable bool _piecesKnown = false;
  mutable bool _simple = false;
};

}  // namespace engine
