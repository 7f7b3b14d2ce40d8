#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr uint64_t DRAW_COUNT = uint64_t{1} << 32;  // distinct values of one mt19937 draw
constexpr double DRAW_MAX = 4294967295.0;

std::mt19937& Shared() {
  static std::mt19937 engine;  // default seed until InitState
  return engine;
}

// An unbiased integer in [min, max): rejection keeps every value equally likely, unlike a plain modulo.
int DrawRange(std::mt19937& engine, int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint64_t limit = DRAW_COUNT - DRAW_COUNT % span;
  uint64_t draw = engine();
  while (draw >= limit) draw = engine();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

double DrawInclusive01(std::mt19937& engine) { return static_cast<double>(engine()) / DRAW_MAX; }

}  // namespace

void Random::InitState(int seed) { Shared().seed(static_cast<uint32_t>(seed)); }

int Random::Range(int minInclusive, int maxExclusive) {
  return DrawRange(Shared(), minInclusive, maxExclusive);
}

float Random::Range(float min, float max) {
  float t = value();
  float result = min + (max - min) * t;
  // Rounding in the multiply may step one ulp past an end.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

float Random::value() { return static_cast<float>(DrawInclusive01(Shared())); }

Vector2 Random::insideUnitCircle() {
  // The square root spreads the radius so that equal areas get equal chances.
  double radius = std::sqrt(DrawInclusive01(Shared()));
  double angle = DrawInclusive01(Shared()) * 2.0 * PI;
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

RandomGenerator::RandomGenerator()
    : RandomGenerator(static_cast<int>(Clock::UnixMilliseconds() & 0x7fffffff)) {}

RandomGenerator::RandomGenerator(int seed) : _engine(static_cast<uint32_t>(seed)) {}

int RandomGenerator::Next() { return DrawRange(_engine, 0, std::numeric_limits<int>::max()); }

int RandomGenerator::Next(int maxExclusive) { return DrawRange(_engine, 0, std::max(0, maxExclusive)); }

int RandomGenerator::Next(int minInclusive, int maxExclusive) {
  return DrawRange(_engine, minInclusive, maxExclusive);
}

double RandomGenerator::NextDouble() {
  return static_cast<double>(_engine()) / static_cast<double>(DRAW_COUNT);
}

}  // namespace engine
