/*
 * Moves a 2D camera after its weighted targets. Step turns the targets into a follow point, shifts
 * it by look-ahead, drags an aim through the dead zone and eases _follow towards that aim.
 * basePosition limits _follow to the active room and blends room changes, and Apply writes the
 * result, or a playing cinematic's pose, to the transform and the camera size. _lastBase remembers
 * the last position before any cinematic, so a room transition can start there.
 */
#include "engine/camera/Camera2D.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraRooms.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/Cinematics.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraTarget::Reflect(TypeBuilder<CameraTarget>& t) {
  t.Field("target", &CameraTarget::target)
      .Field("influenceH", &CameraTarget::influenceH)
      .Field("influenceV", &CameraTarget::influenceV)
      .Field("offset", &CameraTarget::offset);
}

void Camera2D::Reflect(TypeBuilder<Camera2D>& t) {
  t.Base<Component>()
      .Field("targets", &Camera2D::targets)
      .Field("offset", &Camera2D::offset)
      .Field("followSmoothness", &Camera2D::followSmoothness)
      .Field("deadZone", &Camera2D::deadZone)
      .Field("lookAhead", &Camera2D::lookAhead)
      .Field("settleTime", &Camera2D::settleTime)
      .Field("updateTiming", &Camera2D::updateTiming)
      .Method("RemoveAllCameraTargets", &Camera2D::RemoveAllCameraTargets);
}
ENGINE_REGISTER_TYPE(Camera2D)

Camera2D* Camera2D::Main() {
  // The component on the main camera wins; otherwise one found in the scene is used.
  if (Camera* cam = Camera::main()) {
    if (auto* c = cam->GetComponent<Camera2D>()) return c;
  }
  return FindObjectOfType<Camera2D>();
}

void Camera2D::Awake() {
  // The size without zoom. Apply derives the size from it each time, so zoom does not build up
  // over frames.
  if (auto* cam = GetComponent<Camera>()) _baseSize = cam->orthographicSize;
  _follow = Vector2(transform()->position());
  _lastBase = _follow;
}

void Camera2D::OnEnable() { World::Current().GetSystem<CameraSystem>().Register(*this); }

CameraTarget& Camera2D::AddCameraTarget(Transform* target, float influenceH, float influenceV,
                                        Vector2 targetOffset) {
  // Adding a target twice updates its entry, so it does not count double in the average. The
  // returned reference points into targets and should not be kept across later adds or removals.
  if (CameraTarget* existing = FindCameraTarget(target)) {
    existing->influenceH = influenceH;
    existing->influenceV = influenceV;
    existing->offset = targetOffset;
    return *existing;
  }
  targets.push_back(CameraTarget{target, influenceH, influenceV, targetOffset});
  return targets.back();
}

void Camera2D::RemoveCameraTarget(Transform* target) {
  // Passing nullptr removes the entries whose target is null.
  std::erase_if(targets, [&](const CameraTarget& t) { return t.target.get() == target; });
}

CameraTarget* Camera2D::FindCameraTarget(Transform* target) {
  for (CameraTarget& t : targets) {
    // Null never matches, so entries that have lost their target are not mistaken for one another.
    if (t.target.get() == target && target != nullptr) return &t;
  }
  return nullptr;
}

bool Camera2D::AdjustCameraTargetInfluence(Transform* target, float influenceH, float influenceV) {
  CameraTarget* t = FindCameraTarget(target);
  if (t == nullptr) return false;
  t->influenceH = influenceH;
  t->influenceV = influenceV;
  return true;
}

// A weighted mean for each axis: x = 0 with influence 1 and x = 10 with influence 3 give 30 / 4 =
// 7.5. Negative influences count as 0.
Vector2 Camera2D::FollowPoint() const {
  float sumX = 0, sumY = 0, weightX = 0, weightY = 0;
  for (const CameraTarget& t : targets) {
    Transform* tr = t.target.get();
    if (tr == nullptr) continue;
    const Vector2 p = Vector2(tr->position()) + t.offset;
    const float h = std::max(0.0f, t.influenceH);
    const float v = std::max(0.0f, t.influenceV);
    sumX += p.x * h;
    sumY += p.y * v;
    weightX += h;
    weightY += v;
  }
  // An axis without any weight stays where the camera is; the offset is taken off here because the
  // return adds it again.
  Vector2 point = _follow - offset;
  if (weightX > 0) point.x = sumX / weightX;
  if (weightY > 0) point.y = sumY / weightY;
  return point + offset;
}

void Camera2D::MoveCameraInstantlyToPosition(Vector2 position) {
  _follow = position;
  _started = true;
}

Vector2 Camera2D::HalfViewSize() const {
  const auto* cam = GetComponent<Camera>();
  const float aspect = cam != nullptr ? cam->aspect() : 16.0f / 9.0f;
  // Uses the size without zoom, so a cinematic's zoom does not change the room limits.
  return {_baseSize * aspect, _baseSize};
}

