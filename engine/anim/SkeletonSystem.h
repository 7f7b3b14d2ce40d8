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

  // `host` is `component` seen as the skeleton it drives; kept with it so the frame needs no
  // type lookup.
  void Register(Component& component, SkeletonHost& host);

 private:
  struct Entry {
    Ref<Component> component;
    SkeletonHost* host = nullptr;
  };
  std::vector<Entry> _hosts;
  std::vector<Entry> _hostsScratch;  // the walked snapshot, its room reused
};

}  // namespace engine
