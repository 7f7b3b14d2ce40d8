/*
 * The request that isJustPauseByMediation suppresses also clears it, so one pause costs one
 * request, even when there is no client.
 */
#include "game/services/AppOpenAdManager.h"

namespace game {

void AppOpenAdManager::Reflect(engine::TypeBuilder<AppOpenAdManager>& t) { t.Base<engine::Component>(); }

void AppOpenAdManager::Init() {}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (isJustPauseByMediation) {
    isJustPauseByMediation = false;
    return;
  }
  if (_openAdClient) _openAdClient->ShowAdIfAvailable();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::AppOpenAdManager)
