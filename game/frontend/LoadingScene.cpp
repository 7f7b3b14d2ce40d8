#include "game/frontend/LoadingScene.h"

#include "engine/async/Wait.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

ENGINE_REGISTER_TYPE(LoadingScene)

void LoadingScene::Reflect(engine::TypeBuilder<LoadingScene>& t) {
  t.Base<Singleton<LoadingScene>>()
      .Field("firstLoad", &LoadingScene::firstLoad)
      .Field("container", &LoadingScene::container)
      .Field("menuScene", &LoadingScene::menuScene);
}

std::string LoadingScene::MenuSceneName() const {
  if (engine::Assets::Exists("scenes/Menu.json")) return "Menu";
  return menuScene;
}

void LoadingScene::FirstLoad(float overrideLoadDuration) { FirstLoadFlow(overrideLoadDuration); }

void LoadingScene::LoadMenuScene(float overrideLoadDuration) {
  LoadFlow(MenuSceneName(), overrideLoadDuration);
}

void LoadingScene::LoadLevel(const std::string& levelName, float overrideLoadDuration) {
  LoadFlow(levelName, overrideLoadDuration);
}

engine::Task<> LoadingScene::FirstLoadFlow(float duration) {
  if (firstLoad) firstLoad->SetActive(true);
  auto op = engine::World::Current().LoadSceneAsync(MenuSceneName());
  op->allowSceneActivation = false;
  // The cold-start overlay stays for real time, whatever the time scale.
  co_await engine::Delay(duration, engine::DelayType::Realtime);
  op->allowSceneActivation = true;
  co_await engine::Delay(HIDE_DELAY);
  if (firstLoad) firstLoad->SetActive(false);
}

engine::Task<> LoadingScene::LoadFlow(std::string sceneName, float duration) {
  if (container) container->SetActive(true);
  auto op = engine::World::Current().LoadSceneAsync(sceneName);
  op->allowSceneActivation = false;
  co_await engine::Delay(duration);
  op->allowSceneActivation = true;
  co_await engine::Delay(HIDE_DELAY);
  if (container) container->SetActive(false);
}

}  // namespace game
