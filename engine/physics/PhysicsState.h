#pragma once
// Internal to engine/physics: the Box2D world behind Physics2DWorld and the records that tie its
// bodies, fixtures and joints to components. Game code never includes this header.
//
// Ownership: every Box2D object is made and destroyed here, never during Box2D's step. Components
// hold only slot numbers and generation-checked handles, and the records hold component pointers
// only while the component is enabled (its OnDisable always runs before it is freed).

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/EffectorSet.h"
#include "engine/physics/JointTable.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class BuoyancyEffector2D;
class Collider2D;
class Component;
class ContactListener;
class GameObject;
class Joint2D;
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

class PhysicsState final {
 public:
  PhysicsState();
  ~PhysicsState();
  PhysicsState(const PhysicsState&) = delete;
  PhysicsState& operator=(const PhysicsState&) = delete;

  // Bodies.
  void AddRigidbody(Rigidbody2D& rb);
  void RemoveRigidbody(Rigidbody2D& rb);
  b2Body* Native(BodyHandle handle) const;
  BodySlot* Slot(BodyHandle handle);
  const BodySlot* Slot(BodyHandle handle) const;
  void ApplyMass(BodySlot& slot);
  // Box2D leaves sleeping bodies asleep when the shapes they touch change or go; this wakes the
  // bodies in contact with `body`.
  static void WakeNeighbours(b2Body& body);
  // Puts the body (and its transform) at a pose now.
  void Teleport(Rigidbody2D& rb, b2Vec2 position, float angle);
  void MarkMassDirty(Rigidbody2D& rb);
  std::vector<Collider2D*> CollidersOf(BodyHandle handle) const;

  // Colliders.
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void MarkDirty(Collider2D& collider);
  void UpdateFixtureFlags(Collider2D& collider);
  ColliderRecord* Record(const Collider2D& collider);
  const ColliderRecord* Record(const Collider2D& collider) const;
  // The body a collider is attached to (its rigid body's or its static holder), or nullptr.
  b2Body* BodyOf(const Collider2D& collider) const;
  Rigidbody2D* RigidbodyOf(const Collider2D& collider) const;
  static Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT: Box2D's user word
  }
  bool HasListeners(const Collider2D& collider);
  // The hooks on an object, cached until its components change.
  const ListenerList& Listeners(GameObject& object);

  const ColliderRecord& RecordAt(int index) const { return _colliders[static_cast<size_t>(index)]; }
  // Layers or ignores changed: every shape asks the filter again from the next step.
  void RefilterAll();

  // The step and its parts. Joints are made only by the step's flush, once the bodies have read
  // their transforms.
  void Flush(bool withJoints);
  void Step(float dt);
  void ForgetComponent(Component& component);

  int shapeCount() const;
  int bodyCount() const { return world.GetBodyCount(); }

  // The parts, each with a job of its own; the world first, since the others use it.
  b2World world;
  ContactTracker contacts;
  ContactFilter filter;
  JointTable joints;
  EffectorSet effectors;
  int64_t steps = 0;

 private:
  BodyHandle AllocateBody(b2Body* body, Rigidbody2D* rb, GameObject* object);
  void FreeBody(BodyHandle handle);
  void DetachAll(BodySlot& slot);
  BodyHandle ResolveOwner(const Collider2D& collider);
  BodyHandle HolderFor(GameObject& object);
  void Attach(int record, BodyHandle owner);
  void Detach(int record);
  void DestroyFixtures(ColliderRecord& record);
  void Rebuild(int record);
  bool UpdateInPlace(ColliderRecord& record, const std::vector<ShapeDesc>& descs);
  void CreateFixture(ColliderRecord& record, b2Body& body, const ShapeDesc& desc);
  void QueueDirty(int record);
  void MarkSubtreeDirty(GameObject& object);
  BodyHandle FindBodyAbove(const Collider2D& collider) const;
  void WakeOverlapping(const ColliderRecord& record);
  void SyncIn();
  void SyncOut();
  void KinematicPass();
  // Pose of a collider's object in its body object's space.
  void RelativePose(const Collider2D& collider, const BodySlot& slot, b2Vec2& position, float& angle) const;

  std::vector<BodySlot> _bodies;
  std::vector<uint32_t> _freeBodies;
  std::unordered_map<uint64_t, uint32_t> _holders;  // object instance id -> static holder slot
  std::vector<ColliderRecord> _colliders;
  std::vector<int> _freeColliders;
  std::vector<int> _dirty;
  std::vector<BodyHandle> _massDirty;
  struct ListenerEntry {
    size_t components = 0;
    ListenerList listeners;
  };
  std::unordered_map<uint64_t, ListenerEntry> _listenerCache;
  uint64_t _listenerEpoch = 1;
  std::vector<uint32_t> _writes;
  std::vector<uint32_t> _kinematic;  // enabled kinematic bodies seen by the last write-out
  ListenerList _gathered;            // scratch of HasListeners
  std::vector<ShapeDesc> _descs;
};

inline BodySlot* PhysicsState::Slot(BodyHandle handle) {
  if (handle.index >= _bodies.size()) return nullptr;
  BodySlot& slot = _bodies[handle.index];
  return slot.inUse && slot.generation == handle.generation ? &slot : nullptr;
}

inline const BodySlot* PhysicsState::Slot(BodyHandle handle) const {
  return const_cast<PhysicsState*>(this)->Slot(handle);
}

inline b2Body* PhysicsState::Native(BodyHandle handle) const {
  const BodySlot* slot = Slot(handle);
  return slot != nullptr ? slot->body : nullptr;
}

inline ColliderRecord* PhysicsState::Record(const Collider2D& collider) {
  if (collider._record < 0 || static_cast<size_t>(collider._record) >= _colliders.size()) return nullptr;
  ColliderRecord& rec = _colliders[static_cast<size_t>(collider._record)];
  return rec.inUse && rec.collider == &collider ? &rec : nullptr;
}

inline const ColliderRecord* PhysicsState::Record(const Collider2D& collider) const {
  return const_cast<PhysicsState*>(this)->Record(collider);
}

}  // namespace engine::detail
