#pragma once
// Remote configuration over the platform's remote-configuration service: one fetch per launch
// (values younger than 12 hours may come from the service's cache), activated on success, after
// which the manager's fetchComplete is raised. A failed fetch is only logged; there is no retry.

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/platform/RemoteConfigSdk.h"
#include "game/services/IRemoteConfigService.h"

namespace game {

class CloudRemoteConfigService final : public IRemoteConfigService {
 public:
  static constexpr double CACHE_EXPIRATION_HOURS = 12;

  void Init(RemoteConfigManager& manager) override;
  void OnFetchComplete() override;
  int GetIntValue(const std::string& key) override;
  bool GetBoolValue(const std::string& key) override;
  std::string GetStringValue(const std::string& key) override;
  float GetFloatValue(const std::string& key) override;
  bool ContainKey(const std::string& key) override;

 private:
  void OnFetchFinished(const engine::RemoteTaskResult& task);
  // The value's text, or nothing (and the "not found key" error) when the key is absent.
  std::optional<std::string> Find(const std::string& key) const;

  engine::Ref<RemoteConfigManager> _remoteConfigManager;
};

}  // namespace game
