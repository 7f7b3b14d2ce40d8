/*
 * Restarts a particle burst in Play, then steers its particles by hand from Update once the
 * free-flight timer has run out. Each homing frame copies the live particles into the shared
 * buffer, moves them and writes them back. The buffer carries nothing from one Update to the next,
 * which is what lets several effects share it.
 */
#include "game/frontend/CurrencyEffect.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER_TYPE(CurrencyEffect)

std::array<engine::Particle, CurrencyEffect::BUFFER_SIZE> CurrencyEffect::Particles;

void CurrencyEffect::Reflect(engine::TypeBuilder<CurrencyEffect>& t) {
  t.Base<engine::Component>()
      .Field("transformTarget", &CurrencyEffect::transformTarget)
      .Field("minSpeed", &CurrencyEffect::minSpeed)
      .Field("maxSpeed", &CurrencyEffect::maxSpeed)
      .Field("system", &CurrencyEffect::system);
}

void CurrencyEffect::Play(engine::Transform* from, int value) {
  _waitTime = FREE_FLIGHT;
  if (from != nullptr) transform()->SetPosition(from->position());
  if (!system) return;
  system->startSpeed = engine::MinMaxCurve(engine::Random::Range(minSpeed, maxSpeed));
  // A gain of 5 allows 5 icons, a gain of 500 only 20.
  system->maxParticles = std::min(value, MAX_PARTICLES);
  system->emissionEnabled = true;
  // Restarted, so a burst authored at its start fires again for this gain.
  system->Stop();
  system->Play();
}

void CurrencyEffect::Update() {
  _waitTime -= engine::Time::deltaTime();
  if (_waitTime > 0 || !system) return;
  // Read again each frame, so a moving counter is followed; if the target goes away, the last
  // known point stays in use.
  if (transformTarget) {
    const engine::Vector3 p = transformTarget->position();
    _target = {p.x, p.y};
  }
  // Emission stays off until the next Play turns it on again.
  system->emissionEnabled = false;
  system->gravityModifier = 0;
  system->startSpeed = engine::MinMaxCurve(0);
  _count = system->GetParticles(std::span<engine::Particle>(Particles));
  const float step = HOMING_SPEED * engine::Time::deltaTime();
  for (int i = 0; i < _count; ++i) {
    engine::Particle& particle = Particles[static_cast<size_t>(i)];
    const engine::Vector2 to{_target.x - particle.position.x, _target.y - particle.position.y};
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    // Snapping prevents overshoot: at 60 frames per second a step is about 0.22, so a particle
    // 0.15 away would fly past. It also catches a distance of zero, which would be a division by
    // zero below.
    if (distance <= step) {
      particle.position = {_target.x, _target.y, particle.position.z};
    } else {
      particle.position.x += to.x / distance * step;
      particle.position.y += to.y / distance * step;
    }
    // Measured again after the move, so a snapped particle expires in the same frame.
    const float dx = _target.x - particle.position.x;
    const float dy = _target.y - particle.position.y;
    if (std::sqrt(dx * dx + dy * dy) < ARRIVAL_DISTANCE) particle.remainingLifetime = 0;
  }
  system->SetParticles(std::span<const engine::Particle>(Particles.data(), static_cast<size_t>(_count)));
}

}  // namespace game
