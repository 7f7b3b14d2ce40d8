#pragma once
// A capsule filling `size`: round ends along `direction`. A capsule no longer than it is wide is a
// circle of the smaller extent.

#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return _size; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return _direction; }
  void SetDirection(CapsuleDirection2D direction);

  void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const override;
  static void Reflect(TypeBuilder<CapsuleCollider2D>& t);

 private:
  Vector2 _size{0.5f, 1};
  CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
