#pragma once
// A decoration whose skeletal animation reacts to a body passing through it: `anim` plays when a
// body on `layerToTrigger` enters, keeps looping while it stays, and a second after it has left
// the decoration settles back into `idlePose`.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class TriggerAnim final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float SETTLE_DELAY = 1;

  engine::LayerMask layerToTrigger;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::SkeletonAnimation> skel;
  std::string anim;
  std::string idlePose;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerStay2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<TriggerAnim>& t);

 private:
  bool Reacts(const engine::Collider2D* other) const;
  engine::Task<> Settle();
};

}  // namespace game
