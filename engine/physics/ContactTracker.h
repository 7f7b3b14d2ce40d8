#pragma once
// Internal to engine/physics: which collider pairs touch, and the queue of contact events.
//
// Box2D reports fixture contacts as they begin and end during its step; the tracker only counts
// them per collider pair there. After the step it compares each pair with the previous step and
// queues enter, stay and exit events, then delivers them to the hooks outside the step. Because a
// pair is a pair of colliders (not of Box2D fixtures), rebuilding a collider's shapes, switching a
// body's type or moving edge points never breaks a touch that still holds.

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"

class b2Contact;

namespace engine {
class Collider2D;
class Component;
class GameObject;
class World;
}  // namespace engine

namespace engine::detail {

class PhysicsState;

struct PairKey {
  uint64_t a = 0;  // the lower collider id
  uint64_t b = 0;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const noexcept {
    return static_cast<size_t>((k.a * 0x9E3779B97F4A7C15ull) ^ (k.b + 0x632BE59BD9B4E019ull + (k.a << 6)));
  }
};
PairKey MakePairKey(const Collider2D& a, const Collider2D& b);

// The hooks that hear a collider's contacts. Shared snapshots: a delivery holds the list it
// started with while hooks add or remove components, and no list is copied per event.
using ListenerList = std::vector<std::pair<Ref<Component>, ContactListener*>>;
using SharedListeners = std::shared_ptr<const ListenerList>;

// Pair key to slot number, open addressing: a new pair takes a free cell instead of a node, so a
// steady step allocates nothing once the table has grown to the most pairs seen.
class PairIndex final {
 public:
  static constexpr uint32_t NONE = UINT32_MAX;
  uint32_t Find(const PairKey& key) const;
  void Set(const PairKey& key, uint32_t value);
  // Room for `pairs` keys before the table grows.
  void Reserve(size_t pairs);
  void Erase(const PairKey& key);

 private:
  struct Cell {
    PairKey key;
    uint32_t value = NONE;  // NONE: empty
  };
  size_t Home(const PairKey& key) const { return PairKeyHash{}(key) & (_cells.size() - 1); }
  void Grow();

  std::vector<Cell> _cells;
  size_t _used = 0;
};

class ContactTracker final : public b2ContactListener {
 public:
  static constexpr int MAX_POINTS = 4;

  explicit ContactTracker(PhysicsState& state);

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // A touch found by our own pass (kinematic bodies with full contacts); `normal` points from
  // `first` to `second`.
  void AddKinematicTouch(Collider2D& first, Collider2D& second, const b2WorldManifold& manifold,
                         int pointCount);

  // Compares the pairs with the previous step and queues their events.
  void ProcessStep(int64_t step);
  // Delivers the queued events; events queued by the hooks are delivered in the same pass.
  void Dispatch();
  // The collider leaves the simulation: its pairs end now, with an exit for each that entered.
  // Delivered at once unless a delivery is already running (then right after the current hook).
  void RemoveCollider(const Collider2D& collider);

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  // Whether the pair is tracked: it touched since its last exit.
  bool HasPair(const Collider2D& a, const Collider2D& b) const { return Find(MakePairKey(a, b)) != nullptr; }
  int pairCount() const { return static_cast<int>(_pairCount); }

  // Calls f(a, b) for every pair touching now.
  template <class F>
  void ForEachTouchingPair(F&& f) const {
    for (size_t i = 0; i < _pairCount; ++i) {
      const Pair& p = _pairs[i];
      if (p.touchCount > 0 || p.kinematicStep == _step) f(*p.a, *p.b);
    }
  }

 private:
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

  struct Pair {
    Collider2D* a = nullptr;  // lower instance id
    Collider2D* b = nullptr;
    PairKey key;
    uint32_t serial = 0;
    int touchCount = 0;                // Box2D fixture contacts touching now
    std::vector<b2Contact*> contacts;  // those contacts (alive while touching)
    int64_t kinematicStep = -1;        // step in which our own pass saw a touch
    b2WorldManifold kinematicManifold{};
    int kinematicPoints = 0;
    b2Vec2 enterVelocity{0, 0};  // b's velocity minus a's as the touch began
    bool trigger = false;
    bool entered = false;         // its enter has been queued (or skipped for want of hooks)
    bool enterDelivered = false;  // its enter has reached the hooks
    // Whether each side has hooks, as of the world, hierarchy version and listener epoch below.
    bool hooksA = false;
    bool hooksB = false;
    const World* hooksWorld = nullptr;
    uint64_t hooksHierarchy = 0;
    uint64_t hooksEpoch = 0;
  };

  struct Event {
    Kind kind = Kind::TriggerEnter;
    PairKey key;
    uint32_t serial = 0;
    size_t pairIndex = 0;  // where the pair was when queued (checked against the serial)
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    std::array<b2Vec2, MAX_POINTS> points{};
    std::array<float, MAX_POINTS> separations{};
    int pointCount = 0;
    b2Vec2 normal{0, 0};            // from a to b
    b2Vec2 relativeVelocity{0, 0};  // b's minus a's
  };

  Pair* Find(const PairKey& key);
  const Pair* Find(const PairKey& key) const;
  Pair& FindOrAdd(Collider2D& x, Collider2D& y);
  void RemoveAt(size_t index);
  // Spare pairs at the end, each contact list with room for a few fixture contacts.
  void AddSpares(size_t count);
  void Queue(Kind kind, const Pair& pair, bool withPoints);
  b2Vec2 RelativeVelocity(const Pair& pair) const;
  void Deliver(const Event& event, bool sideA);

  PhysicsState& _state;
  // The first _pairCount are live; the rest are spares whose contact lists keep their capacity.
  std::vector<Pair> _pairs;
  size_t _pairCount = 0;
  PairIndex _index;
  std::vector<Event> _events;
  // The batch being delivered; hooks queue into _events, which is delivered next.
  std::vector<Event> _delivering;
  // Hooks of a collider that left the simulation (rare; deliveries never nest).
  ListenerList _receivers;
  Collision2D _collision;
  uint32_t _nextSerial = 1;
  int64_t _step = 0;
  bool _dispatching = false;
};

}  // namespace engine::detail
