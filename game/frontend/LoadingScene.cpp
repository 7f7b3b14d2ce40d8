/*
 * Runs each scene change as a coroutine behind a single flag. A public load call claims `_loading`
 * through BeginLoad, starts a flow without waiting for it, and the flow clears the flag as its
 * last step. In LoadFlow a tween drives the bar, and its callbacks and the coroutine meet in one
 * shared LoadRecord: the update callback moves the runner, the completion callback sets `filled`,
 * and the coroutine waits for that before it lets the scene activate.
 */
#include "game/frontend/LoadingScene.h"

#include "engine/async/Wait.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"

namespace game {

ENGINE_REGISTER_TYPE(LoadingScene)

void LoadingScene::Reflect(engine::TypeBuilder<LoadingScene>& t) {
  t.Base<Singleton<LoadingScene>>()
      .Field("container", &LoadingScene::container)
      .Field("firstLoad", &LoadingScene::firstLoad)
      .Field("progressBar", &LoadingScene::progressBar)
      .Field("skel", &LoadingScene::skel)
      .Field("skinData", &LoadingScene::skinData);
}

void LoadingScene::Awake() {
  Singleton<LoadingScene>::Awake();
  // A duplicate that the singleton did not keep must not register itself as the scene changer.
  if (Instance() == this) Register();
}

void LoadingScene::OnDestroy() { Unregister(); }

// Check and claim happen together before a flow starts, so a true result obliges the caller to
// start one: only the end of a flow clears the flag.
bool LoadingScene::BeginLoad(const std::string& sceneName) {
  if (_loading) {
    engine::Debug::LogWarning("LoadingScene: a load is running; the load of \"{}\" is ignored", sceneName);
    return false;
  }
  _loading = true;
  return true;
}

void LoadingScene::FirstLoad(float overrideLoadDuration) {
  if (BeginLoad(MENU_SCENE)) FirstLoadFlow(overrideLoadDuration);
}

void LoadingScene::LoadMenuScene(float overrideLoadDuration) {
  if (BeginLoad(MENU_SCENE)) LoadFlow(MENU_SCENE, overrideLoadDuration);
}

void LoadingScene::LoadLevel(const std::string& levelName, float overrideLoadDuration) {
  if (BeginLoad(levelName)) LoadFlow(levelName, overrideLoadDuration);
}

// Gives 0 without a bar or rect; the runner then starts at x = 0 and stays there.
float LoadingScene::BarWidth() const {
  if (!progressBar) return 0;
  engine::RectTransform* rect = progressBar->rectTransform();
  return rect != nullptr ? rect->rect().width : 0;
}

void LoadingScene::Init() {
  GameDataManager* data = GameDataManager::Instance();
  if (!skinData && data != nullptr) skinData = data->SkinData();
  if (!skel) return;
  if (skinData && data != nullptr) {
    if (const SkinInfo* skin = skinData->GetSkinInfoByID(data->GetCurrentSkinId())) {
      skel->skeletonData = skin->skeletonDataAsset;
      skel->animationName = RUN_ANIMATION;
      skel->loop = true;
      // Comes after the three assignments, because the forced rebuild reads them.
      skel->Initialize(true);
    }
  }
  // An overlay activated this frame has not had its layout applied yet; the runner's height is authored.
  if (engine::RectTransform* rect = skel->rectTransform()) rect->SyncTransform();
  const engine::Vector3 local = skel->transform()->localPosition();
  // Half the width to the left of the origin: on a 600-wide bar the runner starts at -300, and a
  // full fill adds 600 to end at 300.
  skel->transform()->SetLocalPosition({-0.5f * BarWidth(), local.y, 0});
}

engine::Task<> LoadingScene::FirstLoadFlow(float duration) {
  if (firstLoad) firstLoad->SetActive(true);
  auto op = engine::World::Current().LoadSceneAsync(MENU_SCENE);
  op->allowSceneActivation = false;
  // The cold-start overlay stays for real time, whatever the time scale.
  co_await engine::Delay(duration, engine::DelayType::Realtime);
  op->allowSceneActivation = true;
  co_await engine::Delay(HIDE_DELAY);
  if (firstLoad) firstLoad->SetActive(false);
  _loading = false;
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Task<> LoadingScene::LoadFlow(std::string sceneName, float duration) {
  if (container) container->SetActive(true);
  Init();
  auto record = std::make_shared<LoadRecord>();
  record->op = engine::World::Current().LoadSceneAsync(sceneName);
  record->op->allowSceneActivation = false;
  if (skel) record->firstPos = skel->transform()->localPosition();
  record->length = BarWidth();

  if (progressBar) {
    progressBar->SetFillAmount(0);
    engine::Ref<engine::Image> bar = progressBar;
    engine::Ref<engine::SkeletonGraphic> runner = skel;
    // If the bar is gone, the getter reports the end value 1.
    engine::Tweens::To([bar] { return bar ? bar->fillAmount() : 1.0f; },
                       [bar](float fill) {
                         if (bar) bar->SetFillAmount(fill);
                       },
                       1.0f, duration)
        ->SetOwner(this)
        ->OnUpdate([bar, runner, record] {
          if (!bar) return;
          record->delta = bar->fillAmount() * record->length;
          if (runner) {
            runner->transform()->SetLocalPosition(
                {record->firstPos.x + record->delta, record->firstPos.y, 0});
          }
        })
        ->OnComplete([record] { record->filled = true; });
    // The raw pointer stays valid during the wait because the suspended coroutine still holds
    // `record`.
    LoadRecord* shared = record.get();
    auto filled = [shared] { return shared->filled; };
    co_await engine::WaitUntil(filled);
  } else {
    // Without a bar there is no tween to wait for, so a plain delay keeps the overlay up equally
    // long.
    co_await engine::Delay(duration);
  }
  record->op->allowSceneActivation = true;
  co_await engine::Delay(HIDE_DELAY);
  if (container) container->SetActive(false);
  _loading = false;
}

}  // namespace game
