#pragma once
// The daily gifts: a row of gifts opened left to right, each for one rewarded ad. An opened gift fills
// the progress bar, lights its star and goes to the receive-item popup. The watch-ad and close buttons
// stay locked from the tap until the opened gift has been stored (an ad without the reward frees them).
// A new row replaces the saved one only when none is saved or the saved date lies on a later calendar
// day than today.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/UserInfo.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/daily/DailyGiftItem.h"

namespace game {

class PopupDailyGift final : public BasePopup {
 public:
  static constexpr float FILL_DURATION = 0.5f;
  static constexpr const char* AD_LOCATION = "daily_gift";

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> watchAdButton;
  std::vector<engine::Ref<DailyGiftItem>> itemList;
  engine::Ref<engine::Image> progress;
  std::vector<engine::Ref<engine::GameObject>> stars;

  void Awake() override;
  void Init();
  void OnCloseButtonClick();
  void OnWatchAdButtonClick();

  const std::vector<DailyGift>& gifts() const { return _rewardDataList; }
  // The view of the next gift to open (absent when every gift is open).
  DailyGiftItem* current() const { return _current.get(); }

  static void Reflect(engine::TypeBuilder<PopupDailyGift>& t);

 private:
  int ShownViews() const;
  int OpenedViews() const;
  float OpenedShare() const;
  void RefreshStars();
  void PickCurrent();
  void OnGiftOpened();
  void SetButtonsInteractable(bool value);

  std::vector<DailyGift> _rewardDataList;
  engine::Ref<DailyGiftItem> _current;
  bool _opening = false;
};

}  // namespace game
