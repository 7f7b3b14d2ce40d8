/*
 * Moves an object along its waypoints one leg at a time, each leg's completion callback starting
 * the next. A closed path wraps from the last point to the first, while an open one runs back and
 * forth with `_increase` holding the direction. `_started` keeps `Active` from launching a second
 * chain, and both `Stop` and `DeActive` clear it so that the mover can be started again.
 */
#include "game/mechanisms/movers/AutoMoving.h"

#include "engine/async/Routine.h"
#include "engine/camera/Camera2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
engine::Routine StartWhenSeen(AutoMoving* mover) {
  auto seen = [mover] { return mover->detectCamera && mover->detectCamera->isVisible(); };
  co_await engine::WaitUntil(seen);
  // Going through `Active` makes this harmless if something else started the mover during the
  // wait.
  mover->Active();
}
}  // namespace

std::vector<engine::Vector3> AutoMoving::GetListPoint() const {
  std::vector<engine::Vector3> points = pointList;
  // Repeating the first point closes the outline: A, B, C becomes A, B, C, A. Two points are left
  // alone, since the way back is the same line.
  if (!openEnded && points.size() > 2) points.push_back(points.front());
  return points;
}

void AutoMoving::FirstFrame() {
  pointIndex = 0;
  _increase = true;
  _started = false;
  if (autoMove) {
    // A mover with `autoMove` off and `onBallEnterMove` on starts nothing here and waits for a
    // call to `Active`.
    RunStep();
  } else if (!onBallEnterMove) {
    // Without a probe the wait never ends, as authored.
    if (detectCamera) engine::StartCoroutine(this, StartWhenSeen(this));
  }
}

void AutoMoving::RunStep() {
  const int count = static_cast<int>(pointList.size());
  // A single point has no leg to run, and an empty list would make the modulo below divide by
  // zero.
  if (count < 2) {
    engine::Debug::LogWarning("AutoMoving on \"{}\" needs at least two waypoints, has {}", gameObject()->name,
                              count);
    return;
  }
  _started = true;
  auto onMove = [this] { onMovingEvent.Invoke(); };
  auto onStart = [this] { LegStarted(); };
  if (!openEnded) {
    // With 4 points, index 3 leads to (3 + 1) % 4 = 0, back to the start.
    MoveNext((pointIndex + 1) % count,
             [this] {
               PlaySound(stopSound);
               onMoveNextComplete.Invoke();
               RunStep();
             },
             onMove, onStart, ignoreTimeScale);
    return;
  }
  if (_increase) {
    if (pointIndex + 1 >= count) {
      _increase = false;
      // The end of the path only flips the direction and steps again. With at least two points the
      // nested call always finds a leg, so it goes one level deep. The event fires after the
      // return leg has been started.
      RunStep();
      onMoveNextComplete.Invoke();
      return;
    }
    MoveNext(
        pointIndex + 1, [this] { RunStep(); }, onMove, onStart, ignoreTimeScale);
  } else {
    if (pointIndex - 1 < 0) {
      _increase = true;
      RunStep();
      onMoveBackComplete.Invoke();
      return;
    }
    MoveBack(
        pointIndex - 1, [this] { RunStep(); }, onMove, onStart, ignoreTimeScale);
  }
}

void AutoMoving::LegStarted() {
  onStartMoving.Invoke();
  PlaySound(movingSound);
}

void AutoMoving::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && simpleAudio) simpleAudio->Play(clip, false);
}

void AutoMoving::Active() {
  if (!_started) RunStep();
}

void AutoMoving::Stop() {
  // `pointIndex` and `_increase` are kept, so `Active` picks up in the same direction.
  _started = false;
  if (currentTween) currentTween->Kill();
}

void AutoMoving::DeActive() {
  if (currentTween) currentTween->Kill();
  _started = false;
  if (pointList.empty()) return;
  auto onMove = [this] { onMovingEvent.Invoke(); };
  auto onStart = [this] { LegStarted(); };
  // Sends the mover home to waypoint 0 by the points already passed. Stopped between 2 and 3 on
  // the way out, it returns to 2, then 1, then 0, each arrival calling `DeActive` again with a
  // lower index.
  if (!openEnded || _increase) {
    MoveBack(
        pointIndex,
        [this] {
          if (pointIndex > 0) {
            --pointIndex;
            DeActive();
            return;
          }
          // At home the direction is left as backward, so on an open path the next `RunStep` finds
          // no earlier point, flips to forward and sets out again.
          _increase = false;
          if (openEnded) PlaySound(stopSound);
        },
        onMove, onStart, ignoreTimeScale);
    return;
  }
  // Heading back while resting on waypoint 0 there is no leg left: home already.
  if (pointIndex <= 0) {
    PlaySound(stopSound);
    return;
  }
  // On the way back the waypoint at `pointIndex` is already behind, so the next target is one
  // lower: between 3 and 2 it goes on to 2.
  MoveBack(
      pointIndex - 1,
      [this] {
        if (pointIndex > 0) {
          DeActive();
          return;
        }
        PlaySound(stopSound);
      },
      onMove, onStart, ignoreTimeScale);
}

void AutoMoving::ActiveCinematic() {
  if (engine::Camera2D* camera = engine::Camera2D::Main())
    camera->updateTiming = engine::CameraUpdateTiming::LateUpdate;
}

void AutoMoving::DeactiveCinematic() {
  // Sets `FixedUpdate` outright; the timing in use before `ActiveCinematic` is not saved.
  if (engine::Camera2D* camera = engine::Camera2D::Main())
    camera->updateTiming = engine::CameraUpdateTiming::FixedUpdate;
}

void AutoMoving::Reflect(engine::TypeBuilder<AutoMoving>& t) {
  t.Base<BaseMoving>()
      .Field("autoMove", &AutoMoving::autoMove)
      .Field("onBallEnterMove", &AutoMoving::onBallEnterMove)
      .Field("openEnded", &AutoMoving::openEnded)
      .Field("ignoreTimeScale", &AutoMoving::ignoreTimeScale)
      .Field("onMoveNextComplete", &AutoMoving::onMoveNextComplete)
      .Field("onStartMoving", &AutoMoving::onStartMoving)
      .Field("onMovingEvent", &AutoMoving::onMovingEvent)
      .Field("onMoveBackComplete", &AutoMoving::onMoveBackComplete)
      .Field("simpleAudio", &AutoMoving::simpleAudio)
      .Field("movingSound", &AutoMoving::movingSound)
      .Field("stopSound", &AutoMoving::stopSound)
      .Field("detectCamera", &AutoMoving::detectCamera)
      .Method("Active", &AutoMoving::Active)
      .Method("DeActive", &AutoMoving::DeActive)
      .Method("Stop", &AutoMoving::Stop)
      .Method("ActiveCinematic", &AutoMoving::ActiveCinematic)
      .Method("DeactiveCinematic", &AutoMoving::DeactiveCinematic);
}

ENGINE_REGISTER_TYPE(AutoMoving)

}  // namespace game
