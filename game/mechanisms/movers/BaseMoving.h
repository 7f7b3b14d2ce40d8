#pragma once
// The base of the waypoint movers: the direct children of `pointParent` mark the waypoints, and one
// leg at a time moves `target` to a waypoint as a speed-based position tween. Subclasses decide
// which leg runs next.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class BaseMoving : public engine::Component {
 public:
  // Small enough that a leg's tween callbacks, which each keep one, stay inside the tween.
  using Callback = engine::InlineFunction<void(), 32>;

  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> pointParent;
  engine::Ease curve = engine::Ease::Linear;
  engine::Ease reserveCurve = engine::Ease::Linear;
  float speed = 1;
  float reserveSpeed = 1;
  float stepStartDelay = 0;
  engine::Ref<engine::LineRenderer> line;
  std::vector<engine::Vector3> pointList;
  bool startAtFirstPoint = false;
  engine::TweenHandle currentTween;
  int32_t pointIndex = 0;

  void Awake() override;

  // The points the path line shows.
  virtual std::vector<engine::Vector3> GetListPoint() const { return pointList; }
  // Runs on every update of a leg; `onMoveNext` is true on forward legs.
  virtual void OnTweenUpdate(bool onMoveNext) { (void)onMoveNext; }

  // Rebuilds the waypoints from every child of `pointParent`, active or not.
  void UpdateListPoint();

  void MoveNext(int endIndex, const Callback& complete, const Callback& onMove, const Callback& onStart,
                bool ignoreTimeScale);
  void MoveBack(int endIndex, const Callback& complete, const Callback& onMove, const Callback& onStart,
                bool ignoreTimeScale);

  static void Reflect(engine::TypeBuilder<BaseMoving>& t);

 private:
  void RunLeg(int endIndex, bool forward, const Callback& complete, const Callback& onMove,
              const Callback& onStart, bool ignoreTimeScale);
};

}  // namespace game
