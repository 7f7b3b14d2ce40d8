/*
 * Drives a camera through phases: ease in to a target, hold, repeat for the next one, then return
 * to the followed position. Play captures the starting pose and claims the camera with
 * SetCinematic; Advance then updates _pose and _zoom, which GetPose hands out until the phase is
 * Idle again. Each ease starts from _from and _fromZoom, taken from the current pose when the move
 * begins, so moves join without a jump. Event handlers may call back into this object, so the
 * phase is set before an event is invoked.
 */
#include "engine/camera/Cinematics.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

void CinematicTarget::Reflect(TypeBuilder<CinematicTarget>& t) {
  t.Field("target", &CinematicTarget::target)
      .Field("easeInDuration", &CinematicTarget::easeInDuration)
      .Field("holdDuration", &CinematicTarget::holdDuration)
      .Field("zoom", &CinematicTarget::zoom)
      .Field("ease", &CinematicTarget::ease);
}

void Cinematics::Reflect(TypeBuilder<Cinematics>& t) {
  t.Base<Component>()
      .Field("targets", &Cinematics::targets)
      .Field("endDuration", &Cinematics::endDuration)
      .Field("endEase", &Cinematics::endEase)
      .Field("camera", &Cinematics::camera)
      .Field("onCinematicStarted", &Cinematics::onCinematicStarted)
      .Field("onCinematicTargetReached", &Cinematics::onCinematicTargetReached)
      .Field("onCinematicFinished", &Cinematics::onCinematicFinished)
      .Method("Play", &Cinematics::Play)
      .Method("Stop", &Cinematics::Stop)
      .Method("GoToNextTarget", &Cinematics::GoToNextTarget);
}
ENGINE_REGISTER_TYPE(Cinematics)

void Cinematics::OnEnable() { World::Current().GetSystem<CameraSystem>().Register(*this); }

// Frees the camera at once if disabled in mid-play; onCinematicFinished stays silent, since only
// Finish invokes it.
void Cinematics::OnDisable() { Stop(); }

Camera2D* Cinematics::Target() {
  if (!camera) camera = Camera2D::Main();
  return camera.get();
}

Vector2 Cinematics::TargetPosition() {
  if (_index >= 0 && _index < static_cast<int>(targets.size())) {
    // Read again on each call, so a moving target is tracked and its last position remains once it
    // is gone.
    if (Transform* t = targets[static_cast<size_t>(_index)].target.get()) _lastSeen = Vector2(t->position());
  }
  return _lastSeen;
}

void Cinematics::Play() {
  if (targets.empty()) {
    Debug::LogWarning("Cinematics {}: Play without targets", name());
    return;
  }
  Camera2D* cam = Target();
  if (cam == nullptr) {
    Debug::LogWarning("Cinematics {}: no camera to move", name());
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Cinematics {}: Play ignored on an inactive component", name());
    return;
  }
  float zoom = 1;
  Vector2 pose = Vector2(cam->transform()->position());
  // Replaying in mid-run continues from the cinematic's own zoom; without this the ease would
  // start from zoom 1.
  if (isPlaying()) GetPose(pose, zoom);
  _from = pose;
  _fromZoom = zoom;
  _pose = pose;
  _zoom = zoom;
  _index = 0;
  _time = 0;
  _skipHold = false;
  // A first target without an object then holds the camera at its starting place.
  _lastSeen = pose;
  _phase = Phase::EaseIn;
  _driving = cam;
  cam->SetCinematic(this);
  onCinematicStarted.Invoke();
}

void Cinematics::Stop() {
  if (_phase == Phase::Idle) return;
  _phase = Phase::Idle;
  _index = -1;
  // Another cinematic may have claimed this camera since Play, and its claim must survive.
  if (Camera2D* cam = _driving.get(); cam != nullptr && cam->activeCinematic() == this)
    cam->SetCinematic(nullptr);
  _driving.reset();
}

void Cinematics::GoToNextTarget() {
  if (_phase == Phase::Hold) {
    NextTarget();
  } else if (_phase == Phase::EaseIn) {
    _skipHold = true;
  }
}

void Cinematics::NextTarget() {
  _from = _pose;
  _fromZoom = _zoom;
  _time = 0;
  _skipHold = false;
  ++_index;
  // With two targets _index runs 0, 1, 2, and 2 selects Return, a phase that does not index
  // targets.
  _phase = _index < static_cast<int>(targets.size()) ? Phase::EaseIn : Phase::Return;
}

void Cinematics::Finish() {
  // Stopping first lets a handler call Play again without the new run being ended here.
  Stop();
  onCinematicFinished.Invoke();
}

bool Cinematics::GetPose(Vector2& position, float& zoom) const {
  if (_phase == Phase::Idle) return false;
  position = _pose;
  zoom = _zoom;
  return true;
}

void Cinematics::Advance(float dt) {
  if (_phase == Phase::Idle) return;
  Camera2D* cam = _driving.get();
  if (cam == nullptr) {
    Stop();
    return;
  }
  dt = std::max(0.0f, dt);
  switch (_phase) {
    case Phase::EaseIn: {
      const CinematicTarget& target = targets[static_cast<size_t>(_index)];
      _time += dt;
      // A duration of 0 or less counts as complete, which also avoids dividing by zero.
      const float t = target.easeInDuration > 0 ? std::min(1.0f, _time / target.easeInDuration) : 1.0f;
      const float e = EvaluateCameraEase(target.ease, t);
      _pose = Vector2::LerpUnclamped(_from, TargetPosition(), e);
      _zoom = Mathf::LerpUnclamped(_fromZoom, target.zoom, e);
      if (t >= 1) {
        // Set before the event, so a handler's GoToNextTarget moves on at once instead of only
        // marking a skip.
        _phase = Phase::Hold;
        _time = 0;
        const int reached = _index;
        const bool skip = _skipHold;
        onCinematicTargetReached.Invoke(reached);
        // The handler may have moved on or stopped; skip the hold only if it did not.
        if (skip && _phase == Phase::Hold && _index == reached) NextTarget();
      }
      break;
    }
    case Phase::Hold: {
      const CinematicTarget& target = targets[static_cast<size_t>(_index)];
      _pose = TargetPosition();
      _zoom = target.zoom;
      // A negative hold never counts time; a hold of 0 ends on the first update in this phase.
      if (target.holdDuration >= 0) {
        _time += dt;
        if (_time >= target.holdDuration) NextTarget();
      }
      break;
    }
    case Phase::Return: {
      _time += dt;
      const float t = endDuration > 0 ? std::min(1.0f, _time / endDuration) : 1.0f;
      const float e = EvaluateCameraEase(endEase, t);
      // The end point is read anew each update, so the way back lands on the follow position even
      // if that moved meanwhile.
      _pose = Vector2::LerpUnclamped(_from, cam->basePosition(), e);
      _zoom = Mathf::LerpUnclamped(_fromZoom, 1, e);
      if (t >= 1) Finish();
      break;
    }
    case Phase::Idle:
      break;
  }
}

}  // namespace engine
