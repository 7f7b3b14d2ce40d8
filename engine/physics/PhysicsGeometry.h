#pragma once
// Internal to engine/physics: shape arithmetic shared by the world, the colliders and the queries.
// Includes Box2D; game code never includes this header.

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
b2BodyType ToB2(RigidbodyType2D type);

// Smallest extent (m) a piece must have to enter the simulation; smaller ones are left out.
inline constexpr float MIN_EXTENT = 0.01f;
inline constexpr float MIN_AREA = 1e-4f;
// Vertices of the polygons that stand in for round outlines (fluid displacement).
inline constexpr int ROUND_SEGMENTS = 16;
// Most vertices ShapeOutline gives (a capsule: two half circles with both ends).
inline constexpr int MAX_OUTLINE_POINTS = ROUND_SEGMENTS + 2;

// The exact outline of one piece in its body's space: polygons have radius 0, circles one vertex,
// capsules and edges two.
struct QueryShape {
  QueryShape() {
    for (b2Vec2& p : v) p.SetZero();  // b2Vec2's own constructor leaves it unset
  }
  std::array<b2Vec2, MAX_SHAPE_VERTICES> v;
  int count = 0;
  float radius = 0;
  bool solidArea = true;  // false for edges
};

// Moves a piece by a rotation (radians) then a translation.
ShapeDesc TransformDesc(const ShapeDesc& desc, Vector2 translation, float angle);
// True when the piece is large enough, and well formed, for Box2D.
bool IsSimulatable(const ShapeDesc& desc);
QueryShape ToQueryShape(const ShapeDesc& desc);
// A distance proxy over the shape's own storage (keep the shape alive while it is used).
b2DistanceProxy MakeProxy(const QueryShape& shape);
b2AABB ComputeAABB(const QueryShape& shape, const b2Transform& xf);
// Closest points and gap between two pieces; with radii the round parts count, else their cores.
b2DistanceOutput ShapeDistance(const QueryShape& a, const b2Transform& xa, const QueryShape& b,
                               const b2Transform& xb, bool useRadii);
// Exact overlap (touching counts).
bool Overlaps(const QueryShape& a, const b2Transform& xfa, const QueryShape& b, const b2Transform& xfb);
bool ContainsPoint(const QueryShape& shape, const b2Transform& xf, b2Vec2 point);
// Area of the piece (0 for edges).
float ShapeArea(const QueryShape& shape);
// World-space polygon of the piece, round parts approximated.
void ShapeOutline(const QueryShape& shape, const b2Transform& xf, std::vector<b2Vec2>& out);

// Keeps the part of a convex polygon with dot(normal, p) <= offset. `scratch` is working storage:
// given the same one each time, a steady caller allocates nothing.
void ClipPolygon(std::vector<b2Vec2>& polygon, b2Vec2 normal, float offset, std::vector<b2Vec2>& scratch);
// Area (positive) and centroid of a polygon of either winding.
float PolygonAreaCentroid(std::span<const b2Vec2> polygon, b2Vec2& centroid);

// Splits a simple polygon into convex pieces of at most MAX_SHAPE_VERTICES corners. False (and no
// pieces) for fewer than three distinct corners, no area, or a polygon that crosses itself.
bool ConvexPieces(const std::vector<Vector2>& polygon, std::vector<std::vector<Vector2>>& pieces);

}  // namespace engine::detail
