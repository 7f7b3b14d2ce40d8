#pragma once
// Base of every popup: a canvas sorting order from the scene's PopupController stack, one of the open
// and close animations (DURATION seconds, unscaled time, so popups work while the game is paused),
// the open and close sounds, and four optional hooks run in the order openAction, openCompleteAction,
// closeAction, closeCompleteAction. Facades open a popup in three steps: activate its object, call its
// own Init(...), then Show(controller).
//
// A popup is open from Show() to Close(), then closing until its close finishes, then closed. A Close()
// of a popup that is not open is ignored, so a double tap never pops the popup underneath. Showing a
// popup that is still closing stops its close animation (its object is not deactivated afterwards).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PopupDisplayType.h"

namespace game {

class PopupController;

class BasePopup : public engine::Component {
 public:
  static constexpr float DURATION = 0.5f;
  // How far beyond the controller's rectangle a slide starts.
  static constexpr float SLIDE_MARGIN = 100.0f;

  PopupDisplayType displayType = PopupDisplayType::FadeIn;
  // Optional inner part that zooms on open and close.
  engine::Ref<engine::Transform> container;

  std::function<void()> openAction;
  std::function<void()> openCompleteAction;
  std::function<void()> closeAction;
  std::function<void()> closeCompleteAction;

  void Show(PopupController* controller);
  void Close();
  void SetSortingOrder(int value);
  int GetSortingOrder();

  bool isOpen() const { return _open; }
  bool isClosing() const { return _closing; }
  engine::Vector3 startPosition() const { return _startPosition; }

  static void Reflect(engine::TypeBuilder<BasePopup>& t);

 protected:
  engine::Canvas* canvas();
  engine::CanvasGroup* canvasGroup();
  engine::RectTransform* rectTransform();

 private:
  void KillTweens();
  void FinishClose();

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<PopupController> _popupController;
  engine::Vector3 _startPosition;
  bool _open = false;
  bool _closing = false;
};

}  // namespace game
