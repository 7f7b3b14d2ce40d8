#pragma once
// Queries and settings of the current world's 2D physics, in the form game code calls them.
//
// Queries:
// - see triggers as well as solid colliders, and say which one they found (`isTrigger`);
// - take a layer mask (a LayerMask or raw bits) tested against each collider's object layer;
// - see the simulation as of the last step, plus colliders added or changed since (transform
//   moves of existing bodies are seen from the next step);
// - report the nearest hit first; ties go to the collider made first.
// A ray or cast that starts inside a collider reports it at distance 0 with the normal against the
// direction. A cast along a zero direction or over distance 0 reports what overlaps its start.
// Single-collider overlaps (OverlapCircle, OverlapBox, OverlapPoint) prefer solid colliders: the
// result is the first-made solid collider that overlaps, or, with none, the first-made trigger.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The layer mask of a query: a LayerMask or raw bits (bit n = layer n).
struct QueryMask {
  int32_t bits = -1;
  QueryMask(int32_t b) : bits(b) {}          // NOLINT: masks read like the integers they are
  QueryMask(LayerMask m) : bits(m.value) {}  // NOLINT
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits & (1 << layer)) != 0; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid for the current frame
  Vector2 point;                   // where the ray or the cast shape touches the collider
  Vector2 normal;                  // surface normal there, pointing back towards the query
  Vector2 centroid;                // casts: the shape's centre at the hit; rays: the point
  float distance = 0;              // travelled along the direction
  float fraction = 0;              // distance over the query's distance
  bool isTrigger = false;

  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final {
 public:
  static constexpr int32_t ALL_LAYERS = -1;
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr int32_t DEFAULT_RAYCAST_LAYERS = ~(1 << 2);
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
  // Longest ray or cast actually traced; longer (and infinite) ones are cut to it.
  static constexpr float MAX_QUERY_DISTANCE = 100000.0f;
  // No query meets a collider farther than this from the shape it traces (a cast stops a skin
  // short of touching): where an overlap of a box finds nothing, a ray or cast that stays this far
  // inside the box finds nothing either.
  static constexpr float QUERY_REACH = 0.05f;

  // Equal values from two calls mean that no query of the layers in `mask` could answer
  // differently at the second than at the first: no step moved a body or a collider of them, no
  // collider joined, left or changed, no body was teleported, enabled or disabled, no object's layer
  // changed in between. Pending collider changes are brought in first, as a query would.
  static uint64_t QueryVersion(QueryMask mask);

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                              QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  // Every collider on the ray, nearest first (one hit per collider).
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = INFINITE_DISTANCE,
                                              QueryMask mask = DEFAULT_RAYCAST_LAYERS);

  static Collider2D* OverlapPoint(Vector2 point, QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static Collider2D* OverlapCircle(Vector2 point, float radius, QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  // `angle` in degrees.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                QueryMask mask = DEFAULT_RAYCAST_LAYERS);

  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                 float distance = INFINITE_DISTANCE, QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = INFINITE_DISTANCE,
                                                 QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                              float distance = INFINITE_DISTANCE, QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                              float distance = INFINITE_DISTANCE,
                                              QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  // `size` is the capsule's full extent; round ends along `capsuleDirection`.
  static RaycastHit2D CapsuleCast(Vector2 origin, Vector2 size, CapsuleDirection2D capsuleDirection,
                                  float angle, Vector2 direction, float distance = INFINITE_DISTANCE,
                                  QueryMask mask = DEFAULT_RAYCAST_LAYERS);
  static std::vector<RaycastHit2D> CapsuleCastAll(Vector2 origin, Vector2 size,
                                                  CapsuleDirection2D capsuleDirection, float angle,
                                                  Vector2 direction, float distance = INFINITE_DISTANCE,
                                                  QueryMask mask = DEFAULT_RAYCAST_LAYERS);

  // Stops (or restores) contacts between two colliders, or between all colliders of two layers,
  // from the next step. A pair's ignore lasts until one of the two colliders is destroyed.
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
