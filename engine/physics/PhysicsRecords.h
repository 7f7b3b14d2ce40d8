#pragma once
// Internal to engine/physics: the records that tie Box2D bodies and fixtures to components. The
// body table and the collider table own them; the other parts of the physics state read them.
// Records hold component pointers only while the component is enabled (its OnDisable always runs
// before it is freed).

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodySlot {
  b2Body* body = nullptr;
  uint32_t generation = 1;
  bool inUse = false;
  Rigidbody2D* rigidbody = nullptr;  // nullptr: the static holder of an object's body-less colliders
  GameObject* object = nullptr;      // whose transform the body follows
  Transform* transform = nullptr;    // the object's
  std::vector<int> colliders;        // attached collider records
  uint64_t syncedStamp = 0;          // transform stamp when last read or written
  uint64_t checkedStamp = 0;         // transform stamp seen by this step's sync
  b2Vec2 syncedPosition{0, 0};       // pose when last read or written
  float syncedAngle = 0;
  bool massDirty = false;
};

struct ColliderRecord {
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;  // the collider's, and its transform: read by every step's sync
  Transform* transform = nullptr;
  bool onBodyObject = false;  // on the object its body follows (shares the body's transform stamp)
  bool inUse = false;
  bool dirty = true;
  bool queued = false;
  int layer = 0;
  BodyHandle owner;
  uint64_t stamp = 0;  // transform stamp at the last check
  std::vector<b2Fixture*> fixtures;
  std::vector<QueryShape> shapes;  // exact outline in the owner body's space
  // Which shape each fixture belongs to, so a query tests only the pieces its box touched (a
  // merged terrain has thousands).
  std::unordered_map<const b2Fixture*, uint32_t> shapeOfFixture;
  uint64_t parentId = 0;          // instance id of the transform's parent at the last build
  b2Vec2 relativePosition{0, 0};  // pose in the body's space at the last build
  float relativeAngle = 0;
  Vector2 scale{1, 1};
  // Whether the collider's object or its body's object has contact hooks.
  uint64_t listenerEpoch = 0;
  size_t ownComponents = 0;
  size_t bodyComponents = 0;
  bool hasListeners = false;
  bool asksForStay = false;   // one of the listeners has a stay hook
  SharedListeners listeners;  // own object's first
};

}  // namespace engine::detail
