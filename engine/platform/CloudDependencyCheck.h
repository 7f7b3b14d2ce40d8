#pragma once
// The cloud-services dependency check that must finish before the cloud services are used. The
// completion comes on the main thread with the check's status.

#include <functional>

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther
};

class CloudDependencyCheck {
 public:
  virtual ~CloudDependencyCheck() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

const char* DependencyStatusName(DependencyStatus status);

}  // namespace engine
