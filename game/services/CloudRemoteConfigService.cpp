/*
 * Fetches remote values and hands them out as typed ones. Init starts the fetch, whose callback
 * leads to OnFetchFinished; a Success status there starts activation, and OnFetchComplete then
 * raises the manager's event. The typed getters take their text from Find and fall back to 0,
 * false or the empty text. They do not wait for the fetch, so a caller that needs fresh values has
 * to read them after fetchComplete.
 */
#include "game/services/CloudRemoteConfigService.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Platform.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ValueText.h"

namespace game {

namespace {
engine::RemoteConfigSdk& Sdk() { return engine::Platform::RemoteConfig(); }
}  // namespace

void CloudRemoteConfigService::Init(RemoteConfigManager& manager) {
  _remoteConfigManager = &manager;
  // The default set is empty, so the fallback for a missing key comes from the getters below.
  Sdk().SetDefaultsAsync({});
  engine::Ref<RemoteConfigManager> owner = &manager;
  Sdk().FetchAsync(engine::TimeSpan::FromHours(CACHE_EXPIRATION_HOURS),
                   [this, owner](engine::RemoteTaskResult task) {
                     // The service belongs to the manager: a live manager means a live service.
                     if (owner) OnFetchFinished(task);
                   });
}

void CloudRemoteConfigService::OnFetchFinished(const engine::RemoteTaskResult& task) {
  if (task.canceled) {
    engine::Debug::Log("Fetch canceled.");
  } else if (task.faulted) {
    engine::Debug::Log("Fetch encountered an error.");
  } else {
    engine::Debug::Log("Fetch completed successfully!");
  }
  // The task's flags choose only the log line above; whether to activate depends on the status
  // read here.
  engine::RemoteConfigInfo info = Sdk().Info();
  switch (info.lastFetchStatus) {
    case engine::RemoteFetchStatus::Success: {
      // Activation is a second asynchronous step, so the manager's life has to be checked again
      // when it ends.
      engine::Ref<RemoteConfigManager> owner = _remoteConfigManager;
      Sdk().FetchedActivateAsync([this, owner](engine::RemoteTaskResult) {
        if (!owner) return;
        engine::Debug::Log("Remote data loaded and ready (last fetch time {}).",
                           Sdk().Info().fetchTime.ToEnUsString());
        OnFetchComplete();
      });
      break;
    }
    case engine::RemoteFetchStatus::Failure:
      switch (info.lastFetchFailureReason) {
        case engine::RemoteFetchFailureReason::Throttled:
          engine::Debug::Log("Fetch throttled until " + info.throttledEndTime.ToEnUsString());
          break;
        case engine::RemoteFetchFailureReason::Error:
          engine::Debug::Log("Fetch failed for unknown reason");
          break;
        default:
          break;
      }
      break;
    case engine::RemoteFetchStatus::Pending:
      engine::Debug::Log("Latest Fetch call still pending.");
      break;
  }
}

void CloudRemoteConfigService::OnFetchComplete() {
  // Does nothing before Init, when no manager has been stored yet.
  if (RemoteConfigManager* manager = _remoteConfigManager) manager->fetchComplete.Invoke(*manager);
}

std::optional<std::string> CloudRemoteConfigService::Find(const std::string& key) const {
  auto all = Sdk().AllValues();
  auto it = all.find(key);
  if (it == all.end()) {
    engine::Debug::LogError("not found key " + key);
    return std::nullopt;
  }
  return it->second;
}

int CloudRemoteConfigService::GetIntValue(const std::string& key) {
  auto text = Find(key);
  if (!text) return 0;
  auto value = ParseInt64Text(*text);
  if (!value) {
    engine::Debug::LogWarning("CloudRemoteConfigService: {} is not an integer", key);
    return 0;
  }
  // Keeps the low 32 bits instead of clamping: a stored 4294967297 comes back as 1.
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(*value)));
}

bool CloudRemoteConfigService::GetBoolValue(const std::string& key) {
  auto text = Find(key);
  if (!text) return false;
  auto value = ParseBoolText(*text);
  if (!value) {
    engine::Debug::LogWarning("CloudRemoteConfigService: {} is not a boolean", key);
    return false;
  }
  return *value;
}

std::string CloudRemoteConfigService::GetStringValue(const std::string& key) {
  // A missing key and a stored empty text look the same here; ContainKey tells them apart.
  return Find(key).value_or("");
}

float CloudRemoteConfigService::GetFloatValue(const std::string& key) {
  auto text = Find(key);
  if (!text) return 0;
  auto value = ParseDoubleText(*text);
  if (!value) {
    engine::Debug::LogWarning("CloudRemoteConfigService: {} is not a number", key);
    return 0;
  }
  // Narrowing rounds to single precision: 16777217 becomes 16777216.
  return static_cast<float>(*value);
}

bool CloudRemoteConfigService::ContainKey(const std::string& key) {
  // Searches the key list instead of calling Find, so probing for an absent key logs no error.
  auto keys = Sdk().Keys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace game
