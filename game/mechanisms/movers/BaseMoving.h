#pragma once
// Base of everything that travels along authored waypoints: the direct children of `pointParent`
// (active ones, in child order) become world positions on creation, and MoveNext / MoveBack run
// one leg at a time to a waypoint as a speed-based position tween of `target`.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class BaseMoving : public engine::Component {
 public:
  using Callback = std::function<void()>;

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
  int pointIndex = 0;

  void Awake() override;

  // The points the path line shows.
  virtual std::vector<engine::Vector3> GetListPoint() { return pointList; }
  // Runs on every update of a leg; true on forward legs.
  virtual void OnTweenUpdate(bool /*onMoveNext*/) {}

  void MoveNext(int endIndex, Callback complete, Callback onMove, Callback onStart, bool ignoreTimeScale);
  void MoveBack(int endIndex, Callback complete, Callback onMove, Callback onStart, bool ignoreTimeScale);
  // Rebuilds the waypoints from every child of `pointParent`, active or not.
  void UpdateListPoint();

  static void Reflect(engine::TypeBuilder<BaseMoving>& t);

 private:
  void Leg(int endIndex, bool forward, Callback complete, Callback onMove, Callback onStart,
           bool ignoreTimeScale);
};

}  // namespace game
