#pragma once
// Internal to engine/physics: the colliders' records and the fixtures built from their shapes.
// A changed collider is queued and rebuilt at the next flush (a step or a query), attached to the
// nearest body above it or to its object's static holder.

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {

class PhysicsState;

class ColliderTable final {
 public:
  // Room for a busy level's colliders off their body's object from the start.
  static constexpr size_t RESERVED_OFF_BODY = 256;
  explicit ColliderTable(PhysicsState& state) : _state(state) { _offBody.reserve(RESERVED_OFF_BODY); }

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void MarkDirty(Collider2D& collider);
  void QueueDirty(int record);
  void MarkSubtreeDirty(GameObject& object);
  void UpdateFixtureFlags(Collider2D& collider);
  // Rebuilds the queued colliders.
  void RebuildPending();
  bool HasPending() const { return !_dirty.empty(); }

  ColliderRecord* Record(const Collider2D& collider);
  const ColliderRecord* Record(const Collider2D& collider) const;
  ColliderRecord& RecordAt(int index) { return _colliders[static_cast<size_t>(index)]; }
  const ColliderRecord& RecordAt(int index) const { return _colliders[static_cast<size_t>(index)]; }
  std::vector<ColliderRecord>& records() { return _colliders; }
  // The colliders built on another object than their body's (any order).
  const std::vector<int>& offBodyRecords() const { return _offBody; }
  static Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT: Box2D's user word
  }

  // The body's colliders lose their fixtures with it; they join their next owner at the flush.
  void DetachAll(BodySlot& slot);
  // Layers or ignores changed: every shape asks the filter again from the next step.
  void RefilterAll();
  // Wakes the bodies overlapping the record's shapes (a static shape appeared or moved).
  void WakeOverlapping(const ColliderRecord& record);
  // Pose of a collider's object in its body object's space.
  void RelativePose(const Collider2D& collider, const BodySlot& slot, b2Vec2& position, float& angle) const;
  int shapeCount() const;

 private:
  BodyHandle ResolveOwner(const Collider2D& collider);
  void Attach(int record, BodyHandle owner);
  void Detach(int record);
  void DestroyFixtures(ColliderRecord& record);
  void Rebuild(int record);
  bool UpdateInPlace(ColliderRecord& record, const std::vector<ShapeDesc>& descs);
  void CreateFixture(ColliderRecord& record, b2Body& body, const ShapeDesc& desc);
  void ListOffBody(int record, bool listed);

  PhysicsState& _state;
  std::vector<ColliderRecord> _colliders;
  std::vector<int> _free;
  std::vector<int> _dirty;
  std::vector<int> _offBody;
  std::vector<ShapeDesc> _descs;      // scratch of Rebuild
  std::vector<ShapeDesc> _bodyDescs;  // scratch of Rebuild
};

inline ColliderRecord* ColliderTable::Record(const Collider2D& collider) {
  if (collider._record < 0 || static_cast<size_t>(collider._record) >= _colliders.size()) return nullptr;
  ColliderRecord& rec = _colliders[static_cast<size_t>(collider._record)];
  return rec.inUse && rec.collider == &collider ? &rec : nullptr;
}

inline const ColliderRecord* ColliderTable::Record(const Collider2D& collider) const {
  return const_cast<ColliderTable*>(this)->Record(collider);
}

}  // namespace engine::detail
