#pragma once
// An axis-aligned box in its object's space (it turns with the object).

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return _size; }
  void SetSize(Vector2 size);

  void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const override;
  static void Reflect(TypeBuilder<BoxCollider2D>& t);

 private:
  Vector2 _size{1, 1};
};

}  // namespace engine
