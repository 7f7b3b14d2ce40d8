/*
 * Puts one service behind typed getters and relays its finished fetch as an event. The service is
 * set once, by Init or InitWith, and is handed this manager as it starts. Until then the getters
 * answer false, zero or an empty string.
 */
#include "game/services/RemoteConfigManager.h"

#include "game/services/CloudRemoteConfigService.h"

namespace game {

void RemoteConfigManager::Reflect(engine::TypeBuilder<RemoteConfigManager>& t) {
  t.Base<engine::Component>();
}

void RemoteConfigManager::Init() {
  if (_iRemoteConfigService) return;
  InitWith(std::make_unique<CloudRemoteConfigService>());
}

// The first service wins and a null one is ignored, so a replacement has to come before Init is
// called.
void RemoteConfigManager::InitWith(std::unique_ptr<IRemoteConfigService> service) {
  if (_iRemoteConfigService || !service) return;
  _iRemoteConfigService = std::move(service);
  // The member is set first, so the getters already reach the service if it calls back during its
  // own Init.
  _iRemoteConfigService->Init(*this);
}

bool RemoteConfigManager::ContainKey(const std::string& key) {
  return _iRemoteConfigService && _iRemoteConfigService->ContainKey(key);
}

std::string RemoteConfigManager::GetStringValue(const std::string& key) {
  return _iRemoteConfigService ? _iRemoteConfigService->GetStringValue(key) : std::string();
}

int RemoteConfigManager::GetIntValue(const std::string& key) {
  return _iRemoteConfigService ? _iRemoteConfigService->GetIntValue(key) : 0;
}

bool RemoteConfigManager::GetBoolValue(const std::string& key) {
  return _iRemoteConfigService && _iRemoteConfigService->GetBoolValue(key);
}

float RemoteConfigManager::GetFloatValue(const std::string& key) {
  return _iRemoteConfigService ? _iRemoteConfigService->GetFloatValue(key) : 0.0f;
}

void RemoteConfigManager::OnFetchComplete() { fetchComplete.Invoke(*this); }

}  // namespace game

ENGINE_REGISTER_TYPE(game::RemoteConfigManager)
