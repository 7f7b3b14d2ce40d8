/*
 * Decides which collider pairs Box2D may make contacts for. The layer matrix and the ignored pairs
 * must permit a pair, and one with a trigger also needs an effector or a hook that hears the
 * other's layer. Box2D may not ask again about a refused pair by itself, so colliders of unheard
 * pairs are put in `_watched` with the layers they heard. RefreshWatched compares those with the
 * present ones and refilters a collider that hears more.
 */
#include "engine/physics/ContactFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsState.h"

namespace engine::detail {

// Colliders with refused pairs that a busy level watches, so that a pair refused in play does not
// allocate.
constexpr size_t RESERVED_WATCHED = 64;

ContactFilter::ContactFilter(PhysicsState& state)
    : _state(state), _layerMatrix(Project::Settings().collides) {
  _watched.reserve(RESERVED_WATCHED);
}

bool ContactFilter::PairAllowed(const Collider2D& a, const Collider2D& b) const {
  const ColliderRecord* ra = _state.Record(a);
  const ColliderRecord* rb = _state.Record(b);
  // The layer copied into the record comes first, so a changed layer counts once the collider is
  // rebuilt.
  int la = ra != nullptr ? ra->layer : a.gameObject()->layer();
  int lb = rb != nullptr ? rb->layer : b.gameObject()->layer();
  if ((_layerMatrix[static_cast<size_t>(la)] & (1u << lb)) == 0) return false;
  return _ignored.empty() || _ignored.count(MakePairKey(a, b)) == 0;
}

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = PhysicsState::ColliderOf(a);
  const Collider2D* cb = PhysicsState::ColliderOf(b);
  // Pieces of one collider never collide with each other.
  if (ca == nullptr || cb == nullptr || ca == cb) return false;
  if (!PairAllowed(*ca, *cb)) return false;
  // Two solid shapes need no listener, because their contact also pushes them apart.
  return (!a->IsSensor() && !b->IsSensor()) || Heard(*ca, *cb);
}

namespace {
int LayerOf(const PhysicsState& state, const Collider2D& c) {
  const ColliderRecord* rec = state.Record(c);
  return rec != nullptr ? rec->layer : c.gameObject()->layer();
}
// The range test also protects the shift, which is undefined for negative counts or counts of 32
// and more.
bool Holds(uint32_t layers, int layer) { return layer >= 0 && layer < 32 && (layers & (1u << layer)) != 0; }
}  // namespace

uint32_t ContactFilter::HeardLayers(const Collider2D& collider) {
  // An effector hears all 32 layers, whatever hooks the object has.
  if (_state.effectors.OnObject(*collider.gameObject())) return ~0u;
  if (!_state.listeners.HasListeners(collider)) return 0;
  return AskHooks(*_state.Record(collider));
}

uint32_t ContactFilter::AskHooks(const ColliderRecord& record) {
  if (record.listeners == nullptr) return 0;
  uint32_t layers = 0;
  for (const auto& [component, listener] : *record.listeners) {
    const Component* c = component.get();
    // Gathered components can be gone or about to go, and their layers no longer count.
    if (c != nullptr && !c->doomed()) layers |= static_cast<uint32_t>(listener->TriggerLayers().value);
  }
  return layers;
}

bool ContactFilter::Heard(const Collider2D& a, const Collider2D& b) {
  const uint32_t heardA = HeardLayers(a);
  if (Holds(heardA, LayerOf(_state, b))) return true;
  const uint32_t heardB = HeardLayers(b);
  if (Holds(heardB, LayerOf(_state, a))) return true;
  if (_state.contacts.HasPair(a, b)) return true;  // a touch that holds is never cut
  // Both sides are watched, since a change on either could make the pair heard.
  Watch(a, heardA);
  Watch(b, heardB);
  return false;
}

// Unlike Heard, this watches nobody, so a query such as IsTouching leaves the watch list alone.
bool ContactFilter::IsUnheard(const Collider2D& a, const Collider2D& b) {
  if (&a == &b || (!a.isTrigger() && !b.isTrigger()) || !PairAllowed(a, b)) return false;
  return !Holds(HeardLayers(a), LayerOf(_state, b)) && !Holds(HeardLayers(b), LayerOf(_state, a));
}

void ContactFilter::Watch(const Collider2D& collider, uint32_t heard) {
  ColliderRecord* rec = _state.Record(collider);
  if (rec == nullptr) return;
  const bool listens = rec->listeners != nullptr;
  // The flag saves the search for a collider not yet listed. If the flag is set but no entry is
  // found, a new one is added.
  if (rec->watched) {
    for (Watched& w : _watched) {
      if (w.collider.get() == &collider) {
        w.heard = heard;
        w.listens = listens;
        return;
      }
    }
  }
  rec->watched = true;
  _watched.push_back({Ref<Collider2D>(const_cast<Collider2D*>(&collider)), heard, listens});
}

