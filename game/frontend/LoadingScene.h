#pragma once
// Scene changes of the normal flow. Every change loads the next scene in the background with its
// activation held, keeps an overlay up for the time the caller chose, then lets the scene activate and
// hides the overlay 100 ms later. The cold start shows `firstLoad` for real time; menu and level loads
// show `container`, whose bar fills over the chosen time (scaled) with the player's current skin
// running along it. Lives across scene loads (its object carries KeepAcrossScenes) and is the level's
// SceneChanger while it exists.
//
// One load at a time: a request made while a load is running is logged and ignored, so a double tap
// on a navigation button loads one scene.

#include <memory>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Image.h"
#include "game/data/SkinData.h"
#include "game/foundation/Singleton.h"
#include "game/level/SceneChanger.h"

namespace game {

class LoadingScene final : public Singleton<LoadingScene>, public SceneChanger {
 public:
  static constexpr float HIDE_DELAY = 0.1f;
  static constexpr const char* MENU_SCENE = "Menu";
  static constexpr const char* RUN_ANIMATION = "run";

  engine::Ref<engine::GameObject> container;  // overlay of menu and level loads
  engine::Ref<engine::GameObject> firstLoad;  // overlay of the cold start
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::SkeletonGraphic> skel;  // runs along the bar; a child of it
  std::shared_ptr<game::SkinData> skinData;   // taken from the data manager on first use when unset

  void Awake() override;
  void OnDestroy() override;

  void FirstLoad(float overrideLoadDuration);
  void LoadMenuScene(float overrideLoadDuration) override;
  void LoadLevel(const std::string& levelName, float overrideLoadDuration) override;
  // Dresses the runner in the current skin and puts it at the bar's left end.
  void Init();

  bool isLoading() const { return _loading; }

  static void Reflect(engine::TypeBuilder<LoadingScene>& t);

 private:
  // What the callbacks of one load share.
  struct LoadRecord {
    std::shared_ptr<engine::AsyncOperation> op;
    engine::Vector3 firstPos;
    float length = 0;
    float delta = 0;
    bool filled = false;
  };

  bool BeginLoad(const std::string& sceneName);
  float BarWidth() const;
  engine::Task<> FirstLoadFlow(float duration);
  engine::Task<> LoadFlow(std::string sceneName, float duration);

  bool _loading = false;
};

}  // namespace game
