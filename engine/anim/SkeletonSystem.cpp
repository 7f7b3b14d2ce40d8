/*
 * Keeps the list of skeleton components in order of registration and advances the active ones each
 * animate phase, dropping entries whose component is gone.
 */
#include "engine/anim/SkeletonSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonSystem::Register(Component& component, SkeletonHost& host) {
  // Registering again leaves the entry where it is, so re-enabling neither advances a component
  // twice nor changes its turn.
  if (std::none_of(_hosts.begin(), _hosts.end(),
                   [&](const Entry& h) { return h.component.get() == &component; })) {
    _hosts.push_back({Ref<Component>(&component), &host});
  }
}

void SkeletonSystem::OnComponentDestroyed(Component& component) {
  std::erase_if(_hosts, [&](const Entry& h) {
    return h.component.get() == &component || h.component.get() == nullptr;
  });
}

void SkeletonSystem::OnAnimate() {
  std::erase_if(_hosts, [](const Entry& h) { return h.component.get() == nullptr; });
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Callbacks may create or destroy skeletons: walk a snapshot.
  _hostsScratch = _hosts;
  for (const Entry& entry : _hostsScratch) {
    Component* c = entry.component.get();
    // Checked just before each call, since an earlier host's callback may have destroyed or
    // disabled this component, and the raw host pointer is usable only while the component lives.
    if (c == nullptr || c->doomed() || !c->isActiveAndEnabled()) continue;
    entry.host->AdvanceSkeleton(scaled, unscaled);
  }
}

}  // namespace engine
