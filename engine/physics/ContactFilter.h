#pragma once
// Internal to engine/physics: which collider pairs may touch. Box2D asks it of every pair whose
// boxes meet: the layer matrix (from the project settings) and the pairs told to ignore each other.
// Changes refilter the shapes, so they apply from the next step.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <unordered_set>

#include "engine/physics/ContactTracker.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace engine::detail {

class PhysicsState;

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

 private:
  PhysicsState& _state;
  std::array<uint32_t, 32> _layerMatrix{};
  std::unordered_set<PairKey, PairKeyHash> _ignored;
};

}  // namespace engine::detail
