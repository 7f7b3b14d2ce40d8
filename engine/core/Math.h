/*
 * Supplies the vector, colour and box arithmetic. Plain operators return new values and only the
 * compound assignments change their operand. Vector2 and Vector3 convert into each other
 * implicitly, so a 2D value can be passed where a 3D one is expected. A Rect is anchored at its x,
 * y corner while Bounds extends both ways from its centre, so their numbers are not
 * interchangeable. Functions without a body here are defined in Math.cpp.
 */
#pragma once
// Small value types shared by every engine module: 2D/3D vectors, colours, rectangles and bounds.
// All are plain aggregates; operations never allocate.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;
// Length at or below which normalized() treats a vector as zero.
inline constexpr float EPSILON = 1e-6f;

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; the other side must be squared too, as (3,
  // 4) gives 25 and not 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // A zero vector normalises to zero.
  Vector2 normalized() const {
    float m = magnitude();
    // Very short vectors also give zero, which avoids dividing by a tiny or zero length.
    return m > EPSILON ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Goes past the ends when t leaves 0..1: from 0 to 10, t = 1.5 gives 15, where Lerp stops at 10.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not tested, and zero gives infinities or NaN; MoveTowards checks the length
  // before dividing.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, so results of different calculations may differ by rounding.
  constexpr bool operator==(const Vector2&) const = default;
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the 2D/3D pair it models
  // Drops z silently, so the type chosen changes the answer: from the origin to (3, 4, 12),
  // Vector2::Distance gives 5 and Vector3::Distance gives 13.
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > EPSILON ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Colour with float channels in 0..1 (values outside are kept; drawing clamps).
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  // Does not clamp t, so channels can leave 0..1 when t does.
  static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // From "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
  static Color FromHex(const char* hex);
  constexpr bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both. A negative width or height contains nothing.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned box given by centre and size.
struct Bounds {
  Vector2 center;
  Vector2 size;

  constexpr Vector2 extents() const { return size * 0.5f; }
  constexpr Vector2 min() const { return center - extents(); }
  constexpr Vector2 max() const { return center + extents(); }
  constexpr bool Contains(Vector2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
  // The boxes must overlap on both axes, and touching counts: boxes of size 2 centred at x = 0 and
  // x = 2 on the same height meet at x = 1 and intersect.
  constexpr bool Intersects(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
  }
};

namespace Mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0. The ends may be reversed: from 10 to 0, the
// value 2.5 gives 0.75.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Testing the distance first keeps the step from passing the target: from 1 towards 0 by 0.3
  // gives 0.7, and from 0.2 it gives 0.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
// The tolerance grows with the larger value, about 0.001 near 1000. The tiny fixed floor is needed
// for zeros: the comparison is strict, so 0 and 0 would otherwise not match.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
// Wraps an angle in degrees into (-180, 180].
float DeltaAngle(float current, float target);
// For a positive length the result lies in 0..length for negative t too: -1 with length 3 gives 2.
// A zero length gives 0.
float Repeat(float t, float length);
// Rises from 0 to length and falls back over the next length: with length 2, t = 3 gives 1.
float PingPong(float t, float length);
int RoundToInt(float v);
// Rounds down for negatives too: -1.5 gives -2, where a plain cast gives -1.
int FloorToInt(float v);
int CeilToInt(float v);
}  // namespace Mathf

}  // namespace engine
