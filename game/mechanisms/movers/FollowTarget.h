#pragma once
// Keeps its object at a fixed offset from a target; with `freezeRotation` its world rotation stays
// at zero. A destroyed target leaves the object where it is.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class FollowTarget final : public engine::Component {
 public:
  engine::Vector3 offset;
  engine::Ref<engine::Transform> target;
  bool freezeRotation = false;

  void Update() override;

  static void Reflect(engine::TypeBuilder<FollowTarget>& t) {
    t.Base<engine::Component>()
        .Field("offset", &FollowTarget::offset)
        .Field("target", &FollowTarget::target)
        .Field("freezeRotation", &FollowTarget::freezeRotation);
  }
};

}  // namespace game
