#pragma once
// A second path to app-open ads, kept beside AdManager on the services object. App-open ads
// actually go through AdManager; this component has no client and nothing calls it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "game/services/IOpenAdClient.h"

namespace game {

class AppOpenAdManager final : public engine::Component {
 public:
  // Set when the mediation SDK itself just paused the game; the next request is then skipped.
  bool isJustPauseByMediation = false;

  void Init();
  void ShowAdIfAvailable();

  static void Reflect(engine::TypeBuilder<AppOpenAdManager>& t);

 private:
  std::unique_ptr<IOpenAdClient> _openAdClient;
};

}  // namespace game
