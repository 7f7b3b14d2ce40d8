#include "game/services/ServicesInstaller.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/GameNotificationsManager.h"
#include "engine/serialize/SceneLoader.h"
#include "game/services/AdManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/LogEventManager.h"
#include "game/services/MobileNotification.h"
#include "game/services/RatingHelper.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

namespace {
constexpr const char* SERVICES_TEMPLATE = "GameServices";
}  // namespace

engine::GameObject* InstallServices() {
  if (GameServiceManager* existing = GameServiceManager::Instance()) return existing->gameObject();
  if (engine::Assets::Exists(std::string("prefabs/") + SERVICES_TEMPLATE + ".json")) {
    engine::GameObject* go = engine::Instantiate(*engine::Assets::Get<engine::Prefab>(SERVICES_TEMPLATE));
    if (go != nullptr && go->GetComponent<GameServiceManager>() != nullptr) return go;
    engine::Debug::LogError("InstallServices: the {} template holds no GameServiceManager",
                            SERVICES_TEMPLATE);
  }
  // Built inactive so that every component and the tuning asset are in place before the
  // facade's creation step runs.
  engine::GameObject* go = engine::GameObject::Create(SERVICES_TEMPLATE);
  go->SetActive(false);
  go->AddComponent<AdManager>();
  go->AddComponent<LogEventManager>();
  go->AddComponent<RemoteConfigManager>();
  go->AddComponent<engine::GameNotificationsManager>();
  go->AddComponent<MobileNotification>();
  go->AddComponent<RatingHelper>();
  go->AddComponent<AppOpenAdManager>();
  GameServiceManager* services = go->AddComponent<GameServiceManager>();
  services->remoteConfigValue = engine::Assets::Get<RemoteConfigValue>("RemoteConfigValue");
  go->SetActive(true);
  return go;
}

}  // namespace game
