#pragma once
// The remote-configuration service: in-app defaults, a fetch with a cache expiration, activation of
// the fetched values and read access to the active values, all as text. Completions are delivered
// on the main thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {

enum class RemoteFetchStatus { Success, Failure, Pending };
enum class RemoteFetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
  RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Pending;
  RemoteFetchFailureReason lastFetchFailureReason = RemoteFetchFailureReason::Invalid;
  DateTime fetchTime;
  DateTime throttledEndTime;
};

// How an asynchronous request ended (neither flag: it ran to completion).
struct RemoteTaskResult {
  bool canceled = false;
  bool faulted = false;
};

class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual void SetDefaultsAsync(const std::map<std::string, std::string>& defaults) = 0;
  // Values fetched less than cacheExpiration ago may be served from the service's cache.
  virtual void FetchAsync(TimeSpan cacheExpiration, std::function<void(RemoteTaskResult)> done) = 0;
  virtual RemoteConfigInfo Info() const = 0;
  // Makes the last fetched values the active ones.
  virtual void FetchedActivateAsync(std::function<void(RemoteTaskResult)> done) = 0;
  // Every active value (defaults included) by key, as text.
  virtual std::map<std::string, std::string> AllValues() const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace engine
