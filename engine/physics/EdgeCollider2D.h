#pragma once
// An open line through `points` (two-sided, no area). Points may be set every frame: when their
// number stays the same the segments are moved in place, so a body touching the line keeps one
// continuous contact.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);
  void SetPoint(int index, Vector2 point);
  int pointCount() const { return static_cast<int>(_points.size()); }
  // Thickness around the line.
  float edgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);

  void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const override;
  static void Reflect(TypeBuilder<EdgeCollider2D>& t);

 private:
  std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
  float _edgeRadius = 0;
};

}  // namespace engine
