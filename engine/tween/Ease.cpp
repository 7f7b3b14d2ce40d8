/*
 * Maps progress t to eased progress with one closed formula per curve and keeps no state between
 * calls. Evaluate settles the end points first, so the formulas only need to hold strictly between
 * 0 and 1. The in-out curves switch or pass through the middle at 0.5, where their value is 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Four parabolas of the same steepness, each shifted to its own low point: 0, 0.75, 0.9375 and
// 0.984375. Since N is D squared, each arc reaches 1 at its boundary (t = 1/D gives N / D² = 1),
// so N and D must change together.
float OutBounce(float t) {
  constexpr float N = 7.5625f;
  constexpr float D = 2.75f;
  if (t < 1 / D) return N * t * t;
  if (t < 2 / D) {
    t -= 1.5f / D;
    return N * t * t + 0.75f;
  }
  if (t < 2.5f / D) {
    t -= 2.25f / D;
    return N * t * t + 0.9375f;
  }
  t -= 2.625f / D;
  return N * t * t + 0.984375f;
}

float InOutPow(float t, float power) {
  return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(-2 * t + 2, power) / 2;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
  // Pins the ends, which some formulas miss: InExpo at 0 would give 2^-10, about 0.001. It also
  // keeps t in the range where the square roots of the Circ curves are real.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float c1 = overshoot;
  const float c3 = c1 + 1;
  const float c2 = c1 * 1.525f;
  // These set the length of one elastic swing: with t * 10, C4 repeats every 0.3 of t; with 20 *
  // t, C5 repeats every 0.225.
  constexpr float C4 = 2 * PI / 3;
  constexpr float C5 = 2 * PI / 4.5f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
      return std::sin(t * PI / 2);
    case Ease::InOutSine:
      return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic:
      // The 10.75 offset puts the sine at -1 when t reaches 1, so the curve arrives at exactly 1
      // in step with the end pinned above.
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * C4);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * C4) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * C5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * C5)) / 2 + 1;
    case Ease::InBack:
      // Negative while t < c1 / c3, about 0.63 with the default overshoot; this is the pull back
      // before the move.
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a number that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace engine
