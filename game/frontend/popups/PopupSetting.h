#pragma once
// The settings screen of the menu and the pause screen of a level: music and effect volume sliders
// (applied and stored at once) and, in a level, home, resume and replay buttons that run the level
// controller's actions. The sliders show the stored volumes at every opening. Home goes through the
// interstitial request. Once a button has acted, the popup ignores every further tap until it is
// opened again, so a double tap never runs an action twice.

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupSetting final : public BasePopup {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Button> homeButton;
  engine::Ref<engine::Button> resumeButton;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Scrollbar> bgm;
  engine::Ref<engine::Scrollbar> sfx;
  bool IsIngame = false;

  Callback homeAction;
  Callback replayAction;
  Callback resumeAction;

  void Awake() override;
  void Init(Callback home, Callback resume, Callback replay);
  void OnHomeButtonClick();
  void OnResumeButtonClick();
  void OnReplayButtonClick();

  static void Reflect(engine::TypeBuilder<PopupSetting>& t);

 private:
  // True (and from then on) for the first tap of an opening.
  bool TakeAction();

  bool _acted = false;
};

}  // namespace game
