#pragma once
// Internal to engine/physics: transforms and bodies kept in step. Before Box2D steps, moved
// transforms are read into their bodies and colliders whose pose under their body changed are
// queued for a rebuild; after it, moved bodies write their transforms (parents first), and
// kinematic bodies that ask for full contacts get the touches Box2D does not report.

#include <cstdint>
#include <vector>

namespace engine::detail {

class PhysicsState;

class TransformSync final {
 public:
  explicit TransformSync(PhysicsState& state) : _state(state) {}

  void ReadIn();
  void WriteOut();
  // After WriteOut: touches of kinematic bodies with full contacts.
  void KinematicPass();

 private:
  PhysicsState& _state;
  std::vector<uint32_t> _writes;
  std::vector<uint64_t> _ordered;    // depth and slot of each write, when parents must go first
  std::vector<uint32_t> _kinematic;  // enabled kinematic bodies seen by the last write-out
};

}  // namespace engine::detail
