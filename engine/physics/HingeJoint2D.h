#pragma once
// A pin: both bodies keep the anchor point in common and turn freely about it.

#include "engine/physics/Joint2D.h"

namespace engine {

class HingeJoint2D final : public Joint2D {
 public:
  static void Reflect(TypeBuilder<HingeJoint2D>& t);

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* other, Vector2 selfAnchor,
                        Vector2 otherAnchor) override;
};

}  // namespace engine
