#pragma once
// A spring between the two anchors that pulls them towards `distance` apart. `frequency` (Hz) and
// `dampingRatio` (0 = no damping, 1 = critical) set how it oscillates; a frequency of 0 makes the
// link rigid. With `autoConfigureDistance` the distance is the anchors' distance when the joint
// is made.

#include "engine/physics/Joint2D.h"

namespace engine {

class SpringJoint2D final : public Joint2D {
 public:
  float distance() const { return _distance; }
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return _autoConfigureDistance; }
  void SetAutoConfigureDistance(bool automatic);
  float frequency() const { return _frequency; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return _dampingRatio; }
  void SetDampingRatio(float ratio);

  static void Reflect(TypeBuilder<SpringJoint2D>& t);

 protected:
  b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* other, Vector2 selfAnchor,
                        Vector2 otherAnchor) override;

 private:
  float _distance = 1;
  bool _autoConfigureDistance = true;
  float _frequency = 1;
  float _dampingRatio = 0;
};

}  // namespace engine
