#pragma once
// A simple particle emitter simulated on scaled time and drawn as dots.
// Scene data: {"type": "ParticleSystem", "playOnAwake": true, "looping": true, "duration": 5,
//              "emissionRate": 10, "bursts": [{"time": 0, "count": 20}], "maxParticles": 1000,
//              "startLifetime": 1 | [min, max], "startSpeed": 5 | [min, max],
//              "startSize": 0.1 | [min, max], "startColor": "#FFFFFF", "gravityModifier": 0,
//              "shapeRadius": 0, "shapeBox": [0, 0], "simulationSpace": "Local" | "World"}
// Particles start at a random point of the emitter's shape (a disc of shapeRadius, or a box of
// shapeBox when it is non-zero) around the object and fly in a random direction (up with a
// spread of `spreadAngle` degrees on each side; 180 for all directions).
//
// Contracts:
// - Play(withChildren) starts emitting (and restarts a finished non-looping system); Stop stops
//   emitting and lets live particles finish; Clear removes live particles. `isPlaying` is true
//   from Play until Stop, or until a non-looping system's duration has run out.
// - GetParticles/SetParticles read and replace the live particles; a particle written with a
//   remaining lifetime of 0 or less is removed. Positions are in the simulation space.
// - Emission never exceeds maxParticles live particles.
// - Awake reserves room for the particles the authored bursts and rate keep alive (at least a
//   small working set, at most maxParticles), so emitting while playing does not allocate.

#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

// A value drawn between two constants (equal for a constant).
struct MinMaxCurve {
  float min = 0;
  float max = 0;
  constexpr MinMaxCurve() = default;
  constexpr MinMaxCurve(float constant) : min(constant), max(constant) {}  // NOLINT: reads as the constant
  constexpr MinMaxCurve(float a, float b) : min(a), max(b) {}
  float Evaluate() const;
  constexpr bool operator==(const MinMaxCurve&) const = default;
};

template <>
struct Serializer<MinMaxCurve> {
  static void Read(const Json& j, MinMaxCurve& v, ReadContext& ctx);
  static Json Write(const MinMaxCurve& v, WriteContext& ctx);
};

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 0.1f;
  Vector3 startSize3D;  // per-axis size when the system uses startSize3D; zero otherwise
  Color startColor = Color::white();
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
  static void Reflect(TypeBuilder<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  }
};

enum class SimulationSpace { Local = 0, World = 1 };
ENGINE_ENUM_NAMES(SimulationSpace, {SimulationSpace::Local, "Local"}, {SimulationSpace::World, "World"})

class ParticleSystem final : public Drawable {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;
  bool emissionEnabled = true;
  float emissionRate = 10;  // particles per second while playing
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  MinMaxCurve startLifetime{1};
  MinMaxCurve startSpeed{5};
  MinMaxCurve startSize{0.1f};
  // Per-axis start size (world units) in place of startSize, e.g. an area's (width, height, 1).
  bool startSize3D = false;
  Vector3 startSizeXYZ{1, 1, 1};
  Color startColor = Color::white();
  float gravityModifier = 0;
  float shapeRadius = 0;
  Vector2 shapeBox{0, 0};
  float spreadAngle = 25;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now (also while stopped).
  void Emit(int count);
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _playing && emissionEnabled; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  float time() const { return _time; }

  // Copies up to out.size() live particles into `out`; returns how many.
  int GetParticles(std::span<Particle> out) const;
  void SetParticles(std::span<const Particle> particles);
  const std::vector<Particle>& particles() const { return _particles; }

  // Advances the simulation by `dt` seconds (Update calls it with the scaled frame time).
  void Simulate(float dt);

  void Awake() override;
  void Update() override;

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<ParticleSystem>& t);

 private:
  static constexpr int MIN_PARTICLE_RESERVE = 32;

  // Reserves the particle storage so that emission in play does not reallocate.
  void ReserveParticles();
  Vector3 ToWorld(const Vector3& p) const;
  void EmitOne();
  std::vector<ParticleSystem*> Family(bool withChildren);

  std::vector<Particle> _particles;
  bool _playing = false;
  float _time = 0;
  float _emitDebt = 0;
  size_t _nextBurst = 0;
};

}  // namespace engine
