#pragma once
// Internal to engine/physics: transforms and bodies kept in step. Before Box2D steps, moved
// transforms are read into their bodies and colliders whose pose under their body changed are
// queued for a rebuild; after it, moved bodies write their transforms (parents first), and
// kinematic bodies that ask for full contacts get the touches Box2D does not report.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {

class PhysicsState;

class TransformSync final {
 public:
  explicit TransformSync(PhysicsState& state) : _state(state) {
    // Room for a busy level's bodies from the start, so that bodies appearing later in a level do
    // not grow the lists in a steady frame.
    _sleepers.reserve(RESERVED_SLEEPERS);
    _sleeperBodies.reserve(RESERVED_SLEEPERS);
    _writes.reserve(RESERVED_SLEEPERS);
    _ordered.reserve(RESERVED_SLEEPERS);
    _kinematic.reserve(RESERVED_SLEEPERS);
    _requeue.reserve(RESERVED_SLEEPERS);
  }

  void ReadIn();
  // After Box2D has found the step's new contacts: statics touched by a contact get their
  // pending poses, which the step reads.
  void SettleContacted();
  void WriteOut();
  // After WriteOut: touches of kinematic bodies with full contacts.
  void KinematicPass();

 private:
  static constexpr size_t RESERVED_SLEEPERS = 256;
  // A body that can sleep, by one of its broad-phase boxes.
  struct Sleeper {
    b2AABB box{};
    b2Body* body = nullptr;
  };
  // The sleepers of one body, with the union of their boxes.
  struct SleeperBody {
    b2AABB bounds{};
    b2Body* body = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
  };

  // Wakes what a static collider moved onto: every body that can sleep whose broad-phase box
  // overlaps a piece of the collider, the same bodies a broad-phase query would report, tested
  // against the few bodies that can sleep rather than the whole tree once per moved piece.
  void WakeOverlapping(const ColliderRecord& record);
  // A static trigger whose move now would leave Box2D's broad-phase tree and the query index as
  // they are, with nothing touching it, keeps its pose pending (true) rather than being moved.
  bool KeepPending(BodySlot& slot, b2Vec2 position, float angle);
  // Outside the zone, which keeps a margin: whether the move would still leave Box2D's tree and
  // the query index as they are, by the very box Box2D would compute for it.
  bool LeavesBoxesAsTheyAre(const BodySlot& slot, b2Vec2 position, float angle) const;
  // The common case, a pending pose moving on inside its zone.
  static bool StaysInKeepZone(BodySlot& slot, b2Vec2 position, float angle);
  // Whether the position (at the zone's angle) lies in the slot's keep zone.
  static bool InKeepZone(const BodySlot& slot, b2Vec2 position, float angle);
  // Where the holder's position may go while its pose stays pending (false: it cannot be kept).
  bool MakeKeepZone(BodySlot& slot);
  // Whether a collider on another object than its body's has changed shape or pose under it.
  void CheckOffBody(int index, const BodySlot& slot);
  // The checks of a collider whose transform has changed since they last ran: changes that need
  // a rebuild go to _requeue.
  void CheckShape(int index, const BodySlot& slot);
  // A kept root holder's transform read from its local position, when its parent and turn are
  // as last read (false: it is to be read in full).
  bool ReadInKeptRoot(BodySlot& slot);
  // One slot's transform read into its body (nothing if unchanged since the last read).
  void ReadInSlot(BodySlot& slot);
  // The pose read from the slot's transform given to its body or kept pending; whether it is
  // kept pending after it.
  bool ReadInPose(BodySlot& slot, b2Vec2 position, float angle);
  // The layer bits of the slot's colliders, read now (and again whenever an object changes layer,
  // for a kept root).
  void KeepLayers(BodySlot& slot);
  // The pose read from the slot's transform is kept pending in this pass.
  void MarkKept(BodySlot& slot, b2Vec2 position, float angle) {
    slot.keptPass = _pass;
    _keptThisPass = true;
    slot.syncedPosition = position;
    slot.syncedAngle = angle;
  }
  // The pose given to the body now, with the wakes and index marks of a static's move.
  void MovePose(BodySlot& slot, b2Vec2 position, float angle);
  // Wakes the rigid body if it overlaps a trigger kept pending in this pass, as WakeOverlapping
  // would have for that trigger: before the body itself moves in this pass (it met the triggers
  // of earlier slots at its old place), or after the pass (the triggers of later slots, or all
  // of them if it did not move).
  void WakeForKept(BodySlot& rigid, bool beforeItsMove);

  // Keeping a pose pending must never change what Box2D does: boxes are compared with this much
  // room to spare, so that rounding never decides.
  static constexpr float KEEP_MARGIN = 1e-3f;

  PhysicsState& _state;
  std::vector<Sleeper> _sleepers;  // gathered at the first static move of a pass
  std::vector<SleeperBody> _sleeperBodies;
  bool _sleepersFresh = false;
  uint64_t _pass = 0;  // sync passes so far
  bool _keptThisPass = false;
  uint64_t _layerChanges = UINT64_MAX;  // GameObject::layerChanges() at the last pass
  uint64_t _layersNow = 0;              // and at this one
  std::vector<int> _requeue;            // colliders this pass found to rebuild
  std::vector<uint32_t> _writes;
  std::vector<uint64_t> _ordered;    // depth and slot of each write, when parents must go first
  std::vector<uint32_t> _kinematic;  // enabled kinematic bodies seen by the last write-out
};

inline bool TransformSync::InKeepZone(const BodySlot& slot, b2Vec2 position, float angle) {
  const b2AABB& zone = slot.keepZone;
  return !(angle != slot.keepZoneAngle || position.x < zone.lowerBound.x || position.x > zone.upperBound.x ||
           position.y < zone.lowerBound.y || position.y > zone.upperBound.y);
}

inline bool TransformSync::StaysInKeepZone(BodySlot& slot, b2Vec2 position, float angle) {
  if (!slot.posePending || !slot.keepZoneValid || !InKeepZone(slot, position, angle) ||
      slot.body->GetContactList() != nullptr) {
    return false;
  }
  slot.pendingPosition = position;
  slot.pendingAngle = angle;
  return true;
}

}  // namespace engine::detail
