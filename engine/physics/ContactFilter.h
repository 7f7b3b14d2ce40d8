#pragma once
// Internal to engine/physics: which collider pairs may touch. Box2D asks it of every pair whose
// boxes meet: the layer matrix (from the project settings) and the pairs told to ignore each other.
// Changes refilter the shapes, so they apply from the next step.
//
// A trigger pair is also refused while nothing hears it: neither side has a hook whose trigger
// layers hold the other's layer (a fluid's object hears all), and it is not touching now. Such a
// pair moves nobody and reaches nobody, so Box2D is spared its contact. Each collider with a
// refused pair is watched: once the layers it hears widen (a listener added, a mask changed), its
// shapes are refiltered and its pairs begin in the next step with their enters (a sleeping body's
// once it wakes; a fluid added to the collider wakes what lies in it).

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"

#include "engine/physics/ContactTracker.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace engine::detail {

class PhysicsState;
struct ColliderRecord;

class ContactFilter final : public b2ContactFilter {
 public:
  explicit ContactFilter(PhysicsState& state);

  bool PairAllowed(const Collider2D& a, const Collider2D& b) const;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  void IgnorePair(const Collider2D& a, const Collider2D& b, bool ignore);
  bool IsPairIgnored(const Collider2D& a, const Collider2D& b) const;
  // The collider is gone: its ignores end with it.
  void Forget(const Collider2D& collider);

  // The layers whose trigger contacts the collider's hooks act on, asked of the hooks now.
  uint32_t HeardLayers(const Collider2D& collider);
  // A trigger pair refused only because nothing hears it (the layers and ignores allow it).
  bool IsUnheard(const Collider2D& a, const Collider2D& b);
  // Refilters the watched colliders that hear more layers than when their pairs were refused.
  // Runs before each step's search for new contacts.
  void RefreshWatched();
  // The collider's trigger flag changed: pairs refused as triggers may touch as solids now.
  void TriggerChanged(const Collider2D& collider);
  int watchedCount() const { return static_cast<int>(_watched.size()); }

 private:
  struct Watched {
    Ref<Collider2D> collider;
    uint32_t heard = 0;    // the layers it heard when a pair was last refused or checked
    bool listens = false;  // it had hooks then, whose layers may change in any step
  };
  // What the record's hooks act on now (HasListeners has brought its list up to date).
  static uint32_t AskHooks(const ColliderRecord& record);
  bool Heard(const Collider2D& a, const Collider2D& b);
  void Watch(const Collider2D& collider, uint32_t heard);
  void Refilter(const Collider2D& collider);

  PhysicsState& _state;
  std::array<uint32_t, 32> _layerMatrix{};
  std::unordered_set<PairKey, PairKeyHash> _ignored;
  std::vector<Watched> _watched;
  // The world's hierarchy and enable versions and the listener epoch at the last full check: while
  // they hold, no object got or lost a hook or a fluid, so only hooks' layers can have changed.
  uint64_t _seenHierarchy = 0;
  uint64_t _seenEnable = 0;
  uint64_t _seenEpoch = 0;
};

}  // namespace engine::detail
