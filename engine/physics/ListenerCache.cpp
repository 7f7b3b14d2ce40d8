/*
 * Works out which ContactListener components hear a collider and keeps the answer in the
 * collider's record. When the quick check in HasListeners fails, Refresh compares the epoch and
 * component counts, and Gather lists the hooks again if one of them differs. The collider's own
 * object comes first in the list, then its body's object. WantsStay reads the bits and list left
 * by Gather, so the record must be brought up to date before it is called.
 */
#include "engine/physics/ListenerCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {
namespace {

constexpr size_t STAY_BITS = 32;  // ColliderRecord::stayHooks

// Whether the listener's class overrides a stay hook: pairs whose listeners do not are spared
// building a stay event with its contact points every step. GCC can name the function a virtual
// call would reach; elsewhere every listener counts as asking.
bool ListenerHasStayHook(ContactListener& listener) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
  // A plain base object, whose hooks are the ones a class without overrides would reach.
  static ContactListener probe;
  using TriggerFn = void (*)(ContactListener*, Collider2D*);
  using CollisionFn = void (*)(ContactListener*, const Collision2D&);
  return reinterpret_cast<TriggerFn>(listener.*(&ContactListener::OnTriggerStay2D)) !=
             reinterpret_cast<TriggerFn>(probe.*(&ContactListener::OnTriggerStay2D)) ||
         reinterpret_cast<CollisionFn>(listener.*(&ContactListener::OnCollisionStay2D)) !=
             reinterpret_cast<CollisionFn>(probe.*(&ContactListener::OnCollisionStay2D));
#pragma GCC diagnostic pop
#else
  (void)listener;
  return true;
#endif
}

}  // namespace

const ListenerList& ListenerCache::Listeners(GameObject& object) {
  Entry& entry = _cache[object.GetInstanceID()];
  // Only the count is compared. Exchanging one component for another leaves it equal, so the entry
  // has to be dropped through Forget.
  if (entry.components != object.components().size()) {
    entry.components = object.components().size();
    entry.listeners.clear();
    for (const auto& c : object.components()) {
      if (auto* l = dynamic_cast<ContactListener*>(c.get())) entry.listeners.emplace_back(c.get(), l);
    }
  }
  return entry.listeners;
}

bool ListenerCache::Refresh(const Collider2D& collider, ColliderRecord& rec, const World& world) {
  // Stamped even if the list proves unchanged, so that the next HasListeners call can take its
  // quick path.
  rec.listenerWorld = &world;
  rec.listenerHierarchy = world.hierarchyVersion();
  GameObject* own = collider.gameObject();
  const BodySlot* slot = _state.Slot(rec.owner);
  // Null when the collider sits on the body's own object; its hooks would otherwise be listed
  // twice.
  GameObject* bodyObject =
      slot != nullptr && slot->rigidbody != nullptr && slot->object != own ? slot->object : nullptr;
  size_t ownCount = own->components().size();
  size_t bodyCount = bodyObject != nullptr ? bodyObject->components().size() : 0;
  if (rec.listenerEpoch == _epoch && rec.ownComponents == ownCount && rec.bodyComponents == bodyCount) {
    return rec.hasListeners;
  }
  return Gather(rec, *own, bodyObject, ownCount, bodyCount);
}

bool ListenerCache::Gather(ColliderRecord& rec, GameObject& own, GameObject* bodyObject, size_t ownCount,
                           size_t bodyCount) {
  rec.listenerEpoch = _epoch;
  rec.ownComponents = ownCount;
  rec.bodyComponents = bodyCount;
  // A copy, since the body's hooks are appended below and the cached list must stay that of one
  // object.
  _gathered = Listeners(own);
  if (bodyObject != nullptr) {
    const auto& more = Listeners(*bodyObject);
    _gathered.insert(_gathered.end(), more.begin(), more.end());
  }
  // Checks come in waves (any destroyed component starts one): a list that did not change keeps
  // its snapshot instead of allocating a new one.
  auto same = [](const ListenerList& a, const ListenerList& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
             return x.first.get() == y.first.get() && x.second == y.second;
           });
  };
  if (_gathered.empty()) {
    rec.listeners.reset();
  } else if (rec.listeners == nullptr || !same(*rec.listeners, _gathered)) {
    // A changed list becomes a new object, so whoever still shares the old snapshot sees it
    // unaltered.
    rec.listeners = std::make_shared<const ListenerList>(_gathered);
  }
  rec.hasListeners = !_gathered.empty();
  rec.stayHooks = 0;
  for (size_t i = 0; i < _gathered.size(); ++i) {
    // Listener 2 sets bit value 4; listeners 31 and 40 both set the top bit. A shared bit may ask
    // a listener without a stay hook, but never misses one that has it.
    if (ListenerHasStayHook(*_gathered[i].second)) rec.stayHooks |= 1u << std::min<size_t>(i, STAY_BITS - 1);
  }
  return rec.hasListeners;
}

bool ListenerCache::WantsStay(const ColliderRecord& record) {
  if (record.stayHooks == 0 || record.listeners == nullptr) return false;
  const ListenerList& list = *record.listeners;
  for (size_t i = 0; i < list.size(); ++i) {
    if ((record.stayHooks & (1u << std::min<size_t>(i, STAY_BITS - 1))) == 0) continue;
    const Component* component = list[i].first.get();
    // The component is checked first because the hook pointer beside it is raw and says nothing
    // about whether its object still exists.
    if (component != nullptr && !component->doomed() && list[i].second->HearsStay()) return true;
  }
  return false;
}

// The next Listeners call starts from an empty entry and scans the object again.
void ListenerCache::Forget(const GameObject& object) { _cache.erase(object.GetInstanceID()); }

}  // namespace engine::detail
