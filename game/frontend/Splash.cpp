/*
 * Runs start-up as a coroutine that Start launches without waiting for its end.
 */
#include "game/frontend/Splash.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/LoadingScene.h"
#include "game/services/GameServiceManager.h"

namespace game {

ENGINE_REGISTER_TYPE(Splash)

void Splash::Start() { StartUp(); }

engine::Task<> Splash::StartUp() {
  engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
  // Either singleton may still be missing when this is polled, so both are tested for null.
  auto ready = [] {
    GameDataManager* data = GameDataManager::Instance();
    return data != nullptr && data->Initialized() && LoadingScene::Instance() != nullptr;
  };
  co_await engine::WaitUntil(ready);
  LoadingScene::Instance()->FirstLoad(FIRST_LOAD_SECONDS);
  // FirstLoad is not awaited, so this call follows at once.
  GameServiceManager::ShowAppOpenAdColdStart(FIRST_LOAD_SECONDS);
}

}  // namespace game
