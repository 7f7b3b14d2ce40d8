#pragma once
// Value types shared by the 2D physics components, queries and contacts. Units: metres, seconds;
// angles handed to game code are in degrees.

#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
ENGINE_ENUM_NAMES(RigidbodyType2D, {RigidbodyType2D::Dynamic, "Dynamic"},
                  {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"})

// Force: applied over the coming step (newtons). Impulse: an instant change of momentum (N·s).
enum class ForceMode2D { Force = 0, Impulse = 1 };
ENGINE_ENUM_NAMES(ForceMode2D, {ForceMode2D::Force, "Force"}, {ForceMode2D::Impulse, "Impulse"})

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
ENGINE_ENUM_NAMES(CapsuleDirection2D, {CapsuleDirection2D::Vertical, "Vertical"},
                  {CapsuleDirection2D::Horizontal, "Horizontal"})

// A reference to a physics body that stays safe after the body is gone: the world refuses a handle
// whose slot has since been freed or reused (the generation no longer matches).
struct BodyHandle {
  static constexpr uint32_t NONE = std::numeric_limits<uint32_t>::max();
  uint32_t index = NONE;
  uint32_t generation = 0;

  bool empty() const { return index == NONE; }
  bool operator==(const BodyHandle&) const = default;
};

// Most vertices of one convex piece (the Box2D limit).
inline constexpr int MAX_SHAPE_VERTICES = 8;

// One piece of a collider's outline in its object's own space, with the object's scale and the
// collider's offset already applied. Polygons are convex; capsules and edges are segments.
struct ShapeDesc {
  enum class Kind { Polygon, Circle, Capsule, Edge };
  Kind kind = Kind::Polygon;
  std::array<Vector2, MAX_SHAPE_VERTICES> points{};  // polygon corners, circle centre, segment ends
  int count = 0;
  float radius = 0;  // circle and capsule radius, edge thickness
};

}  // namespace engine
