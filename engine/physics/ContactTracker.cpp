/*
 * Folds Box2D's fixture contacts and the kinematic pass's touches into one record per collider
 * pair, then turns changes in that record into hook calls. The contact callbacks and
 * AddKinematicTouch only update the record. ProcessStep must follow them, as it compares their
 * counts and step stamps with what the pair last announced and queues events, which Dispatch
 * passes to both sides. Live pairs are packed at the front of _pairs and _index maps keys to
 * slots, so a change to one must reach the other. Slots get reused, so each event also carries its
 * pair's serial.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

// Ordering the ids makes the key independent of argument order: ids 9 and 4 give {4, 9} either
// way.
PairKey MakePairKey(const Collider2D& a, const Collider2D& b) {
  uint64_t x = a.GetInstanceID();
  uint64_t y = b.GetInstanceID();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// The table size is a power of two, so the mask wraps the probe. Set keeps at least half the cells
// empty, which is what ends this loop for an absent key.
uint32_t PairIndex::Find(const PairKey& key) const {
  if (_cells.empty()) return NONE;
  const size_t mask = _cells.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    const Cell& cell = _cells[i];
    if (cell.value == NONE) return NONE;
    if (cell.key == key) return cell.value;
  }
}

// Grows before the table would be more than half full: with 64 cells, the 33rd key gives 33 * 2 =
// 66 and doubles it. An empty table also grows here, so the mask is never taken of size zero.
void PairIndex::Set(const PairKey& key, uint32_t value) {
  if ((_used + 1) * 2 > _cells.size()) Grow();
  const size_t mask = _cells.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Cell& cell = _cells[i];
    if (cell.value == NONE) {
      cell = {key, value};
      ++_used;
      return;
    }
    if (cell.key == key) {
      cell.value = value;
      return;
    }
  }
}

void PairIndex::Erase(const PairKey& key) {
  if (_cells.empty()) return;
  const size_t mask = _cells.size() - 1;
  size_t hole = Home(key);
  while (true) {
    if (_cells[hole].value == NONE) return;
    if (_cells[hole].key == key) break;
    hole = (hole + 1) & mask;
  }
  // Shift later cells of the run back, so a lookup never meets a gap before its key.
  for (size_t next = (hole + 1) & mask; _cells[next].value != NONE; next = (next + 1) & mask) {
    const size_t home = Home(_cells[next].key);
    // A cell may fill the hole only if its home does not lie after the hole, up to and including
    // its own place. With hole 5 and next 7, home 5 moves but home 6 stays, since a lookup from 6
    // would never visit 5. The second form covers a run that wraps: with hole 62 and next 1, home
    // 60 moves and home 0 stays.
    const bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
    if (movable) {
      _cells[hole] = _cells[next];
      hole = next;
    }
  }
  _cells[hole] = Cell{};
  --_used;
}

// 512 pairs need 1024 cells; the 512th key then gives 512 * 2 = 1024, which does not yet trigger
// growth in Set.
void PairIndex::Reserve(size_t pairs) {
  while (_cells.size() < pairs * 2) Grow();
}

// A key's home depends on the table size, so all keys are inserted anew. Set counts them again
// from zero and cannot grow recursively, because the doubled table is at most a quarter full.
void PairIndex::Grow() {
  constexpr size_t FIRST_CELLS = 64;
  std::vector<Cell> old = std::move(_cells);
  _cells.assign(old.empty() ? FIRST_CELLS : old.size() * 2, Cell{});
  _used = 0;
  for (const Cell& cell : old) {
    if (cell.value != NONE) Set(cell.key, cell.value);
  }
}

// A busy level's touching pairs and their fixture contacts fit from the start, so pairs that begin
// in play take spares instead of growing the lists.
constexpr size_t RESERVED_PAIRS = 512;
constexpr size_t RESERVED_CONTACTS_PER_PAIR = 8;

ContactTracker::ContactTracker(PhysicsState& state) : _state(state) {
  AddSpares(RESERVED_PAIRS);
  _index.Reserve(RESERVED_PAIRS);
  _events.reserve(RESERVED_PAIRS);
  _delivering.reserve(RESERVED_PAIRS);
  _collision.contacts.reserve(MAX_POINTS);
}

// The resize may move all pairs, so a Pair reference or pointer taken before this call must not be
// used after it.
void ContactTracker::AddSpares(size_t count) {
  const size_t first = _pairs.size();
  _pairs.resize(first + count);
  for (size_t i = first; i < _pairs.size(); ++i) _pairs[i].contacts.reserve(RESERVED_CONTACTS_PER_PAIR);
}

ContactTracker::Pair* ContactTracker::Find(const PairKey& key) {
  const uint32_t index = _index.Find(key);
  return index != PairIndex::NONE ? &_pairs[index] : nullptr;
}

const ContactTracker::Pair* ContactTracker::Find(const PairKey& key) const {
  const uint32_t index = _index.Find(key);
  return index != PairIndex::NONE ? &_pairs[index] : nullptr;
}

// Returns the pair for these colliders, in either order, turning the first spare into a live pair
// if there is none. The reference holds only until the next add or removal.
ContactTracker::Pair& ContactTracker::FindOrAdd(Collider2D& x, Collider2D& y) {
  PairKey key = MakePairKey(x, y);
  if (Pair* found = Find(key)) return *found;
  if (_pairCount == _pairs.size()) AddSpares(_pairs.size());  // doubles, each spare with room
  Pair& pair = _pairs[_pairCount];
  std::vector<b2Contact*> contacts = std::move(pair.contacts);  // a spare's list keeps its capacity
  contacts.clear();
  pair = Pair{};
  pair.contacts = std::move(contacts);
  pair.key = key;
  pair.a = x.GetInstanceID() == key.a ? &x : &y;
  pair.b = pair.a == &x ? &y : &x;
  // A pair that ends and begins again gets a new serial under the same key, so events queued for
  // the earlier touch do not match it.
  pair.serial = _nextSerial++;
  _index.Set(key, static_cast<uint32_t>(_pairCount));
  ++_pairCount;
  return pair;
}

// Fills the gap with the last live pair: removing slot 1 of 5 moves slot 4 into 1. A loop that
// removes must therefore look at the same index again. The swap, rather than a copy, hands the
// removed pair's list to the spare with its capacity.
void ContactTracker::RemoveAt(size_t index) {
  _index.Erase(_pairs[index].key);
  const size_t last = _pairCount - 1;
  if (index != last) {
    std::swap(_pairs[index], _pairs[last]);
    _index.Set(_pairs[index].key, static_cast<uint32_t>(index));
  }
  _pairs[last].contacts.clear();
  _pairs[last].serial = 0;
  --_pairCount;
}

// Uses linear velocity only, so spin adds nothing. A collider without a body counts as standing
// still.
b2Vec2 ContactTracker::RelativeVelocity(const Pair& pair) const {
  const b2Body* ba = _state.BodyOf(*pair.a);
  const b2Body* bb = _state.BodyOf(*pair.b);
  b2Vec2 va = ba != nullptr ? ba->GetLinearVelocity() : b2Vec2(0, 0);
  b2Vec2 vb = bb != nullptr ? bb->GetLinearVelocity() : b2Vec2(0, 0);
  return vb - va;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* x = PhysicsState::ColliderOf(contact->GetFixtureA());
  Collider2D* y = PhysicsState::ColliderOf(contact->GetFixtureB());
  // Contacts between two fixtures of one collider are no pair.
  if (x == nullptr || y == nullptr || x == y) return;
  Pair& pair = FindOrAdd(*x, *y);
  // Only the first fixture contact of a new touch sets the velocity; later ones, or contacts
  // rebuilt under an entered pair, leave it alone.
  if (pair.touchCount == 0 && !pair.entered)
    pair.enterVelocity = RelativeVelocity(pair);  // before the solver
  ++pair.touchCount;
  pair.contacts.push_back(contact);
}

// Leaves the pair in place even at zero touches, since ProcessStep decides whether it ended. A
// count that goes 1, 0, 1 between two of its runs is still the same touch.
void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* x = PhysicsState::ColliderOf(contact->GetFixtureA());
  Collider2D* y = PhysicsState::ColliderOf(contact->GetFixtureB());
  if (x == nullptr || y == nullptr || x == y) return;
  Pair* pair = Find(MakePairKey(*x, *y));
  // The pair may already be gone, for instance through RemoveCollider, and an end must not create
  // one.
  if (pair == nullptr) return;
  auto it = std::find(pair->contacts.begin(), pair->contacts.end(), contact);
  if (it == pair->contacts.end()) return;
  // The list and the count change together. The pointer has to go now because Box2D may free the
  // contact after this callback, and Queue dereferences what is listed.
  pair->contacts.erase(it);
  --pair->touchCount;
}

// A kinematic touch needs no end call: it lapses once its step stamp is no longer the current
// step.
void ContactTracker::AddKinematicTouch(Collider2D& first, Collider2D& second, const b2WorldManifold& manifold,
                                       int pointCount) {
  Pair& pair = FindOrAdd(first, second);
  if (pair.kinematicStep == _state.steps && pair.kinematicPoints > 0)
    return;  // one manifold per step is enough
  if (!pair.entered && pair.touchCount == 0 && pair.kinematicStep != _state.steps) {
    pair.enterVelocity = RelativeVelocity(pair);
  }
  pair.kinematicStep = _state.steps;
  pair.kinematicManifold = manifold;
  pair.kinematicPoints = pointCount;
  // The stored normal points from a to b. If first has id 9 and second id 4, a is second, so a
  // normal of (1, 0) is stored as (-1, 0).
  if (pair.a != &first) pair.kinematicManifold.normal = -manifold.normal;
}

// Copies what delivery needs, because the pair may have moved or ended by then. The pair must be
// an element of _pairs itself, as its slot is computed from its address.
void ContactTracker::Queue(Kind kind, const Pair& pair, bool withPoints) {
  Event e;
  e.kind = kind;
  e.key = pair.key;
  e.serial = pair.serial;
  e.pairIndex = static_cast<size_t>(&pair - _pairs.data());
  e.a = pair.a;
  e.b = pair.b;
  bool collision = kind == Kind::CollisionEnter || kind == Kind::CollisionStay;
  if (withPoints && collision) {
    for (b2Contact* c : pair.contacts) {
      int n = c->GetManifold()->pointCount;
      // Box2D gives sensor contacts no manifold points, so they add nothing.
      if (n == 0) continue;
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      bool flip = PhysicsState::ColliderOf(c->GetFixtureA()) != pair.a;
      // Box2D's normal runs from fixture A to fixture B, which need not be the pair's order. The
      // first contact with points sets the normal for the whole event, while points are gathered
      // from all contacts up to MAX_POINTS.
      if (e.pointCount == 0) e.normal = flip ? -wm.normal : wm.normal;
      for (int k = 0; k < n && e.pointCount < MAX_POINTS; ++k) {
        e.points[static_cast<size_t>(e.pointCount)] = wm.points[k];
        e.separations[static_cast<size_t>(e.pointCount)] = wm.separations[k];
        ++e.pointCount;
      }
    }
    // The kinematic manifold is used only when Box2D supplied no points, and only if it belongs to
    // this step.
    if (e.pointCount == 0 && pair.kinematicStep == _step && pair.kinematicPoints > 0) {
      e.normal = pair.kinematicManifold.normal;
      for (int k = 0; k < pair.kinematicPoints && k < MAX_POINTS; ++k) {
        e.points[static_cast<size_t>(k)] = pair.kinematicManifold.points[k];
        e.separations[static_cast<size_t>(k)] = pair.kinematicManifold.separations[k];
        ++e.pointCount;
      }
    }
  }
  e.relativeVelocity = kind == Kind::TriggerEnter || kind == Kind::CollisionEnter ? pair.enterVelocity
                                                                                  : RelativeVelocity(pair);
  _events.push_back(e);
}

// Moves each pair on by one step: a new touch enters, a lost one exits and is removed, a changed
// trigger flag gives an exit and a new enter, and the rest may stay. The index does not advance
// after RemoveAt, which has put another pair in that slot.
void ContactTracker::ProcessStep(int64_t step) {
  _step = step;
  // No hook runs until the dispatch: while no component came or went and no collider changed
  // owners, a pair's sides hear as they did in its last step.
  const World& world = World::Current();
  const uint64_t hierarchy = world.hierarchyVersion();
  const uint64_t epoch = _state.listeners.epoch();
  for (size_t i = 0; i < _pairCount;) {
    Pair& p = _pairs[i];
    bool touching = p.touchCount > 0 || p.kinematicStep == step;
    bool trigger = p.a->isTrigger() || p.b->isTrigger();
    // The world is compared too, since version numbers of two worlds could be equal.
    if (p.hooksWorld != &world || p.hooksHierarchy != hierarchy || p.hooksEpoch != epoch) {
      p.hooksA = _state.listeners.HasListeners(*p.a);
      p.hooksB = _state.listeners.HasListeners(*p.b);
      p.hooksWorld = &world;
      p.hooksHierarchy = hierarchy;
      p.hooksEpoch = epoch;
    }
    const bool hooksA = p.hooksA;
    const bool hooksB = p.hooksB;
    const bool hooks = hooksA || hooksB;
    Kind enter = trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
    if (!p.entered) {
      if (!touching) {
        // The touch began and ended before any step was compared, so it leaves without events.
        RemoveAt(i);
        continue;
      }
      p.entered = true;
      p.trigger = trigger;
      if (hooks) {
        Queue(enter, p, true);
      } else {
        // With nobody to tell, the enter counts as delivered, so a hook added during the touch can
        // still receive stays and the exit.
        p.enterDelivered = true;
      }
    } else if (!touching) {
      // Uses the kind the pair entered with, not the colliders' present flags, so the exit matches
      // its enter.
      if (hooks && p.enterDelivered) Queue(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p, false);
      RemoveAt(i);
      continue;
    } else if (trigger != p.trigger) {
      if (hooks && p.enterDelivered) Queue(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p, false);
      p.trigger = trigger;
      p.enterVelocity = RelativeVelocity(p);
      // Stays false until Dispatch delivers the new enter, which holds back an exit for an enter
      // that no hook heard.
      p.enterDelivered = !hooks;
      if (hooks) Queue(enter, p, true);
    } else if ((hooksA && ListenerCache::WantsStay(*_state.Record(*p.a))) ||
               (hooksB && ListenerCache::WantsStay(*_state.Record(*p.b)))) {
      Queue(trigger ? Kind::TriggerStay : Kind::CollisionStay, p, true);
    }
    ++i;
  }
}

// Asks for listeners afresh instead of using the pair's cached answer, which dates from its last
// step. Unless a delivery is running, hooks run before this returns, and they receive everything
// queued, not just these exits.
void ContactTracker::RemoveCollider(const Collider2D& collider) {
  uint64_t id = collider.GetInstanceID();
  for (size_t i = 0; i < _pairCount;) {
    Pair& p = _pairs[i];
    if (p.key.a != id && p.key.b != id) {
      ++i;
      continue;
    }
    if (p.entered && p.enterDelivered &&
        (_state.listeners.HasListeners(*p.a) || _state.listeners.HasListeners(*p.b))) {
      Queue(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p, false);
    }
    RemoveAt(i);
  }
  Dispatch();
}

// A new touch is not reported until ProcessStep has marked it entered.
bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
  const Pair* p = Find(MakePairKey(a, b));
  return p != nullptr && p->entered && (p->touchCount > 0 || p->kinematicStep == _step);
}

void ContactTracker::Dispatch() {
  if (_dispatching) return;  // the running delivery reaches the new events too
  _dispatching = true;
  // Hooks may queue more events; they go to the other list and are delivered after this batch.
  while (!_events.empty()) {
    // Swapping keeps the list being iterated untouched while hooks push to _events, and both lists
    // keep their capacity.
    _delivering.swap(_events);
    for (const Event& e : _delivering) {
      if (e.a.get() == nullptr || e.b.get() == nullptr) continue;
      bool exit = e.kind == Kind::TriggerExit || e.kind == Kind::CollisionExit;
      if (!exit) {
        // A pair ended (or changed kind) by an earlier hook of this delivery gets no late enter/stay.
        Pair* p = e.pairIndex < _pairCount && _pairs[e.pairIndex].serial == e.serial ? &_pairs[e.pairIndex]
                                                                                     : Find(e.key);
        bool trigger = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerStay;
        if (p == nullptr || p->serial != e.serial || p->trigger != trigger) continue;
        bool enter = e.kind == Kind::TriggerEnter || e.kind == Kind::CollisionEnter;
        if (enter) {
          if (p->enterDelivered) continue;
          // Set before the hooks run: if one removes the collider during this very enter,
          // RemoveCollider sees the flag and queues the exit.
          p->enterDelivered = true;
        } else if (!p->enterDelivered) {
          continue;
        }
      }
      Deliver(e, true);
      Deliver(e, false);
    }
    _delivering.clear();
  }
  _dispatching = false;
}

void ContactTracker::Deliver(const Event& e, bool sideA) {
  const Ref<Collider2D>& selfRef = sideA ? e.a : e.b;
  const Ref<Collider2D>& otherRef = sideA ? e.b : e.a;
  Collider2D* self = selfRef.get();
  // The first side's hooks may have destroyed either collider before the second side's turn.
  if (self == nullptr || otherRef.get() == nullptr) return;
  // Hooks may add or remove components while they run: the delivery keeps the list it started with.
  SharedListeners snapshot;
  const ListenerList* receivers = nullptr;
  if (_state.Record(*self) != nullptr) {
    if (!_state.listeners.HasListeners(*self)) return;
    // Read only after HasListeners, which brings the list up to date. The shared pointer keeps the
    // list alive if a hook causes it to be replaced.
    snapshot = _state.Record(*self)->listeners;
    receivers = snapshot.get();
  } else {
    // It left the simulation in an earlier hook of this delivery; its objects still hear the exit.
    _receivers = _state.listeners.Listeners(*self->gameObject());
    // A body on the collider's own object is skipped, or its hooks would be told twice.
    if (auto* rb = self->GetComponentInParent<Rigidbody2D>();
        rb != nullptr && rb->gameObject() != self->gameObject()) {
      const auto& more = _state.listeners.Listeners(*rb->gameObject());
      _receivers.insert(_receivers.end(), more.begin(), more.end());
    }
    receivers = &_receivers;
  }
  bool built = false;
  for (const auto& [component, listener] : *receivers) {
    Component* c = component.get();
    // Must come before the listener is used: that raw pointer leads into the component, which an
    // earlier hook may have destroyed.
    if (c == nullptr || c->doomed()) continue;
    // Resolved again for each receiver, because the previous hook may have destroyed either
    // collider.
    self = selfRef.get();
    Collider2D* other = otherRef.get();
    if (self == nullptr || other == nullptr) break;
    switch (e.kind) {
      case Kind::TriggerEnter:
        listener->OnTriggerEnter2D(other);
        break;
      case Kind::TriggerStay:
        listener->OnTriggerStay2D(other);
        break;
      case Kind::TriggerExit:
        listener->OnTriggerExit2D(other);
        break;
      case Kind::CollisionEnter:
      case Kind::CollisionStay:
      case Kind::CollisionExit: {
        // Built once per side, when the first live receiver needs it, and shared by the rest. The
        // object is reused for later events, so a hook that wants to keep the data must copy it.
        if (!built) {
          built = true;
          Collision2D& col = _collision;
          col.collider = other;
          col.otherCollider = self;
          col.rigidbody = _state.RigidbodyOf(*other);
          col.otherRigidbody = _state.RigidbodyOf(*self);
          col.gameObject = other->gameObject();
          col.transform = other->transform();
          col.contacts.clear();
          // With a to the left of b the event's normal is (1, 0): a receives (-1, 0) and b
          // receives (1, 0).
          b2Vec2 normal = sideA ? -e.normal : e.normal;  // from the other collider to this one
          for (int k = 0; k < e.pointCount; ++k) {
            col.contacts.push_back({FromB2(e.points[static_cast<size_t>(k)]), FromB2(normal),
                                    e.separations[static_cast<size_t>(k)]});
          }
          // Each side gets the other's velocity minus its own. If a moves at 3 towards a resting
          // b, the event holds -3; a receives -3 and b receives 3.
          col.relativeVelocity = FromB2(sideA ? e.relativeVelocity : -e.relativeVelocity);
        }
        if (e.kind == Kind::CollisionEnter) {
          listener->OnCollisionEnter2D(_collision);
        } else if (e.kind == Kind::CollisionStay) {
          listener->OnCollisionStay2D(_collision);
        } else {
          listener->OnCollisionExit2D(_collision);
        }
        break;
      }
    }
  }
}

}  // namespace engine::detail
