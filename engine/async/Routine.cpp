/*
 * Forwards the free routine functions to the current world's AsyncSystem.
 */
#include "engine/async/Routine.h"

#include "engine/async/AsyncSystem.h"

namespace engine {

// Goes through the parent's hub, not Get(), so the system driving the parent also runs the child.
bool Routine::StartChild(detail::CoFrame& parent, detail::CoFrame& child) {
  return parent.hub->StartChild(parent, child);
}

RoutineHandle StartCoroutine(Component* owner, Routine routine) {
  return AsyncSystem::Get().Start(owner, std::move(routine), detail::CoDomain::Routine);
}

void StopCoroutine(RoutineHandle handle) { AsyncSystem::Get().Stop(handle); }

void StopAllCoroutines(const Component* owner) {
  // The domain leaves the owner's scheduler routines running.
  AsyncSystem::Get().StopAll(owner, detail::CoDomain::Routine);
}

bool IsCoroutineRunning(RoutineHandle handle) { return AsyncSystem::Get().IsRunning(handle); }

}  // namespace engine
