#pragma once
// A circle; a non-uniform object scale uses the larger of its two axes.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return _radius; }
  void SetRadius(float radius);

  void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const override;
  static void Reflect(TypeBuilder<CircleCollider2D>& t);

 private:
  float _radius = 0.5f;
};

}  // namespace engine
