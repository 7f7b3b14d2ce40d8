#pragma once
// Advances every active and enabled skeleton component once per frame, in the animate phase
// (after Update, before LateUpdate), on scaled frame time (or unscaled for components that ask),
// in the order they were first enabled. Animation callbacks run there.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

// Implemented by the skeleton components; the system calls it once per frame.
class SkeletonHost {
 public:
  virtual ~SkeletonHost() = default;
  virtual void AdvanceSkeleton(float scaledDelta, float unscaledDelta) = 0;
};

class SkeletonSystem final : public System {
 public:
  void OnAnimate() override;
  void OnComponentDestroyed(Component& component) override;

  void Register(Component& component);

 private:
  std::vector<Ref<Component>> _hosts;
  std::vector<Ref<Component>> _hostsScratch;  // the walked snapshot, its room reused
};

}  // namespace engine
