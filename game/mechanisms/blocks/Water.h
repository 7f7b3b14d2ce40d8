#pragma once
// A trigger area of water: a crate that falls in is drawn behind the scenery. Buoyancy comes from a
// buoyancy effector on the same object.

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Water final : public engine::Component, public engine::ContactListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<Water>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
