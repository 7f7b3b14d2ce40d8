#pragma once
// A time-limited offer on its own: one shop entry with the time left shown in days and hours. Its
// set-up is done on the first opening; the entry's countdown starts again on every opening.

#include <string>

#include "engine/core/Clock.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/shop/ShopItem.h"

namespace game {

class PopupSpecialOffer final : public BasePopup {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<ShopItem> shopItem;
  engine::Ref<engine::Text> timeLeft;
  bool IsInitialized = false;

  void Init();

  // "2d 05h" above one day, else "20h" (the hours component only).
  static std::string TimeLeftText(engine::TimeSpan remaining);

  static void Reflect(engine::TypeBuilder<PopupSpecialOffer>& t);
};

}  // namespace game
