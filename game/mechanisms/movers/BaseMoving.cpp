/*
 * Collects the waypoints as world positions in Awake and turns each requested leg into one tween
 * on the target. MoveNext and MoveBack differ only in the direction flag, from which RunLeg picks
 * the speed and the curve. A leg's end sets `pointIndex` and then calls the caller's callback,
 * from which a subclass can start the next leg.
 */
#include "game/mechanisms/movers/BaseMoving.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void BaseMoving::Awake() {
  pointList.clear();
  // The list stays empty without a parent, and RunLeg then refuses every leg.
  if (!pointParent) return;
  for (engine::Transform* child : pointParent->children()) {
    // Positions are copied, so the waypoints stay put even when their parent moves later. Inactive
    // children get no index.
    if (child->gameObject()->activeSelf()) pointList.push_back(child->position());
  }
  if (!pointList.empty() && target && startAtFirstPoint) target->SetPosition(pointList.front());
  if (pointList.size() >= 2 && line) {
    // GetListPoint is virtual, so a subclass can draw another path than the one it moves along.
    line->SetPositions(GetListPoint());
  }
}

void BaseMoving::UpdateListPoint() {
  pointList.clear();
  if (!pointParent) return;
  // Indices can differ from those of Awake: with children A, B (inactive) and C, Awake gives C
  // index 1 and this gives it index 2.
  for (engine::Transform* child : pointParent->children()) pointList.push_back(child->position());
}

void BaseMoving::MoveNext(int endIndex, const Callback& complete, const Callback& onMove,
                          const Callback& onStart, bool ignoreTimeScale) {
  RunLeg(endIndex, true, complete, onMove, onStart, ignoreTimeScale);
}

void BaseMoving::MoveBack(int endIndex, const Callback& complete, const Callback& onMove,
                          const Callback& onStart, bool ignoreTimeScale) {
  RunLeg(endIndex, false, complete, onMove, onStart, ignoreTimeScale);
}

void BaseMoving::RunLeg(int endIndex, bool forward, const Callback& complete, const Callback& onMove,
                        const Callback& onStart, bool ignoreTimeScale) {
  // A refused leg returns before the kill, so a running leg is left alone. `complete` is not
  // called either, which ends a chain of legs here.
  if (!target || endIndex < 0 || endIndex >= static_cast<int>(pointList.size())) {
    engine::Debug::LogWarning("{} on \"{}\": no waypoint {} to move to", "BaseMoving", gameObject()->name,
                              endIndex);
    return;
  }
  // Two tweens on one target would both write its position.
  engine::Tweens::Kill(target.get());
  auto tween = engine::Tweens::Move(target.get(), pointList[static_cast<size_t>(endIndex)],
                                    forward ? speed : reserveSpeed)
                   ->SetSpeedBased()
                   ->SetEase(forward ? curve : reserveCurve)
                   ->SetDelay(stepStartDelay)
                   ->SetUpdate(ignoreTimeScale)
                   ->SetOwner(this)
                   ->OnStart([onStart] {
                     if (onStart) onStart();
                   })
                   ->OnUpdate([this, forward, onMove] {
                     OnTweenUpdate(forward);
                     if (onMove) onMove();
                   })
                   ->OnComplete([this, endIndex, complete] {
                     // Must come before `complete`, which may start the next leg and reads this
                     // index to choose it.
                     pointIndex = endIndex;
                     if (complete) complete();
                   });
  // Kept so that subclasses can pause or kill the leg.
  currentTween = tween;
}

void BaseMoving::Reflect(engine::TypeBuilder<BaseMoving>& t) {
  t.Base<engine::Component>()
      .Field("target", &BaseMoving::target)
      .Field("pointParent", &BaseMoving::pointParent)
      .Field("curve", &BaseMoving::curve)
      .Field("reserveCurve", &BaseMoving::reserveCurve)
      .Field("speed", &BaseMoving::speed)
      .Field("reserveSpeed", &BaseMoving::reserveSpeed)
      .Field("stepStartDelay", &BaseMoving::stepStartDelay)
      .Field("line", &BaseMoving::line)
      .Field("startAtFirstPoint", &BaseMoving::startAtFirstPoint)
      .Method("UpdateListPoint", &BaseMoving::UpdateListPoint);
}

ENGINE_REGISTER_TYPE(BaseMoving)

}  // namespace game
