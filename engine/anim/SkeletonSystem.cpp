#include "engine/anim/SkeletonSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonSystem::Register(Component& component) {
  if (std::none_of(_hosts.begin(), _hosts.end(),
                   [&](const Ref<Component>& h) { return h.get() == &component; })) {
    _hosts.emplace_back(&component);
  }
}

void SkeletonSystem::OnComponentDestroyed(Component& component) {
  std::erase_if(_hosts, [&](const Ref<Component>& h) { return h.get() == &component || h.get() == nullptr; });
}

void SkeletonSystem::OnAnimate() {
  std::erase_if(_hosts, [](const Ref<Component>& h) { return h.get() == nullptr; });
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Callbacks may create or destroy skeletons: walk a snapshot.
  _hostsScratch = _hosts;
  for (const Ref<Component>& ref : _hostsScratch) {
    Component* c = ref.get();
    if (c == nullptr || c->doomed() || !c->isActiveAndEnabled()) continue;
    if (auto* host = dynamic_cast<SkeletonHost*>(c)) host->AdvanceSkeleton(scaled, unscaled);
  }
}

}  // namespace engine
