#pragma once
// A ping-pong waypoint mover with a small vertical wobble. It can also home in on a moving object.

#include "engine/render/SpriteRenderer.h"
#include "game/mechanisms/movers/BaseMoving.h"

namespace game {

class MovingSine final : public BaseMoving {
 public:
  bool autoMove = false;
  bool ignoreTimeScale = false;
  engine::Ref<engine::SpriteRenderer> detectCamera;
  float rangeY = 1;
  float frequency = 5;

  void Start() override;
  void OnTweenUpdate(bool onMoveNext) override;

  // Toggles the pause of the current leg; a second call resumes it.
  void Pause(bool active);
  void ChaseTarget(engine::Transform* aim);
  // The run step: starts a mover that waits.
  void Auto() { RunStep(); }
  bool started() const { return _started; }

  static void Reflect(engine::TypeBuilder<MovingSine>& t);

 private:
  void RunStep();

  bool _increase = true;
  bool _started = false;
};

}  // namespace game
