/*
 * Runs back and forth by chaining legs: the end of each leg calls RunStep, which reverses at
 * either end of the list. The chain starts in Start, once `detectCamera` is visible, or through
 * Auto. OnTweenUpdate adds the wobble during these legs, while ChaseTarget uses a tween of its own
 * that has no wobble.
 */
#include "game/mechanisms/movers/MovingSine.h"

#include <cmath>

#include "engine/async/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
engine::Routine RunWhenSeen(MovingSine* mover) {
  // Reads the reference afresh at each check, so a sprite that has gone counts as not visible.
  auto seen = [mover] { return mover->detectCamera && mover->detectCamera->isVisible(); };
  co_await engine::WaitUntil(seen);
  mover->Auto();
}
}  // namespace

void MovingSine::Start() {
  pointIndex = 0;
  _increase = true;
  _started = false;
  if (autoMove) {
    RunStep();
  } else if (detectCamera) {
    engine::StartCoroutine(this, RunWhenSeen(this));
  }
}

void MovingSine::RunStep() {
  const int count = static_cast<int>(pointList.size());
  if (count < 2) return;
  _started = true;
  // With 3 waypoints the index runs 0, 1, 2, 1, 0, 1. At least two waypoints are needed, or both
  // tests would fire.
  if (_increase && pointIndex + 1 >= count) _increase = false;
  if (!_increase && pointIndex - 1 < 0) _increase = true;
  if (_increase) {
    MoveNext(
        pointIndex + 1, [this] { RunStep(); }, nullptr, nullptr, ignoreTimeScale);
  } else {
    MoveBack(
        pointIndex - 1, [this] { RunStep(); }, nullptr, nullptr, ignoreTimeScale);
  }
}

void MovingSine::OnTweenUpdate(bool /*onMoveNext*/) {
  if (!target) return;
  engine::Vector3 p = target->position();
  // The sine acts as a speed: with `rangeY` 1, a frame of 0.02 seconds shifts y by at most 0.02.
  p.y += engine::Time::deltaTime() * rangeY * std::sin(engine::Time::time() * frequency);
  target->SetPosition(p);
}

void MovingSine::Pause(bool active) {
  // The tween is toggled whatever `active` says; the argument only sets what started() reports.
  if (currentTween) currentTween->TogglePause();
  _started = !active;
}

void MovingSine::ChaseTarget(engine::Transform* aim) {
  if (!target || aim == nullptr) return;
  engine::Tweens::Kill(target.get());
  // A checked reference, because the goal may be destroyed while the chase runs; the end value is
  // then no longer updated.
  engine::Ref<engine::Transform> goal = aim;
  auto tween = engine::Tweens::Move(target.get(), aim->position(), speed)
                   ->SetSpeedBased()
                   ->SetEase(engine::Ease::Linear)
                   ->SetDelay(stepStartDelay)
                   ->SetUpdate(ignoreTimeScale)
                   ->SetOwner(this);
  // The tween stores this callback, so a shared pointer in it would make the tween own itself and
  // never be freed.
  std::weak_ptr<engine::Tweener<engine::Vector3>> weak = tween;
  tween->OnUpdate([weak, goal] {
    auto self = weak.lock();
    if (self && goal) self->ChangeEndValue(goal->position(), true);
  });
}

void MovingSine::Reflect(engine::TypeBuilder<MovingSine>& t) {
  t.Base<BaseMoving>()
      .Field("autoMove", &MovingSine::autoMove)
      .Field("ignoreTimeScale", &MovingSine::ignoreTimeScale)
      .Field("detectCamera", &MovingSine::detectCamera)
      .Field("rangeY", &MovingSine::rangeY)
      .Field("frequency", &MovingSine::frequency)
      .Method("Pause", &MovingSine::Pause)
      .Method("ChaseTarget", &MovingSine::ChaseTarget)
      .Method("Auto", &MovingSine::Auto);
}

ENGINE_REGISTER_TYPE(MovingSine)

}  // namespace game
