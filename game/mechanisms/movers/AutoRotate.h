#pragma once
// Turns a part through a list of angles, waiting at each stop: back and forth through the list, or
// around it in a circle. Turns take the shortest way at `rotateSpeed` on scaled time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Tween.h"

namespace game {

class AutoRotate final : public engine::Component {
 public:
  struct RotatePoint {
    float degree = 0;
    // Seconds to wait before turning to this stop.
    float stayDuration = 0;
    static void Reflect(engine::TypeBuilder<RotatePoint>& t) {
      t.Field("degree", &RotatePoint::degree).Field("stayDuration", &RotatePoint::stayDuration);
    }
  };

  engine::Ref<engine::Transform> target;
  // Radians per second.
  float rotateSpeed = 1;
  bool openEnded = true;
  std::vector<RotatePoint> rotatePoints;
  engine::Event<> onMoving;
  engine::Event<> onStable;

  void Start() override;

  static void Reflect(engine::TypeBuilder<AutoRotate>& t);

 private:
  void TurnTo(int index);

  bool _increase = true;
  engine::TweenHandle _turn;
};

}  // namespace game