void ContactFilter::RefreshWatched() {
  if (_watched.empty()) return;
  const World& world = World::Current();
  // A full pass asks effectors and hooks afresh. Otherwise only colliders with gathered hooks are
  // asked, because the layers a hook returns can change without any of these versions moving.
  const bool full = world.hierarchyVersion() != _seenHierarchy || world.enableVersion() != _seenEnable ||
                    _state.listeners.epoch() != _seenEpoch;
  _seenHierarchy = world.hierarchyVersion();
  _seenEnable = world.enableVersion();
  _seenEpoch = _state.listeners.epoch();
  for (size_t i = 0; i < _watched.size();) {
    Watched& w = _watched[i];
    if (!full && !w.listens) {  // no hook came or went anywhere: it still hears nothing
      ++i;
      continue;
    }
    const Collider2D* c = w.collider.get();
    ColliderRecord* rec = c != nullptr ? _state.Record(*c) : nullptr;
    if (rec == nullptr) {
      // The last entry fills the gap and `i` stays put, so the moved entry is examined next.
      w = _watched.back();
      _watched.pop_back();
      continue;
    }
    const uint32_t heard = full ? HeardLayers(*c) : AskHooks(*rec);
    // Only gained layers matter: going from 0011 to 0110 leaves 0100 and refilters, while going
    // from 0110 to 0010 leaves 0 and does not.
    if ((heard & ~w.heard) != 0) {
      Refilter(*c);
      // A fluid acts on what lies in it, asleep or not; hooks hear a sleeper once it wakes.
      if (_state.effectors.OnObject(*c->gameObject())) _state.colliders.WakeOverlapping(*rec);
    }
    w.heard = heard;
    w.listens = rec->listeners != nullptr;
    ++i;
  }
}

void ContactFilter::TriggerChanged(const Collider2D& collider) {
  if (const ColliderRecord* rec = _state.Record(collider); rec != nullptr && rec->watched) Refilter(collider);
}

void ContactFilter::Refilter(const Collider2D& collider) {
  // The body is left as it is: a sleeping one begins its new pairs when it wakes.
  if (const ColliderRecord* rec = _state.Record(collider)) {
    for (b2Fixture* f : rec->fixtures) f->Refilter();
  }
}

bool ContactFilter::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (_layerMatrix[static_cast<size_t>(a)] & (1u << b)) != 0;
}

void ContactFilter::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogWarning("Physics2D: layer pair ({}, {}) is outside 0..31", a, b);
    return;
  }
  // Both rows are written because PairAllowed reads only the first collider's: for layers 2 and 5,
  // bit 5 of row 2 and bit 2 of row 5.
  auto set = [&](int x, int y) {
    if (collide) {
      _layerMatrix[static_cast<size_t>(x)] |= 1u << y;
    } else {
      _layerMatrix[static_cast<size_t>(x)] &= ~(1u << y);
    }
  };
  set(a, b);
  set(b, a);
  _state.colliders.RefilterAll();
}

void ContactFilter::IgnorePair(const Collider2D& a, const Collider2D& b, bool ignore) {
  PairKey key = MakePairKey(a, b);
  if (ignore) {
    _ignored.insert(key);
  } else {
    _ignored.erase(key);
  }
  // In contrast to Refilter, this wakes the bodies as well, so one asleep on a newly ignored
  // collider starts to fall.
  for (const Collider2D* c : {&a, &b}) {
    if (const ColliderRecord* rec = _state.Record(*c)) {
      for (b2Fixture* f : rec->fixtures) f->Refilter();
      if (b2Body* body = _state.Native(rec->owner); body != nullptr && body->GetType() != b2_staticBody) {
        body->SetAwake(true);
      }
    }
  }
}

bool ContactFilter::IsPairIgnored(const Collider2D& a, const Collider2D& b) const {
  return _ignored.count(MakePairKey(a, b)) > 0;
}

void ContactFilter::Forget(const Collider2D& collider) {
  // Comes before the early return so that watch entries go even when no pair is ignored; entries
  // whose collider has expired are dropped along the way.
  std::erase_if(_watched, [&](const Watched& w) { return w.collider.get() == &collider || !w.collider; });
  if (_ignored.empty()) return;
  // Ignored pairs hold instance ids, so every pair naming this collider is found by its id on
  // either side.
  const uint64_t id = collider.GetInstanceID();
  std::erase_if(_ignored, [id](const PairKey& k) { return k.a == id || k.b == id; });
}

}  // namespace engine::detail
