#pragma once
// The scene's stack of shown popups, handing out canvas sorting orders: 10 x depth for an open popup,
// one less for the popup being closed, so a popup opened during that close draws above it. The stack
// is last in, first out: a close always releases the top entry, whichever popup is closing. Also shows
// the scene's message toast. The newest instance wins: an older one's whole object is destroyed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/Toast.h"

namespace game {

class BasePopup;

class PopupController : public engine::Component {
 public:
  static constexpr int ORDER_STEP = 10;

  engine::Ref<Toast> toast;

  static PopupController* Instance();

  void Awake() override;

  // Pushes the popup and returns 10 x the new depth.
  int CalculatingSortingOrder(BasePopup* basePopup);
  // Gives the top popup 10 x depth - 1 and pops it; nothing on an empty stack.
  void ReleaseStack();
  // Closes the top popup, or removes the top entry when its popup is no longer open (gone, or shown
  // twice and closed); bound in scene data to a click outside the popups.
  void OutSideClick();
  // Called when an open animation ends; locks nothing.
  void LockScene(bool active);
  void ShowToast(const std::string& description);

  int stackCount() const { return static_cast<int>(_stackPopup.size()); }
  BasePopup* top() const { return _stackPopup.empty() ? nullptr : _stackPopup.back().get(); }

  static void Reflect(engine::TypeBuilder<PopupController>& t);

 private:
  std::vector<engine::Ref<BasePopup>> _stackPopup;
};

}  // namespace game
