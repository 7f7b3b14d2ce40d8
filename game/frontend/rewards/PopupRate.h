#pragma once
// The request to rate the game: the rate button opens the game's page in the platform store.

#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupRate final : public BasePopup {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> rateButton;

  void Awake() override;
  // Opens the popup on the scene's popup stack; nothing in the code calls it, scene data binds it.
  void Open();
  void OnCloseButtonClick();
  void OnRateButtonClick();

  static void Reflect(engine::TypeBuilder<PopupRate>& t);
};

}  // namespace game
