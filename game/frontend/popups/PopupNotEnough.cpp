/*
 * Adapts one popup to the missing currency and to where it was opened, then lets a single button
 * end it. Init stores the kind and shows either the ad button or the shop button; the handlers
 * later read that kind for the ad location, the reward and the shop tab. Shop and close claim the
 * opening at the tap through TakeAction, the ad only when its reward arrives.
 */
#include "game/frontend/popups/PopupNotEnough.h"

#include "engine/core/World.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/PopupMenuController.h"
#include "game/services/GameServiceManager.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupNotEnough)

void PopupNotEnough::Reflect(engine::TypeBuilder<PopupNotEnough>& t) {
  t.Base<BasePopup>()
      .Field("notEnoughCoin", &PopupNotEnough::notEnoughCoin)
      .Field("notEnoughGem", &PopupNotEnough::notEnoughGem)
      .Field("notEnoughLife", &PopupNotEnough::notEnoughLife)
      .Field("watchAdButton", &PopupNotEnough::watchAdButton)
      .Field("shopButton", &PopupNotEnough::shopButton)
      .Field("closeButton", &PopupNotEnough::closeButton)
      .Field("ingameDescription", &PopupNotEnough::ingameDescription);
}

void PopupNotEnough::Awake() {
  if (watchAdButton) watchAdButton->onClick.AddListener([this] { OnWatchAdClick(); });
  if (shopButton) shopButton->onClick.AddListener([this] { OnShopClick(); });
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseClick(); });
}

void PopupNotEnough::Init(Currency currencyType, bool Ingame, Callback callback) {
  closeCallback = std::move(callback);
  type = currencyType;
  _acted = false;
  if (watchAdButton) watchAdButton->gameObject()->SetActive(Ingame);
  if (shopButton) shopButton->gameObject()->SetActive(!Ingame);
  if (Ingame && ingameDescription) {
    ingameDescription->SetText(GAIN_PREFIX +
                               std::to_string(GameServiceManager::RemoteConfigValue().buyCoinRewardIngame));
  }
  auto show = [](const engine::Ref<engine::GameObject>& panel, bool visible) {
    if (panel) panel->SetActive(visible);
  };
  if (type == Currency::Life || type == Currency::Coin || type == Currency::Gem) {
    show(notEnoughLife, type == Currency::Life);
    show(notEnoughCoin, type == Currency::Coin);
    show(notEnoughGem, type == Currency::Gem);
  }
}

// Succeeds once per opening, as Init clears the flag. A call made while the popup is not open is
// refused without using up that one success.
bool PopupNotEnough::TakeAction() {
  if (_acted || !isOpen()) return false;
  _acted = true;
  return true;
}

void PopupNotEnough::OnWatchAdClick() {
  // The opening is not claimed here, so after an unearned ad the player can ask for another or
  // choose a different button.
  if (!isOpen()) return;
  const std::string& scene = engine::World::Current().activeSceneName();
  // The length test guards substr, which throws when the start lies beyond the end: a
  // one-character scene name gives an empty level instead.
  const std::string level = scene.size() > LEVEL_TEXT_START ? scene.substr(LEVEL_TEXT_START) : std::string();
  engine::Ref<PopupNotEnough> self = this;
  GameServiceManager::ShowRewardedAdInGame(AD_LOCATION_PREFIX + engine::EnumName(type), level, [self] {
    if (!self || !self->TakeAction()) return;
    if (GameDataManager* data = GameDataManager::Instance()) {
      const auto& remote = GameServiceManager::RemoteConfigValue();
      // The kind stored by Init selects the payment: an ad watched for gems adds
      // buyGemRewardIngame and leaves the coins alone.
      if (self->type == Currency::Coin) data->UpdateCurrency(Currency::Coin, remote.buyCoinRewardIngame);
      if (self->type == Currency::Gem) data->UpdateCurrency(Currency::Gem, remote.buyGemRewardIngame);
    }
    self->Close();
  });
}

void PopupNotEnough::OnShopClick() {
  if (!TakeAction()) return;
  Close();
  if (PopupMenuController* menu = PopupMenuController::Instance()) menu->ShowShop(type);
}

void PopupNotEnough::OnCloseClick() {
  if (!TakeAction()) return;
  // Of the three buttons, only close runs the callback given to Init.
  if (closeCallback) closeCallback();
  Close();
}

}  // namespace game
