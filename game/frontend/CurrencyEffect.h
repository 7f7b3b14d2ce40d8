#pragma once
// The burst of icons that flies from the place of a gain into its counter: the particles fly freely
// for a moment, then home in on `transformTarget` and vanish when they reach it. At most
// MAX_PARTICLES per burst; one shared buffer serves every effect, so the homing allocates nothing.

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class CurrencyEffect final : public engine::Component {
 public:
  static constexpr float FREE_FLIGHT = 0.35f;
  static constexpr int MAX_PARTICLES = 20;
  static constexpr float HOMING_SPEED = 13.0f;
  static constexpr float ARRIVAL_DISTANCE = 0.1f;
  static constexpr int BUFFER_SIZE = 1000;

  engine::Ref<engine::Transform> transformTarget;
  float minSpeed = 4;
  float maxSpeed = 8;
  engine::Ref<engine::ParticleSystem> system;

  void Play(engine::Transform* from, int value);
  void Update() override;

  static void Reflect(engine::TypeBuilder<CurrencyEffect>& t);

 private:
  static std::array<engine::Particle, BUFFER_SIZE> Particles;

  float _waitTime = FREE_FLIGHT;
  int _count = 0;
  engine::Vector2 _target;
};

}  // namespace game
