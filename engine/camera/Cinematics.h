#pragma once
// Camera cinematics: the camera eases to each target in turn, holds there, and finally eases back
// to where the camera's following puts it. Runs on unscaled time, so it plays while the game is
// paused. Events: onCinematicStarted (at Play), onCinematicTargetReached(index) (when the ease-in
// to a target ends), onCinematicFinished (when the way back ends).
//
// A hold of -1 lasts until GoToNextTarget; GoToNextTarget during an ease-in skips that target's
// hold. Past the last target the camera returns over `endDuration`. A target whose object is
// destroyed is held where it was last seen. Play without targets logs and does nothing.
// Scene data: {"type": "Cinematics", "targets": [{"target": "gate", "easeInDuration": 1,
//              "holdDuration": -1, "zoom": 1, "ease": "EaseOut"}], "endDuration": 1,
//              "endEase": "EaseOut", "camera": "mainCamera", "onCinematicFinished": [...]}

#include <vector>

#include "engine/camera/Camera2D.h"
#include "engine/camera/CameraEase.h"
#include "engine/core/Component.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"

namespace engine {

struct CinematicTarget {
  Ref<Transform> target;
  float easeInDuration = 1;
  float holdDuration = 1;  // seconds; -1 until GoToNextTarget
  float zoom = 1;
  CameraEase ease = CameraEase::EaseOut;

  static void Reflect(TypeBuilder<CinematicTarget>& t);
};

class Cinematics final : public Component {
 public:
  std::vector<CinematicTarget> targets;
  float endDuration = 1;
  CameraEase endEase = CameraEase::EaseOut;
  // The controller this cinematic drives; the main camera's when not set.
  Ref<Camera2D> camera;

  Event<> onCinematicStarted;
  Event<int> onCinematicTargetReached;
  Event<> onCinematicFinished;

  void Play();
  // Ends at once, without the way back and without onCinematicFinished.
  void Stop();
  void GoToNextTarget();
  bool isPlaying() const { return _phase != Phase::Idle; }
  int currentTargetIndex() const { return _index; }

  // Called by the camera system with the unscaled frame time.
  void Advance(float unscaledDelta);
  // The pose the cinematic gives the camera now; false when it does not play.
  bool GetPose(Vector2& position, float& zoom) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Cinematics>& t);

 private:
  enum class Phase { Idle, EaseIn, Hold, Return };
  Camera2D* Target();
  Vector2 TargetPosition();
  void NextTarget();
  void Finish();

  Phase _phase = Phase::Idle;
  int _index = -1;
  float _time = 0;
  Vector2 _from;
  float _fromZoom = 1;
  Vector2 _lastSeen;
  bool _skipHold = false;
  Vector2 _pose;
  float _zoom = 1;
  Ref<Camera2D> _driving;
};

}  // namespace engine
