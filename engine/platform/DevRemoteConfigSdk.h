#pragma once
// Development remote configuration: logs every call; a fetch succeeds at once with the values the
// test set (none by default). Tests can make the fetch fail, throttle, stay pending, be cancelled,
// or finish only when they call CompleteFetch().

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/RemoteConfigSdk.h"

namespace engine {

enum class DevFetchOutcome { Success, Throttled, Error, Pending, Canceled, Faulted };

class DevRemoteConfigSdk final : public RemoteConfigSdk {
 public:
  // The values the service holds remotely (text, as the service keeps them).
  std::map<std::string, std::string> remoteValues;
  DevFetchOutcome fetchOutcome = DevFetchOutcome::Success;
  // When false, a fetch waits for CompleteFetch().
  bool autoComplete = true;

  // Finishes the waiting fetch; false when none waits.
  bool CompleteFetch();
  int fetchCount() const { return _fetchCount; }
  TimeSpan lastCacheExpiration() const { return _lastCacheExpiration; }
  bool defaultsSet() const { return _defaultsSet; }

  void SetDefaultsAsync(const std::map<std::string, std::string>& defaults) override;
  void FetchAsync(TimeSpan cacheExpiration, std::function<void(RemoteTaskResult)> done) override;
  RemoteConfigInfo Info() const override { return _info; }
  void FetchedActivateAsync(std::function<void(RemoteTaskResult)> done) override;
  std::map<std::string, std::string> AllValues() const override;
  std::vector<std::string> Keys() const override;

 private:
  std::map<std::string, std::string> _defaults;
  std::map<std::string, std::string> _fetched;
  std::map<std::string, std::string> _active;
  std::function<void(RemoteTaskResult)> _waiting;
  RemoteConfigInfo _info;
  TimeSpan _lastCacheExpiration;
  int _fetchCount = 0;
  bool _defaultsSet = false;
};

}  // namespace engine
