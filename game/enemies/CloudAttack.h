#pragma once
// The storm cloud's strike: a knock-back, then a lightning bolt from the cloud down to the ground
// (or 50 units down over a gap) drawn by a line with an edge collider along it.

#include "engine/async/Task.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/Attack.h"

namespace game {

class CloudAttack final : public Attack {
 public:
  static constexpr float STRIKE_DELAY = 0.1f;
  static constexpr float STRIKE_HOLD = 0.5f;

  engine::Ref<engine::Transform> lightningTop;
  engine::Ref<engine::Transform> lightningBottom;
  engine::Ref<engine::LineRenderer> lightningRender;
  engine::Ref<engine::GameObject> attack;
  engine::LayerMask groundLayer;
  float lightningDistance = 50;

  void Update() override;
  void StartAttack() override;
  // Places the bolt's bottom end and copies both ends into the line and its edge collider.
  void PlaceBolt();

  static void Reflect(engine::TypeBuilder<CloudAttack>& t);

 private:
  engine::Task<> Strike();
};

}  // namespace game
