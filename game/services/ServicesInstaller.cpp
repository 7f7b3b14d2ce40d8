/*
 * Returns the registered services object or, when there is none, instantiates the template and
 * checks that it carries the manager.
 */
#include "game/services/ServicesInstaller.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/SceneLoader.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {
constexpr const char* SERVICES_TEMPLATE = "GameServices";
}  // namespace

engine::GameObject* InstallServices() {
  if (GameServiceManager* existing = GameServiceManager::Instance()) return existing->gameObject();
  // The template is the one composition of the services object.
  auto prefab = engine::Assets::Get<engine::Prefab>(SERVICES_TEMPLATE);
  engine::GameObject* go = engine::Instantiate(prefab);
  if (go != nullptr && go->GetComponent<GameServiceManager>() != nullptr) return go;
  engine::Debug::LogError(
      "InstallServices: the {} template holds no GameServiceManager; the game runs without "
      "its services",
      SERVICES_TEMPLATE);
  // An object without the manager would not be found through GameServiceManager::Instance(), so it
  // is destroyed instead of being left in the world.
  if (go != nullptr) engine::Destroy(go);
  return nullptr;
}

}  // namespace game
