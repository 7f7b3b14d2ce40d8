#pragma once
// Authored stop settings of a patrol point; kept with the level data, read by nothing at run time.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class PatrolWaypoint final : public engine::Component {
 public:
  float StopProbability = 0.5f;
  float StopDuration = 3;
  float StopDurationVariation = 2;

  static void Reflect(engine::TypeBuilder<PatrolWaypoint>& t) {
    t.Base<engine::Component>()
        .Field("StopProbability", &PatrolWaypoint::StopProbability)
        .Field("StopDuration", &PatrolWaypoint::StopDuration)
        .Field("StopDurationVariation", &PatrolWaypoint::StopDurationVariation);
  }
};

}  // namespace game
