#pragma once
// Scene changes of the normal flow. Every change loads the next scene in the background with its
// activation held, keeps the overlay up for the time the caller chose, then lets the scene activate
// and hides the overlay 100 ms later. Lives across scene loads (its object carries KeepAcrossScenes).
//
// This build has no menu scene yet: `menuScene` names the scene that stands for it.

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "game/foundation/Singleton.h"

namespace game {

class LoadingScene final : public Singleton<LoadingScene> {
 public:
  static constexpr float HIDE_DELAY = 0.1f;

  engine::Ref<engine::GameObject> firstLoad;  // overlay of the cold start
  engine::Ref<engine::GameObject> container;  // overlay of every later load
  std::string menuScene = "Menu";

  static void Reflect(engine::TypeBuilder<LoadingScene>& t);

  void FirstLoad(float overrideLoadDuration);
  void LoadMenuScene(float overrideLoadDuration);
  void LoadLevel(const std::string& levelName, float overrideLoadDuration);

 private:
  engine::Task<> FirstLoadFlow(float duration);
  engine::Task<> LoadFlow(std::string sceneName, float duration);
  // The scene to load for "Menu" when that scene is not authored.
  std::string MenuSceneName() const;
};

}  // namespace game
