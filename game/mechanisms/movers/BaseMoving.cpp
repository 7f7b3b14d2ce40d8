#include "game/mechanisms/movers/BaseMoving.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void BaseMoving::Awake() {
  pointList.clear();
  if (!pointParent) return;
  for (engine::Transform* child : pointParent->children()) {
    if (child->gameObject()->activeSelf()) pointList.push_back(child->position());
  }
  if (!pointList.empty() && target && startAtFirstPoint) target->SetPosition(pointList.front());
  if (pointList.size() >= 2 && line) line->SetPositions(GetListPoint());
}

void BaseMoving::UpdateListPoint() {
  pointList.clear();
  if (!pointParent) return;
  for (engine::Transform* child : pointParent->children()) pointList.push_back(child->position());
}

void BaseMoving::MoveNext(int endIndex, Callback complete, Callback onMove, Callback onStart,
                          bool ignoreTimeScale) {
  Leg(endIndex, true, std::move(complete), std::move(onMove), std::move(onStart), ignoreTimeScale);
}

void BaseMoving::MoveBack(int endIndex, Callback complete, Callback onMove, Callback onStart,
                          bool ignoreTimeScale) {
  Leg(endIndex, false, std::move(complete), std::move(onMove), std::move(onStart), ignoreTimeScale);
}

void BaseMoving::Leg(int endIndex, bool forward, Callback complete, Callback onMove, Callback onStart,
                     bool ignoreTimeScale) {
  if (!target || endIndex < 0 || endIndex >= static_cast<int>(pointList.size())) return;
  engine::Tweens::Kill(target.get());
  engine::Ref<BaseMoving> self = this;
  currentTween = engine::Tweens::Move(target.get(), pointList[static_cast<size_t>(endIndex)],
                                      forward ? speed : reserveSpeed)
                     ->SetSpeedBased()
                     ->SetEase(forward ? curve : reserveCurve)
                     ->SetDelay(stepStartDelay)
                     ->SetUpdate(ignoreTimeScale)
                     ->SetOwner(this)
                     ->OnStart([onStart] {
                       if (onStart) onStart();
                     })
                     ->OnUpdate([self, forward, onMove] {
                       if (!self) return;
                       self->OnTweenUpdate(forward);
                       if (onMove) onMove();
                     })
                     ->OnComplete([self, endIndex, complete] {
                       if (!self) return;
                       self->pointIndex = endIndex;
                       if (complete) complete();
                     });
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
