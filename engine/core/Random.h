#pragma once
// Chance for the whole game. Random is the one shared generator that rolls, picks and flings draw
// from; RandomGenerator is an independent generator for code that must not disturb the shared
// sequence. Both are Mersenne Twister based and map raw draws to ranges with their own portable
// arithmetic, so a seed gives the same sequence on every platform and standard library.

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random final {
 public:
  Random() = delete;

  // Restarts the shared sequence; the same seed always gives the same draws. Until the first call the
  // generator runs from a fixed seed, so a run that never reseeds is reproducible too.
  static void InitState(int seed);
  // minInclusive <= result < maxExclusive; minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Between min and max, both included (either order).
  static float Range(float min, float max);
  // 0..1, both included.
  static float value();
  // A point drawn evenly from the disc of radius 1 (its edge included).
  static Vector2 insideUnitCircle();
};

// An independent seeded generator with System.Random-style draws.
class RandomGenerator final {
 public:
  // Seeded from the wall clock (milliseconds).
  RandomGenerator();
  explicit RandomGenerator(int seed);

  // 0 <= result < INT32_MAX.
  int Next();
  // 0 <= result < maxExclusive; 0 when maxExclusive <= 0.
  int Next(int maxExclusive);
  // minInclusive <= result < maxExclusive; minInclusive when maxExclusive <= minInclusive.
  int Next(int minInclusive, int maxExclusive);
  // 0 <= result < 1.
  double NextDouble();

 private:
  std::mt19937 _engine;
};

}  // namespace engine
