/*
 * Runs routines on the same AsyncSystem as StartCoroutine, but under the Scheduler domain, which
 * lets them be killed and paused as a group.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/AsyncSystem.h"

namespace engine {

Scheduler::Handle Scheduler::Run(Component* owner, Routine routine) {
  return AsyncSystem::Get().Start(owner, std::move(routine), detail::CoDomain::Scheduler);
}

// The handle carries no domain, so nothing here tells a scheduler routine from one begun with
// StartCoroutine.
void Scheduler::Kill(Handle handle) { AsyncSystem::Get().Stop(handle); }

void Scheduler::KillAll() { AsyncSystem::Get().StopDomain(detail::CoDomain::Scheduler); }

void Scheduler::KillAll(const Component* owner) {
  AsyncSystem::Get().StopAll(owner, detail::CoDomain::Scheduler);
}

void Scheduler::PauseAll() { AsyncSystem::Get().SetDomainPaused(detail::CoDomain::Scheduler, true); }

void Scheduler::ResumeAll() { AsyncSystem::Get().SetDomainPaused(detail::CoDomain::Scheduler, false); }

bool Scheduler::IsRunning(Handle handle) { return AsyncSystem::Get().IsRunning(handle); }

}  // namespace engine
