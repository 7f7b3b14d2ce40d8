#pragma once
// Remote configuration on the services object: starts the fetch (Init) and raises fetchComplete
// once fetched values are active. Before Init no key is present.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"
#include "game/services/IRemoteConfigService.h"

namespace game {

class RemoteConfigManager final : public engine::Component {
 public:
  // Raised after a successful fetch and activation.
  engine::Action<RemoteConfigManager&> fetchComplete;

  // Starts the platform remote-configuration fetch. A second call does nothing.
  void Init();
  // Uses the given service in place of the platform one (development runs, tests).
  void InitWith(std::unique_ptr<IRemoteConfigService> service);

  bool ContainKey(const std::string& key);
  std::string GetStringValue(const std::string& key);
  int GetIntValue(const std::string& key);
  bool GetBoolValue(const std::string& key);
  float GetFloatValue(const std::string& key);
  void OnFetchComplete();

  static void Reflect(engine::TypeBuilder<RemoteConfigManager>& t);

 private:
  std::unique_ptr<IRemoteConfigService> _iRemoteConfigService;
};

}  // namespace game
