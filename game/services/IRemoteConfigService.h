#pragma once

#include <string>

namespace game {

class RemoteConfigManager;

// One remote-configuration backend behind RemoteConfigManager. Getters for an absent key log an
// error and give the type's zero value.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual void Init(RemoteConfigManager& manager) = 0;
  virtual void OnFetchComplete() = 0;
  virtual int GetIntValue(const std::string& key) = 0;
  virtual bool GetBoolValue(const std::string& key) = 0;
  virtual std::string GetStringValue(const std::string& key) = 0;
  virtual float GetFloatValue(const std::string& key) = 0;
  virtual bool ContainKey(const std::string& key) = 0;
};

}  // namespace game
