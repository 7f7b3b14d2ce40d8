#pragma once
// Keeps its object's world rotation fixed while its parent turns.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"

namespace game {

class FixRotation final : public engine::Component {
 public:
  engine::Vector3 fixedLocalEulerAngles;

  void Update() override;

  static void Reflect(engine::TypeBuilder<FixRotation>& t) {
    t.Base<engine::Component>().Field("fixedLocalEulerAngles", &FixRotation::fixedLocalEulerAngles);
  }
};

}  // namespace game
