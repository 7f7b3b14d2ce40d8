#pragma once
// Development dependency check: logs the call and completes at once with `status` (Available by
// default), or waits for Complete() when autoComplete is false.

#include <functional>

#include "engine/platform/CloudDependencyCheck.h"

namespace engine {

class DevCloudDependencyCheck final : public CloudDependencyCheck {
 public:
  DependencyStatus status = DependencyStatus::Available;
  bool autoComplete = true;

  // Finishes the waiting check; false when none waits.
  bool Complete();
  int checkCount() const { return _checkCount; }

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;

 private:
  std::function<void(DependencyStatus)> _waiting;
  int _checkCount = 0;
};

}  // namespace engine
