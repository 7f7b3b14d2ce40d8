/*
 * Imitates remote configuration in stages: a successful fetch copies remoteValues to _fetched,
 * activation copies that to _active, and reads lay _active over _defaults. Fetched values
 * therefore stay invisible until FetchedActivateAsync runs. FetchAsync parks its callback in
 * _waiting, and CompleteFetch turns fetchOutcome into the status in _info and the flags given to
 * the callback.
 */
#include "engine/platform/DevRemoteConfigSdk.h"

#include "engine/core/Debug.h"

namespace engine {

void DevRemoteConfigSdk::SetDefaultsAsync(const std::map<std::string, std::string>& defaults) {
  _defaults = defaults;
  _defaultsSet = true;
  Debug::Log("DevRemoteConfigSdk: SetDefaultsAsync ({} values)", defaults.size());
}

void DevRemoteConfigSdk::FetchAsync(TimeSpan cacheExpiration, std::function<void(RemoteTaskResult)> done) {
  _fetchCount++;
  // The expiration is recorded for tests and does not cause a fetch to be skipped.
  _lastCacheExpiration = cacheExpiration;
  Debug::Log("DevRemoteConfigSdk: FetchAsync (cache expiration {} h)", cacheExpiration.TotalHours());
  _waiting = std::move(done);
  if (autoComplete) CompleteFetch();
}

bool DevRemoteConfigSdk::CompleteFetch() {
  if (!_waiting) return false;
  // Emptying the slot first lets the callback start another fetch without losing the new callback.
  auto done = std::move(_waiting);
  _waiting = nullptr;
  RemoteTaskResult result;
  switch (fetchOutcome) {
    case DevFetchOutcome::Success:
      // This is a snapshot: later edits to remoteValues need another fetch to be seen.
      _fetched = remoteValues;
      _info.lastFetchStatus = RemoteFetchStatus::Success;
      _info.fetchTime = Clock::Now();
      break;
    case DevFetchOutcome::Throttled:
      _info.lastFetchStatus = RemoteFetchStatus::Failure;
      _info.lastFetchFailureReason = RemoteFetchFailureReason::Throttled;
      // The throttle end is reported through Info(); later fetches are still decided by
      // fetchOutcome alone.
      _info.throttledEndTime = Clock::Now().AddHours(1);
      result.faulted = true;
      break;
    case DevFetchOutcome::Error:
      _info.lastFetchStatus = RemoteFetchStatus::Failure;
      _info.lastFetchFailureReason = RemoteFetchFailureReason::Error;
      result.faulted = true;
      break;
    case DevFetchOutcome::Pending:
      // The callback still runs, with neither flag set, so a caller must read Info() to tell this
      // from success.
      _info.lastFetchStatus = RemoteFetchStatus::Pending;
      break;
    case DevFetchOutcome::Canceled:
      // RemoteFetchStatus has no cancelled value, so the canceled flag in the result is what
      // separates this case from a fault.
      _info.lastFetchStatus = RemoteFetchStatus::Failure;
      _info.lastFetchFailureReason = RemoteFetchFailureReason::Invalid;
      result.canceled = true;
      break;
    case DevFetchOutcome::Faulted:
      _info.lastFetchStatus = RemoteFetchStatus::Failure;
      _info.lastFetchFailureReason = RemoteFetchFailureReason::Invalid;
      result.faulted = true;
      break;
  }
  Debug::Log("DevRemoteConfigSdk: fetch finished");
  // Runs after _info is updated, so the callback can read this fetch's outcome from Info().
  done(result);
  return true;
}

void DevRemoteConfigSdk::FetchedActivateAsync(std::function<void(RemoteTaskResult)> done) {
  Debug::Log("DevRemoteConfigSdk: FetchedActivateAsync");
  // Replaces the whole active set: a key absent from the last successful fetch falls back to its
  // default, and activating before such a fetch leaves just the defaults.
  _active = _fetched;
  if (done) done(RemoteTaskResult{});
}

std::map<std::string, std::string> DevRemoteConfigSdk::AllValues() const {
  std::map<std::string, std::string> all = _defaults;
  // Active values win: defaults a=1, b=2 with active b=3 give a=1, b=3.
  for (const auto& [key, value] : _active) all[key] = value;
  return all;
}

std::vector<std::string> DevRemoteConfigSdk::Keys() const {
  std::vector<std::string> keys;
  // Keys come out sorted and without duplicates, because they are read from the merged map.
  for (const auto& [key, value] : AllValues()) keys.push_back(key);
  return keys;
}

}  // namespace engine