Vector2 Camera2D::basePosition() const {
  const CameraRooms* rooms = _room.get();
  const Vector2 target = rooms != nullptr ? rooms->Constrain(_follow, HalfViewSize()) : _follow;
  // Also catches a duration of 0, which would otherwise be divided by below.
  if (_transitionTime >= _transitionDuration) return target;
  const float t = EvaluateCameraEase(_transitionEase, _transitionTime / _transitionDuration);
  // The end point is the current target, not the one at the start, so following goes on during the
  // blend. Unclamped lets an ease outside 0..1 overshoot.
  return Vector2::LerpUnclamped(_transitionFrom, target, t);
}

CameraRooms* Camera2D::activeRooms() const { return _room.get(); }
void Camera2D::SetCinematic(Cinematics* cinematic) { _cinematic = cinematic; }
Cinematics* Camera2D::activeCinematic() const { return _cinematic.get(); }

void Camera2D::BeginRoomTransition(CameraRooms* rooms, float duration, CameraEase ease) {
  // Starting from the last base position avoids a jump when a transition interrupts another.
  _transitionFrom = _lastBase;
  _room = rooms;
  _transitionTime = 0;
  _transitionDuration = std::max(0.0f, duration);
  _transitionEase = ease;
}

void Camera2D::Step(float delta) {
  const Vector2 point = FollowPoint();
  // The aim's height at rest: the led point on the dead zone's bottom edge, as a landing leaves it.
  const float rest = point.y + deadZone.y - lookAhead.y;
  // The first step places the aim directly, so the camera does not glide in from its starting
  // position.
  if (!_started) {
    _aim = {point.x, settleTime > 0 ? rest : point.y};
    _lastWanted = point;
  }
  // Small jitters of the follow point do not turn the look-ahead round.
  constexpr float LEAD_TURN = 0.01f;
  const Vector2 moved = point - _lastWanted;
  if (moved.x > LEAD_TURN) _leadX = 1;
  if (moved.x < -LEAD_TURN) _leadX = -1;
  // Between the two thresholds _falling keeps its value, as _leadX does, so standing still does
  // not undo the downward lead.
  if (moved.y < -LEAD_TURN) _falling = true;
  if (moved.y > LEAD_TURN) _falling = false;
  _lastWanted = point;
  const Vector2 led{point.x + _leadX * lookAhead.x, point.y - (_falling ? lookAhead.y : 0)};
  // Moves the aim only as far as needed to keep `to` within `half` of it: aim 0, half 1 and to 3
  // give 2, while to 0.5 leaves 0.
  auto drag = [](float aim, float to, float half) {
    if (half <= 0) return to;
    if (to > aim + half) return to - half;
    if (to < aim - half) return to + half;
    return aim;
  };
  _aim = {drag(_aim.x, led.x, deadZone.x), drag(_aim.y, led.y, deadZone.y)};
  // Settles only while the follow point is level. With point.y 0, dead zone 1 and look-ahead 2 the
  // aim eases to -1, the height where a fall would have left it.
  if (settleTime > 0 && std::fabs(moved.y) <= LEAD_TURN && _started) {
    _aim.y += (rest - _aim.y) * _settleEase.Factor(delta, settleTime);
  }
  const Vector2 wanted = _aim;
  if (!_started || followSmoothness <= 0) {
    _follow = wanted;
    _started = true;
  } else {
    _follow = _follow + (wanted - _follow) * _followEase.Factor(delta, followSmoothness);
  }
  // Time may run past the duration, which basePosition takes as finished; a negative delta does
  // not turn the blend back.
  if (_transitionTime < _transitionDuration) _transitionTime += std::max(0.0f, delta);
  _lastBase = basePosition();
}

void Camera2D::Apply() {
  Vector2 position = basePosition();
  _lastBase = position;
  float zoom = 1;
  // The pose replaces only the local position, so _lastBase stays on the followed path. If GetPose
  // returns false, the followed position is kept.
  if (Cinematics* c = _cinematic.get(); c != nullptr && c->isPlaying()) {
    Vector2 pose;
    if (c->GetPose(pose, zoom)) position = pose;
  }
  Transform* t = transform();
  const Vector3 current = t->position();
  // Keeps the depth and skips the write when nothing moved.
  if (current.x != position.x || current.y != position.y) t->SetPosition({position.x, position.y, current.z});
  // Zoom divides the size: 2 turns a base of 5 into 2.5, showing half the height. Zero or negative
  // zoom falls back to the base size.
  if (auto* cam = GetComponent<Camera>()) cam->orthographicSize = zoom > 0 ? _baseSize / zoom : _baseSize;
}

}  // namespace engine
