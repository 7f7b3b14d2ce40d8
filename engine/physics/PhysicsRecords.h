#pragma once
// Internal to engine/physics: the records that tie Box2D bodies and fixtures to components. The
// body table and the collider table own them; the other parts of the physics state read them.
// Records hold component pointers only while the component is enabled (its OnDisable always runs
// before it is freed).

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/QueryIndex.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class World;
}  // namespace engine

namespace engine::detail {

// No turn stamp read yet (see ChainTurn).
inline constexpr uint64_t NO_TURN = UINT64_MAX;

struct BodySlot {
  b2Body* body = nullptr;
  uint32_t generation = 1;
  bool inUse = false;
  Rigidbody2D* rigidbody = nullptr;  // nullptr: the static holder of an object's body-less colliders
  GameObject* object = nullptr;      // whose transform the body follows
  Transform* transform = nullptr;    // the object's
  std::vector<int> colliders;        // attached collider records
  uint64_t syncedStamp = 0;          // transform stamp when last read or written
  b2Vec2 syncedPosition{0, 0};       // pose when last read or written
  float syncedAngle = 0;
  uint64_t readTurn = NO_TURN;  // ChainTurn of the transform when readAngle was read from it
  float readAngle = 0;
  bool massDirty = false;
  // A static holder's pose read from its transform but not yet given to Box2D: kept only while
  // giving it would change nothing Box2D reads before it is given (see TransformSync).
  bool posePending = false;
  b2Vec2 pendingPosition{0, 0};
  float pendingAngle = 0;
  uint64_t keptPass = 0;  // the sync pass that last kept its move pending
  // A root holder kept pending with its colliders clean: until its turn stamp moves, its pose is
  // its local position at readAngle, read without the world matrix (travel: when last read).
  bool keptRoot = false;
  double keptTravel = 0;
  // The layer bits of its colliders' objects.
  uint32_t keptLayers = 0;
  uint64_t movedPass = 0;  // the sync pass that last moved this (non-static) body
  // A rigid body's: the layer bits of its colliders' objects, as of GameObject::layerChanges()
  // and the listener epoch (which moves whenever colliders join or leave a body).
  uint32_t bodyLayers = 0;
  uint64_t bodyLayersAt = UINT64_MAX;
  uint64_t bodyLayersEpoch = 0;
  // A rigid body's: the trigger entries in the query cells around it, as of the index's layout.
  std::vector<uint32_t> nearTriggers;
  QueryIndex::CellRange nearRange;
  uint64_t nearLayout = 0;
  // Where the body's position may go, at keepZoneAngle, with its pose kept pending; worked out
  // from its Box2D pose and fixture, so it is forgotten whenever either changes.
  bool keepZoneValid = false;
  b2AABB keepZone{b2Vec2(0, 0), b2Vec2(0, 0)};
  float keepZoneAngle = 0;
};

// Fixture to shape number. A list sorted when first searched after a change, so that a rebuild
// reuses its storage where a map would allocate a node per fixture.
class FixtureShapes final {
 public:
  static constexpr uint32_t NONE = UINT32_MAX;
  void clear() {
    _entries.clear();
    _sorted = true;
  }
  void Add(const b2Fixture* fixture, uint32_t shape) {
    if (!_entries.empty() && std::less<>{}(fixture, _entries.back().first)) _sorted = false;
    _entries.emplace_back(fixture, shape);
  }
  uint32_t Find(const b2Fixture* fixture) const {
    if (!_sorted) {
      std::sort(_entries.begin(), _entries.end(),
                [](const Entry& a, const Entry& b) { return std::less<>{}(a.first, b.first); });
      _sorted = true;
    }
    auto it = std::lower_bound(_entries.begin(), _entries.end(), fixture,
                               [](const Entry& e, const b2Fixture* f) { return std::less<>{}(e.first, f); });
    return it != _entries.end() && it->first == fixture ? it->second : NONE;
  }

 private:
  using Entry = std::pair<const b2Fixture*, uint32_t>;
  mutable std::vector<Entry> _entries;  // sorted lazily by Find
  mutable bool _sorted = true;
};

struct ColliderRecord {
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;  // the collider's, and its transform: read by every step's sync
  Transform* transform = nullptr;
  bool onBodyObject = false;  // on the object its body follows (shares the body's transform stamp)
  int offBodyAt = -1;         // place in the collider table's list of colliders off their body's object
  bool inUse = false;
  bool dirty = true;
  bool queued = false;
  int layer = 0;
  BodyHandle owner;
  uint64_t stamp = 0;  // transform stamp at the last check
  // ChainTurn of the transform when its parent and lossy scale last matched parentId and scale.
  uint64_t cleanTurn = NO_TURN;
  std::vector<b2Fixture*> fixtures;
  std::vector<uint32_t> entries;   // each fixture's in the query index
  std::vector<QueryShape> shapes;  // exact outline in the owner body's space
  // Which shape each fixture belongs to, so a query tests only the pieces its box touched (a
  // merged terrain has thousands).
  FixtureShapes shapeOfFixture;
  uint64_t parentId = 0;          // instance id of the transform's parent at the last build
  b2Vec2 relativePosition{0, 0};  // pose in the body's space at the last build
  float relativeAngle = 0;
  Vector2 scale{1, 1};
  // Whether the collider's object or its body's object has contact hooks, answered again only
  // once the listener epoch or the world's hierarchy version (which any component added or
  // removed moves) has changed.
  uint64_t listenerEpoch = 0;
  const World* listenerWorld = nullptr;
  uint64_t listenerHierarchy = 0;
  size_t ownComponents = 0;
  size_t bodyComponents = 0;
  bool hasListeners = false;
  bool watched = false;  // a pair of it was refused for want of hearing (ContactFilter)
  // Bit i: listener i of `listeners` has a stay hook (bit 31 stands for the 32nd and later ones).
  uint32_t stayHooks = 0;
  SharedListeners listeners;  // own object's first

  // Back to a fresh record, keeping the lists' storage for the next collider that takes it.
  void Reset() {
    std::vector<b2Fixture*> keptFixtures = std::move(fixtures);
    std::vector<uint32_t> keptEntries = std::move(entries);
    std::vector<QueryShape> keptShapes = std::move(shapes);
    FixtureShapes keptShapeOfFixture = std::move(shapeOfFixture);
    *this = ColliderRecord{};
    fixtures = std::move(keptFixtures);
    entries = std::move(keptEntries);
    shapes = std::move(keptShapes);
    shapeOfFixture = std::move(keptShapeOfFixture);
    fixtures.clear();
    entries.clear();
    shapes.clear();
    shapeOfFixture.clear();
  }
};

}  // namespace engine::detail
