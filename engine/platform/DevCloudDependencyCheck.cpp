/*
 * Runs a scripted dependency check: the request parks its callback in _waiting, and Complete()
 * passes it the current status, either inside the request or when a test calls it.
 */
#include "engine/platform/DevCloudDependencyCheck.h"

#include "engine/core/Debug.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached when the value matches no enumerator, for example after a cast from an integer.
  return "Unknown";
}

void DevCloudDependencyCheck::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  _checkCount++;
  Debug::Log("DevCloudDependencyCheck: CheckAndFixDependenciesAsync");
  // One slot holds the callback, so a second request made while one waits replaces it and the
  // first callback is not called.
  _waiting = std::move(done);
  if (autoComplete) Complete();
}

bool DevCloudDependencyCheck::Complete() {
  if (!_waiting) return false;
  // The slot is emptied before the callback runs, so a callback that starts another check can fill
  // it again. The explicit null is needed because a moved-from std::function has no specified
  // state.
  auto done = std::move(_waiting);
  _waiting = nullptr;
  Debug::Log("DevCloudDependencyCheck: finished with {}", DependencyStatusName(status));
  done(status);
  return true;
}

}  // namespace engine
