#include "engine/physics/ContactFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsState.h"

namespace engine::detail {

ContactFilter::ContactFilter(PhysicsState& state)
    : _state(state), _layerMatrix(Project::Settings().collides) {}

bool ContactFilter::PairAllowed(const Collider2D& a, const Collider2D& b) const {
  const ColliderRecord* ra = _state.Record(a);
  const ColliderRecord* rb = _state.Record(b);
  int la = ra != nullptr ? ra->layer : a.gameObject()->layer();
  int lb = rb != nullptr ? rb->layer : b.gameObject()->layer();
  if ((_layerMatrix[static_cast<size_t>(la)] & (1u << lb)) == 0) return false;
  return _ignored.empty() || _ignored.count(MakePairKey(a, b)) == 0;
}

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = PhysicsState::ColliderOf(a);
  const Collider2D* cb = PhysicsState::ColliderOf(b);
  if (ca == nullptr || cb == nullptr || ca == cb) return false;
  return PairAllowed(*ca, *cb);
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
  if (_ignored.empty()) return;
  const uint64_t id = collider.GetInstanceID();
  std::erase_if(_ignored, [id](const PairKey& k) { return k.a == id || k.b == id; });
}

}  // namespace engine::detail
