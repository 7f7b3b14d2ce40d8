/*
 * Active and DeActive both go through Run, which starts a run at once or hands it to the cinematic
 * view. MoveOn and MoveOff store the end callback, then StepOn and StepOff start one leg at a
 * time, each leg's end calling the next step until EndRun. `pointIndex` and `_increase` outlive a
 * run, so that a reversal in mid-leg knows which waypoint to head for.
 */
#include "game/mechanisms/movers/TriggerMoving.h"

#include <utility>

#include "engine/async/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/mechanisms/movers/GearSpin.h"

namespace game {

namespace {
void SetCameraTiming(engine::CameraUpdateTiming timing) {
  if (engine::Camera2D* camera = engine::Camera2D::Main()) camera->updateTiming = timing;
}
}  // namespace

void TriggerMoving::Start() {
  pivotRotateDir = GearSpin::DirectionOf(pointList);
  pointIndex = 0;
}

void TriggerMoving::OnTweenUpdate(bool onMoveNext) {
  GearSpin::Turn(pivotGear.get(), pivotRotateDir, onMoveNext);
}

void TriggerMoving::Active() { Run(true); }

void TriggerMoving::DeActive() { Run(false); }

void TriggerMoving::Run(bool forward) {
  if (useCinematic) {
    // Cleared before the view is looked up, so only the first call tries the cinematic, whether or
    // not a view exists.
    useCinematic = false;
    CinematicView* view = CinematicView::Instance();
    if (view != nullptr && target) {
      RunWithCinematic(view, forward);
      return;
    }
    engine::Debug::Log("TriggerMoving on \"{}\": no cinematic view in the scene; moving without it",
                       gameObject()->name);
  }
  // Drops the leg under way but leaves `pointIndex` and `_increase` alone, since the new run works
  // out its first leg from them.
  if (currentTween) currentTween->Kill();
  if (forward) {
    MoveOn(nullptr);
  } else {
    MoveOff(nullptr);
  }
}

void TriggerMoving::RunWithCinematic(CinematicView* view, bool forward) {
  // The cinematic sets the time scale to 0, which normally halts fixed updates, so the camera
  // follows in LateUpdate until the last callback switches it back.
  SetCameraTiming(engine::CameraUpdateTiming::LateUpdate);
  // The callbacks hold one reference each (the view stays in a field) so that they fit in place.
  _cinematicView = view;
  engine::Ref<TriggerMoving> self = this;
  view->StartCinematic(
      target.get(), [] { engine::Time::SetTimeScale(0); },
      [self, forward] {
        // The mover may be destroyed before the view calls back.
        if (!self) return;
        if (self->currentTween) self->currentTween->Kill();
        // The camera returns after its hold once the run has ended.
        Callback back = [self] {
          if (self && self->_cinematicView)
            engine::StartCoroutine(self.get(), self->_cinematicView->JumpNext());
        };
        if (forward) {
          self->MoveOn(back);
        } else {
          self->MoveOff(back);
        }
      },
      [] {
        engine::Time::SetTimeScale(1);
        SetCameraTiming(engine::CameraUpdateTiming::FixedUpdate);
      });
}

void TriggerMoving::MoveOn(const Callback& complete) {
  if (pointList.empty()) return;
  _runDone = complete;
  StepOn();
}

void TriggerMoving::StepOn() {
  const int count = static_cast<int>(pointList.size());
  if (count == 0) return;
  // The first leg goes to `pointIndex` itself: if a return from 2 to 1 is cut short, the index is
  // still 2, so the mover goes back to 2 before it goes on. On a first run this leads to waypoint
  // 0.
  if (!_increase) {
    _increase = true;
    // The last argument runs the leg on unscaled time, without which it would stand still during
    // the cinematic.
    MoveNext(
        pointIndex, [this] { StepOn(); }, nullptr, [] {}, true);
    return;
  }
  const int next = pointIndex + 1;
  // Ends the run after the last waypoint, or early when this object already stands within about
  // 0.00001 units of the next one.
  if (next < count &&
      (transform()->position() - pointList[static_cast<size_t>(next)]).sqrMagnitude() >= SAME_POINT_SQR) {
    MoveNext(
        next, [this] { StepOn(); }, nullptr, [] {}, true);
    return;
  }
  EndRun();
  // Marks the forward run as complete, so that StepOff heads for the waypoint before `pointIndex`.
  _increase = false;
}

void TriggerMoving::MoveOff(const Callback& complete) {
  if (pointList.empty()) return;
  // Stored before the step, which may end the run at once, as when the mover has not left waypoint
  // 0.
  _runDone = complete;
  StepOff();
}

void TriggerMoving::StepOff() {
  if (pointList.empty()) return;
  // Still set when a forward run was cut short: on the way from 1 to 2 the index is 1, so the
  // mover returns to 1 first. This branch aims at `pointIndex` and therefore counts it down itself
  // after each leg. The flag stays set until waypoint 0, so a new forward call on the way heads
  // for `pointIndex` + 1, the waypoint just left.
  if (_increase) {
    MoveBack(
        pointIndex,
        [this] {
          if (pointIndex > 0) {
            --pointIndex;
            StepOff();
            return;
          }
          _increase = false;
          EndRun();
        },
        nullptr, [] {}, true);
    return;
  }
  if (pointIndex <= 0) {
    EndRun();
    return;
  }
  MoveBack(
      pointIndex - 1,
      [this] {
        // RunLeg has already stored the waypoint reached, so nothing is counted down here.
        if (pointIndex > 0) {
          StepOff();
          return;
        }
        EndRun();
      },
      nullptr, [] {}, true);
}

void TriggerMoving::EndRun() {
  // Taken out first: what it does may start the next run.
  Callback done = std::move(_runDone);
  // A moved-from callback need not be empty, so it is cleared explicitly.
  _runDone = nullptr;
  if (done) done();
  if (!simpleAudio) return;
  if (stopSound) {
    simpleAudio->Play(stopSound, false);
    return;
  }
  // The audio kit's Stop also deactivates the object (it returns pooled sources to their pool); a
  // mover's own source must only fall silent, its object (often the mover's own) stays active.
  if (engine::AudioSource* source = simpleAudio->source()) source->Stop();
}

void TriggerMoving::Reflect(engine::TypeBuilder<TriggerMoving>& t) {
  t.Base<BaseMoving>()
      .Field("useCinematic", &TriggerMoving::useCinematic)
      .Field("simpleAudio", &TriggerMoving::simpleAudio)
      .Field("stopSound", &TriggerMoving::stopSound)
      .Field("pivotGear", &TriggerMoving::pivotGear)
      .Method("Active", &TriggerMoving::Active)
      .Method("DeActive", &TriggerMoving::DeActive);
}

ENGINE_REGISTER_TYPE(TriggerMoving)

}  // namespace game
