/*
 * Chains one tween per stop: Start snaps the target to stop 0 and turns it towards stop 1, and the
 * end of each turn picks the next index and calls TurnTo again. `_increase` carries the direction
 * from turn to turn and changes only in open-ended lists.
 */
#include "game/mechanisms/movers/AutoRotate.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float RADIANS_TO_DEGREES = 180.0f / 3.1415927f;

// The signed turn from `from` to `to` the shortest way, in (-180, 180].
float ShortestTurn(float from, float to) {
  // The remainder lies between -360 and 360, so one correction is enough: 350 to 10 gives -340,
  // then 20.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta;
}
}  // namespace

void AutoRotate::Start() {
  if (!target || rotatePoints.size() <= 1) return;
  _increase = true;
  target->SetLocalRotation(rotatePoints[0].degree);
  TurnTo(1);
}

void AutoRotate::TurnTo(int index) {
  const int count = static_cast<int>(rotatePoints.size());
  const RotatePoint& stop = rotatePoints[static_cast<size_t>(index)];
  const float degreesPerSecond = rotateSpeed * RADIANS_TO_DEGREES;
  const float from = target->localRotation();
  // The goal may pass 360 on purpose: from 350 to a stop at 10 it is 370, so the tween turns 20
  // degrees on instead of 340 back.
  const float goal = from + ShortestTurn(from, stop.degree);
  // A speed of 1 is about 57.3 degrees per second, so 90 degrees take about 1.57 seconds. A speed
  // of zero or less gives duration 0 instead of a division by zero.
  const float duration = degreesPerSecond > 0 ? std::fabs(goal - from) / degreesPerSecond : 0;
  engine::Transform* part = target.get();
  _turn = engine::Tweens::To([part] { return part->localRotation(); },
                             [part](float z) { part->SetLocalRotation(z); }, goal, duration)
              ->SetTarget(part)
              ->SetOwner(this)
              ->SetEase(engine::Ease::Linear)
              ->SetDelay(stop.stayDuration)
              ->OnUpdate([this] { onMoving.Invoke(); })
              ->OnComplete([this, index, count] {
                onStable.Invoke();
                if (openEnded) {
                  if (index == count - 1) _increase = false;
                  if (index == 0) _increase = true;
                }
                // With 3 stops, index 2 leads to 0 in a closed loop, and to 1 in an open-ended
                // list because the flag has just been cleared.
                TurnTo(((index + (_increase ? 1 : -1)) % count + count) % count);
              });
}

void AutoRotate::Reflect(engine::TypeBuilder<AutoRotate>& t) {
  t.Base<engine::Component>()
      .Field("target", &AutoRotate::target)
      .Field("rotateSpeed", &AutoRotate::rotateSpeed)
      .Field("openEnded", &AutoRotate::openEnded)
      .Field("rotatePoints", &AutoRotate::rotatePoints)
      .Field("onMoving", &AutoRotate::onMoving)
      .Field("onStable", &AutoRotate::onStable);
}

ENGINE_REGISTER_TYPE(AutoRotate)

}  // namespace game
