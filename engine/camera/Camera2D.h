#pragma once
// The 2D camera controller on the camera's object: follows the weighted average of its targets,
// keeps the view inside the active camera room, and yields to a running cinematic. It moves the
// object's Transform (x, y; z is kept) and sets the Camera's orthographic size for zooms.
//
// Contracts:
// - Follow point: per axis, the influence-weighted average of the live targets' positions plus
//   their offsets, plus `offset`. An axis whose influences sum to 0 (no targets) stays put.
// - `followSmoothness` (seconds, 0 = none) eases the camera towards that point; the first update
//   snaps to it.
// - `deadZone` (half sizes, world units): the aimed point stays put while the follow point moves
//   within that box around it, and is dragged along by the box's edge beyond it. 0 on an axis
//   follows that axis exactly.
// - `lookAhead` (world units): the aim leads the follow point by this much in the direction the
//   follow point last moved horizontally (x) and, while it moves down, below it (y).
// - `settleTime` (seconds, 0 = never): while the follow point stays at one height, the aim eases
//   (with this time constant) to the height a landing leaves it at, the point `deadZone.y` minus
//   `lookAhead.y` below the centre; the first update starts there. So after climbing onto a ledge
//   the view frames the new ground as it framed the old one, and a jump from rest has the whole
//   dead zone above it before the view moves.
// - Updates in the chosen timing: after LateUpdate on scaled frame time, or in every fixed step.
//   Cinematics always run after LateUpdate on unscaled time, so they play at time scale 0.
// Scene data: {"type": "Camera2D", "targets": [{"target": "player", "influenceH": 1, "influenceV": 1,
//              "offset": [0, 1]}], "offset": [0, 0], "followSmoothness": 0.15,
//              "deadZone": [1, 2], "lookAhead": [2, 1], "settleTime": 0.6,
//              "updateTiming": "LateUpdate" | "FixedUpdate"}

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/CameraEase.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

class Camera;
class CameraRooms;
class Cinematics;

struct CameraTarget {
  Ref<Transform> target;
  float influenceH = 1;
  float influenceV = 1;
  Vector2 offset;

  static void Reflect(TypeBuilder<CameraTarget>& t);
};

enum class CameraUpdateTiming { LateUpdate = 0, FixedUpdate = 1 };
ENGINE_ENUM_NAMES(CameraUpdateTiming, {CameraUpdateTiming::LateUpdate, "LateUpdate"},
                  {CameraUpdateTiming::FixedUpdate, "FixedUpdate"})

class Camera2D final : public Component {
 public:
  std::vector<CameraTarget> targets;
  Vector2 offset;
  float followSmoothness = 0.15f;
  Vector2 deadZone;
  Vector2 lookAhead;
  float settleTime = 0;
  CameraUpdateTiming updateTiming = CameraUpdateTiming::LateUpdate;

  // The camera controller of the main camera, or the first one in the scene.
  static Camera2D* Main();

  CameraTarget& AddCameraTarget(Transform* target, float influenceH = 1, float influenceV = 1,
                                Vector2 targetOffset = {});
  void RemoveCameraTarget(Transform* target);
  void RemoveAllCameraTargets() { targets.clear(); }
  // False when the transform is not a target.
  bool AdjustCameraTargetInfluence(Transform* target, float influenceH, float influenceV);
  CameraTarget* FindCameraTarget(Transform* target);

  // Where the targets put the camera now (before smoothing and rooms).
  Vector2 FollowPoint() const;
  // The followed position after smoothing and the room limits (what a cinematic returns to).
  Vector2 basePosition() const;
  // Jumps the follow to a point (rooms still apply).
  void MoveCameraInstantlyToPosition(Vector2 position);
  // Orthographic size at zoom 1.
  float baseOrthographicSize() const { return _baseSize; }

  // Half the view at zoom 1, world units.
  Vector2 HalfViewSize() const;

  // Camera rooms: `rooms` (nullptr to leave) becomes the active room set; the view moves from
  // where it is to the new limits over `duration` seconds of the camera's update time.
  void BeginRoomTransition(CameraRooms* rooms, float duration, CameraEase ease);
  CameraRooms* activeRooms() const;
  bool inRoomTransition() const { return _transitionTime < _transitionDuration; }
  // The cinematic that drives the camera now, if any.
  void SetCinematic(Cinematics* cinematic);
  Cinematics* activeCinematic() const;

  // Called by the camera system: advance the follow and room transition; write the pose.
  void Step(float delta);
  void Apply();

  void Awake() override;
  void OnEnable() override;

  static void Reflect(TypeBuilder<Camera2D>& t);

 private:
  Vector2 _follow;
  bool _started = false;
  float _baseSize = 5;
  Ref<CameraRooms> _room;
  Ref<Cinematics> _cinematic;
  Vector2 _transitionFrom;
  float _transitionTime = 0;
  float _transitionDuration = 0;
  CameraEase _transitionEase = CameraEase::EaseInOut;
  Vector2 _lastBase;
  // The dead zone's centre and the look-ahead's state.
  Vector2 _aim;
  Vector2 _lastWanted;
  float _leadX = 0;
  bool _falling = false;
  // The share of the way an ease covers in one step, 1 - e^(-delta / timeConstant), worked out
  // again only when the step or the time constant changes (frames mostly repeat both).
  struct EaseShare {
    float delta = -1;
    float timeConstant = 0;
    float share = 0;
    float Factor(float stepDelta, float constant) {
      const float d = std::max(0.0f, stepDelta);
      if (d != delta || constant != timeConstant) {
        delta = d;
        timeConstant = constant;
        share = 1 - std::exp(-d / constant);
      }
      return share;
    }
  };
  EaseShare _followEase;
  EaseShare _settleEase;
};

}  // namespace engine
