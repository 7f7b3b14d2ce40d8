#pragma once
// Starts the game from the first scene once the player data is loaded: raises the frame rate, waits
// for the data manager and the loading overlay, then loads the menu behind the overlay and offers
// the cold-start app-open ad.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Splash final : public engine::Component {
 public:
  static constexpr int TARGET_FRAME_RATE = 240;
  static constexpr float FIRST_LOAD_SECONDS = 4;

  static void Reflect(engine::TypeBuilder<Splash>& t) { t.Base<engine::Component>(); }

  void Start() override;

 private:
  engine::Task<> StartUp();
};

}  // namespace game
