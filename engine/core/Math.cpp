/*
 * Steps points towards a target, reads hex colours, and wraps and rounds floats. DeltaAngle and
 * PingPong both build on Repeat, so they rely on its result staying within 0..length.
 */
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 d = target - current;
  float m = d.magnitude();
  // Returning the target itself avoids overshoot; the zero test prevents a division by zero when
  // maxDelta is negative.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float m = d.magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

Color Color::FromHex(const char* hex) {
  if (hex == nullptr || hex[0] != '#') return white();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return white();
  for (size_t i = 1; i <= n; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return white();
  }
  // Channel i starts at character 1 + 2i: in "#FF8000", channel 1 reads "80", or 128 / 255.
  auto channel = [&](int i) {
    return static_cast<float>(
               std::stoi(std::string(hex + 1 + static_cast<std::ptrdiff_t>(i) * 2, 2), nullptr, 16)) /
           255.0f;
  };
  return {channel(0), channel(1), channel(2), n == 8 ? channel(3) : 1.0f};
}

namespace Mathf {
float Repeat(float t, float length) {
  if (length == 0) return 0;
  // Floor also wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
  // error.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

}  // namespace engine
