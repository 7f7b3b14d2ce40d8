#pragma once
// A fan whose air column lifts bodies: the column is a trigger area of `width` × `height` rising
// from the fan, with a buoyancy effector doing the lifting and particles showing the air.

#include "engine/core/Component.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class Fan final : public engine::Component {
 public:
  // Column heights are measured against this one; the particle lifetimes scale with it.
  static constexpr float REFERENCE_HEIGHT = 13.5f;
  static constexpr float SURFACE_MARGIN = 0.1f;

  float width = 4;
  float height = 10;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::ParticleSystem> particleSystem1;
  engine::Ref<engine::ParticleSystem> particleSystem2;
  engine::Ref<engine::ParticleSystem> particleSystem3;
  engine::Ref<engine::BuoyancyEffector2D> effector;

  void Start() override { SetSize(); }
  void SetSize();

  static void Reflect(engine::TypeBuilder<Fan>& t);
};

}  // namespace game
