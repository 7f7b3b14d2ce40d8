/*
 * Emits, moves and draws short-lived particles held in one vector. Update passes the frame time to
 * Simulate, which first ages and moves the live particles, then, while playing, fires due bursts
 * and the steady rate through Emit and EmitOne, and last handles the end of the duration. Stopping
 * therefore ends only the automatic emission, while live particles run out their time. Positions
 * are stored in the simulation space, and ToWorld converts them for the bounds and the drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr int EMISSION_SEED = 7919;
constexpr float MIN_DOT_PIXELS = 2;
constexpr float FADE_FRACTION = 0.25f;  // particles fade out over the last quarter of their life

// Effects draw from their own generator so they never shift the game's shared random sequence.
RandomGenerator& EffectRandom() {
  static RandomGenerator generator(EMISSION_SEED);
  return generator;
}

// All systems share this one generator, so the values one effect gets depend on what the others
// have drawn before it.
float Uniform(float a, float b) { return a + (b - a) * static_cast<float>(EffectRandom().NextDouble()); }

// Turns counterclockwise for positive degrees with y up: (0, 1) by 90 becomes (-1, 0).
Vector2 Rotate(Vector2 v, float degrees) {
  const float rad = degrees * DEG2RAD;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// A constant takes no number from the generator, so turning a constant into a range shifts the
// values drawn after it.
float MinMaxCurve::Evaluate() const { return min == max ? min : Uniform(min, max); }

// Any other form is reported and leaves v as it was.
void Serializer<MinMaxCurve>::Read(const Json& j, MinMaxCurve& v, ReadContext& ctx) {
  if (j.is_number()) {
    v = MinMaxCurve(j.get<float>());
  } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    v = MinMaxCurve(j[0].get<float>(), j[1].get<float>());
  } else if (j.is_object() && j.contains("min") && j.contains("max") && j["min"].is_number() &&
             j["max"].is_number()) {
    v = MinMaxCurve(j["min"].get<float>(), j["max"].get<float>());
  } else {
    ctx.Error("expected a number or [min, max]");
  }
}

// Equal ends are written as a single number, so [2, 2] comes back out as 2; Read accepts both
// forms.
Json Serializer<MinMaxCurve>::Write(const MinMaxCurve& v, WriteContext&) {
  if (v.min == v.max) return FloatToJson(v.min);
  Json out = Json::array();
  out.push_back(FloatToJson(v.min));
  out.push_back(FloatToJson(v.max));
  return out;
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.Base<Drawable>()
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startSize3D", &ParticleSystem::startSize3D)
      .Field("startSizeXYZ", &ParticleSystem::startSizeXYZ)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeBox", &ParticleSystem::shapeBox)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}
ENGINE_REGISTER_TYPE(ParticleSystem)

void ParticleSystem::Awake() {
  ReserveParticles();
  // Only this system is started; a child system goes by its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::ReserveParticles() {
  // Room for what the authored bursts and rate keep alive at once, and at least a small working
  // set, since a rate is often switched on while playing (a dust trail); never beyond the cap.
  // A system that outgrows it grows once and keeps the room.
  double live = 0;
  // Summed as double and capped before the cast to size_t, so large counts or rates cannot
  // overflow it. A burst of 20 with rate 100 and lifetime 2 gives 20 + 200 + 1 = 221; the defaults
  // give 11, raised to 32.
  for (const ParticleBurst& b : bursts) live += std::max(0, b.count);
  live += std::max(0.0f, emissionRate) * std::max(0.0f, std::max(startLifetime.min, startLifetime.max)) + 1;
  live = std::max(live, static_cast<double>(MIN_PARTICLE_RESERVE));
  const auto room = static_cast<size_t>(std::min(live, static_cast<double>(std::max(0, maxParticles))));
  _particles.reserve(room);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // A system already playing keeps its clock and its place in the bursts. One that was stopped
    // starts again from time 0, with its bursts due again and its live particles kept.
    if (ps->_playing) continue;
    ps->_playing = true;
    ps->_time = 0;
    ps->_emitDebt = 0;
    ps->_nextBurst = 0;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->_playing = false;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->_particles.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped, not postponed.
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  Particle p;
  Vector2 offset;
  if (shapeBox.x > 0 || shapeBox.y > 0) {
    offset = {Uniform(-shapeBox.x / 2, shapeBox.x / 2), Uniform(-shapeBox.y / 2, shapeBox.y / 2)};
  } else if (shapeRadius > 0) {
    const float angle = Uniform(0, 2 * PI);
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half the
    // radius, and that inner disc holds a quarter of the area. Without it they would crowd the
    // center.
    const float r = shapeRadius * std::sqrt(Uniform(0, 1));
    offset = {r * std::cos(angle), r * std::sin(angle)};
  }
  Vector2 direction = Rotate({0, 1}, Uniform(-spreadAngle, spreadAngle));
  const float speed = startSpeed.Evaluate();
  // In world space the object's placement is applied once, here, so particles already emitted do
  // not follow it when it moves. In local space ToWorld applies it at each use, and they do.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform()->TransformPoint(Vector3(offset));
    direction = Rotate(direction, transform()->rotation());
  } else {
    p.position = Vector3(offset);
  }
  p.velocity = Vector3(direction * speed);
  p.startLifetime = std::max(0.0f, startLifetime.Evaluate());
  p.remainingLifetime = p.startLifetime;
  p.startSize = startSize.Evaluate();
  if (startSize3D) p.startSize3D = startSizeXYZ;
  p.startColor = startColor;
  if (p.remainingLifetime > 0) _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // Zero time, as in a pause, changes nothing: no burst fires, not even one due at time 0.
  if (dt <= 0) return;
  // Most systems of a level sit idle most of the time: one with nothing alive does not work out
  // its gravity.
  if (!_particles.empty()) {
    Vector2 gravity = Project::Settings().gravity * gravityModifier;
    // Gravity is given in world directions, so it is turned into local space to match the stored
    // velocities.
    if (simulationSpace == SimulationSpace::Local)
      gravity = Vector2(transform()->InverseTransformDirection(Vector3(gravity)));
    for (Particle& p : _particles) {
      p.remainingLifetime -= dt;
      p.velocity += Vector3(gravity * dt);
      p.position += p.velocity * dt;
    }
    // Runs before emission, so expired particles free room under maxParticles for new ones, which
    // are first moved in the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
  }

  if (!_playing) return;
  // Bursts are taken in list order and the loop stops at the first one not yet due, so they must
  // be listed by rising time.
  _time += dt;
  while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= _time) Emit(bursts[_nextBurst++].count);
  if (emissionEnabled && emissionRate > 0) {
    // Carries the fraction of a particle over to the next step: rate 10 with dt 0.25 makes 2.5,
    // emits 2 and keeps 0.5, and the next step reaches 3 and emits 3. Particles refused at the cap
    // are not owed later.
    _emitDebt += emissionRate * dt;
    const int n = static_cast<int>(std::floor(_emitDebt));
    _emitDebt -= static_cast<float>(n);
    Emit(n);
  }
  // A duration of 0 or less never ends or wraps: the rate runs until Stop and the bursts fire
  // once.
  if (duration > 0 && _time >= duration) {
    if (looping) {
      // Keeps the overshoot so loops do not drift: with duration 5, a time of 5.02 becomes 0.02.
      // Bursts due before the end have already fired above.
      _time = std::fmod(_time, duration);
      _nextBurst = 0;
    } else {
      _playing = false;
    }
  }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), _particles.size());
  std::copy_n(_particles.begin(), n, out.begin());
  return static_cast<int>(n);
}

// The span must not view this system's own particles(), which are cleared first. The list is not
// cut to maxParticles; above the cap, emission just waits until enough have died.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  _particles.clear();
  for (const Particle& p : particles) {
    if (p.remainingLifetime > 0) _particles.push_back(p);
  }
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
  return simulationSpace == SimulationSpace::World ? p : transform()->TransformPoint(p);
}

bool ParticleSystem::GetWorldBounds(Bounds& out) const {
  if (_particles.empty()) return false;
  Vector2 lo = Vector2(ToWorld(_particles[0].position));
  Vector2 hi = lo;
  float pad = 0;
  for (const Particle& p : _particles) {
    const Vector2 w = Vector2(ToWorld(p.position));
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    // The largest size of any particle pads the whole box, half on each side: centers from 0 to 4
    // with size 1 give a width of 5, from -0.5 to 4.5.
    pad = std::max({pad, p.startSize, p.startSize3D.x, p.startSize3D.y});
  }
  out = {(lo + hi) * 0.5f, hi - lo + Vector2{pad, pad}};
  return true;
}

void ParticleSystem::Draw(DrawList& list, const WorldView& view) const {
  const SortKey key = sortKey();
  for (const Particle& p : _particles) {
    const Vector2 center = view.WorldToPixel(Vector2(ToWorld(p.position)));
    // Decided by the particle's own sizes, not the system's current flag, so switching startSize3D
    // leaves live particles as they are.
    const bool perAxis = p.startSize3D.x > 0 || p.startSize3D.y > 0;
    const float w = std::max(MIN_DOT_PIXELS, view.ToPixels(perAxis ? p.startSize3D.x : p.startSize));
    const float h = std::max(MIN_DOT_PIXELS, view.ToPixels(perAxis ? p.startSize3D.y : p.startSize));
    Color c = p.startColor;
    const float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0;
    // Scales alpha from full at a quarter of the life left down to 0: with 0.1 left, alpha is
    // multiplied by 0.4. A start lifetime of 0, possible through SetParticles, counts as no life
    // left and avoids the division.
    if (life < FADE_FRACTION) c.a *= life / FADE_FRACTION;
    list.FillEllipse({center.x - w / 2, center.y - h / 2, w, h}, c, key);
  }
}

}  // namespace engine
