/*
 * Forwards the requests of the meta-game screens to the menu. The first three calls try a
 * replaceable route, then the PopupMenuController instance, and end in a logged warning when
 * neither exists. The skin update follows the same order but goes to Menu and stays silent when
 * there is none. The routes are one shared set for the whole program, so a replacement affects
 * every caller until it is reset.
 */
#include "game/frontend/rewards/MenuPopupLink.h"

#include "engine/core/Debug.h"
#include "game/frontend/Menu.h"
#include "game/frontend/PopupMenuController.h"

namespace game {

namespace {
// A function-local static is built on first use, so a call made during static initialisation
// elsewhere still finds a valid, empty set.
MenuPopupLink::Routes& Overrides() {
  static MenuPopupLink::Routes routes;
  return routes;
}
}  // namespace

// Replaces the whole set, not single entries: a member left empty in the new routes falls back to
// the menu, even if the previous set had filled it.
void MenuPopupLink::SetRoutes(Routes routes) { Overrides() = std::move(routes); }
void MenuPopupLink::ResetRoutes() { Overrides() = Routes{}; }

void MenuPopupLink::ReceiveItem(const std::vector<RewardData>& rewards) {
  if (Overrides().receiveItem) {
    Overrides().receiveItem(rewards);
    return;
  }
  if (PopupMenuController* popups = PopupMenuController::Instance()) {
    popups->ReceiveItem(rewards);
    return;
  }
  engine::Debug::LogWarning("MenuPopupLink: no menu popups; {} rewards not shown", rewards.size());
}

void MenuPopupLink::ShowNotEnough(Currency currency) {
  if (Overrides().showNotEnough) {
    Overrides().showNotEnough(currency);
    return;
  }
  if (PopupMenuController* popups = PopupMenuController::Instance()) {
    popups->ShowNotEnough(currency);
    return;
  }
  engine::Debug::LogWarning("MenuPopupLink: no menu popups; not-enough for {} not shown",
                            engine::EnumName(currency));
}

// The callback is moved in exactly one branch, each of which returns at once. On the warning path
// it is dropped without being called, so a caller must not count on it running.
void MenuPopupLink::ShowUnlockCharacter(const SkinInfo& skin, Callback complete) {
  if (Overrides().showUnlockCharacter) {
    Overrides().showUnlockCharacter(skin, std::move(complete));
    return;
  }
  if (PopupMenuController* popups = PopupMenuController::Instance()) {
    popups->ShowPopupUnlockCharacter(skin, std::move(complete));
    return;
  }
  engine::Debug::LogWarning("MenuPopupLink: no menu popups; unlock of skin {} not shown", skin.id);
}

void MenuPopupLink::UpdateMenuSkin() {
  if (Overrides().updateMenuSkin) {
    Overrides().updateMenuSkin();
    return;
  }
  if (Menu* menu = Menu::Instance()) menu->UpdateSkin();
}

}  // namespace game
