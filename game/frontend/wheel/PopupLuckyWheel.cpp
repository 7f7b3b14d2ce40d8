/*
 * Init loads the stored wheel or spawns a new one, binds its slots to the views and starts a
 * repeating countdown that calls Init again on expiry. Each button leads to Spin, directly or
 * after an ad or payment; Spin draws a view from _currentList, and ClaimReward grants its slot
 * when the turn ends. The views are handed pointers into _wheelItemDataList, so BindViews must
 * follow whenever that vector is replaced. _busy keeps taps and the expiry from interfering with a
 * spin under way.
 */
#include "game/frontend/wheel/PopupLuckyWheel.h"
#include "game/frontend/SoundMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/MenuPopupLink.h"
#include "game/frontend/rewards/RewardGranting.h"
#include "game/frontend/rewards/TimeSpanText.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {
// Can return null, so callers test the result before using it.
GameDataManager* Data() { return Singleton<GameDataManager>::Instance(); }
}  // namespace

void PopupLuckyWheel::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
  if (refreshButton) refreshButton->onClick.AddListener([this] { OnRefreshButtonClick(); });
  if (freeButton) freeButton->onClick.AddListener([this] { OnFreeButtonClick(); });
  if (adButton) adButton->onClick.AddListener([this] { OnAdButtonClick(); });
  if (gemButton) gemButton->onClick.AddListener([this] { OnGemButtonClick(); });
}

// Runs on opening and again when a wheel expires, so its steps have to be repeatable. Without data
// or a wheel table it returns before the countdown starts.
void PopupLuckyWheel::Init() {
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayLuckySpinBGM();
  GameDataManager* data = Data();
  if (data == nullptr) {
    engine::Debug::LogWarning("PopupLuckyWheel: no data manager; the wheel stays empty");
    return;
  }
  _wheelData = data->wheelData;
  if (!_wheelData) {
    engine::Debug::LogWarning("PopupLuckyWheel: no wheel table; the wheel stays empty");
    return;
  }
  if (!data->IsLuckyWheelCreate()) SpawnData(true);
  if (gemText) gemText->SetText(std::to_string(_wheelData->rollPriceGem));
  if (refreshText) refreshText->SetText(std::to_string(_wheelData->resetPriceGem));
  _lastTimeCreate = data->GetLastLuckyWheelCreateTime();
  // A wheel created at 10:00 has one hour left at 09:00 the next day and is loaded as stored; at
  // 10:00 the remainder is zero and a new one is spawned.
  if (_lastTimeCreate.AddDays(1) - engine::Clock::Now() <= engine::TimeSpan::Zero()) {
    SpawnData(false);
  } else {
    _wheelItemDataList = data->GetCurrentWheel();
  }
  // Read again because spawning may have stored a new wheel since the first read; the countdown
  // works from this value.
  _lastTimeCreate = data->GetLastLuckyWheelCreateTime();
  BindViews();
  UpdateUi();
  // Stops the timer of an earlier Init, which would otherwise keep ticking beside the new one.
  CancelInvoke();
  InvokeRepeating("UpdateCountDownText", 0, COUNTDOWN_STEP);
}

// Pairs views and slots by index. With 6 slots and 8 views the last two views are hidden and bound
// to null; slots beyond the last view are never drawn, since _currentList holds views.
void PopupLuckyWheel::BindViews() {
  if (_wheelItemDataList.size() < wheelList.size()) {
    engine::Debug::LogWarning("PopupLuckyWheel: {} slots for {} views; the others stay empty",
                              _wheelItemDataList.size(), wheelList.size());
  }
  _currentList.clear();
  for (size_t i = 0; i < wheelList.size(); ++i) {
    if (!wheelList[i]) continue;
    WheelRewardInfo* slot = i < _wheelItemDataList.size() ? &_wheelItemDataList[i] : nullptr;
    wheelList[i]->gameObject()->SetActive(slot != nullptr);
    wheelList[i]->Init(slot);
    if (slot != nullptr && !slot->claim) _currentList.push_back(wheelList[i]);
  }
}

// Replaces the slots and stores them, but leaves the views bound to the old ones; callers run
// BindViews next.
void PopupLuckyWheel::SpawnData(bool firstInit) {
  GameDataManager* data = Data();
  if (data == nullptr || !_wheelData) return;
  _wheelItemDataList = _wheelData->GetRandomWheelList(firstInit);
  // Iterates by reference, so the spawned rewards are in the list that is stored on the next line.
  for (WheelRewardInfo& slot : _wheelItemDataList) slot.SpawnReward(true, false);
  data->ResetWheelList(_wheelItemDataList);
}

// Turns the three counts into consecutive ranges of the spin count. With 1 free, 2 ad and 3 gem
// spins the limits are 1, 3 and 6: count 0 shows the free button, 1 and 2 the ad button, 3 to 5
// the gem button, and from 6 on none.
void PopupLuckyWheel::UpdateUi() {
  GameDataManager* data = Data();
  if (data == nullptr || !_wheelData) return;
  const int s = data->GetSpinCount();
  const int free = _wheelData->freeRollCount;
  const int ads = free + _wheelData->adRollCount;
  const int gems = ads + _wheelData->gemRollCount;
  if (freeButton) freeButton->gameObject()->SetActive(s < free);
  if (adButton) adButton->gameObject()->SetActive(s >= free && s < ads);
  if (gemButton) gemButton->gameObject()->SetActive(s >= ads && s < gems);
}

void PopupLuckyWheel::UpdateCountDownText() {
  const engine::TimeSpan remaining = _lastTimeCreate.AddDays(1) - engine::Clock::Now();
  if (remaining > engine::TimeSpan::Zero()) {
    if (countDownText) countDownText->SetText("Reset in: " + HoursMinutesSecondsText(remaining));
    return;
  }
  // The timer stops here and is started again by Init.
  CancelInvoke();
  // Init would replace the slots under a wheel that is still turning, and the spin would land on a
  // different reward. The flag lets ClaimReward run it afterwards.
  if (_busy) {
    _resetAfterSpin = true;
    return;
  }
  Init();
}

void PopupLuckyWheel::SetButtonsInteractable(bool value) {
  for (const auto& button : {adButton, closeButton, freeButton, gemButton, refreshButton}) {
    if (button) button->SetInteractable(value);
  }
}

// Weighted draw: the first view whose running sum exceeds the roll wins. Weights 10, 30 and 60
// with a roll of 25 give sums 10 and 40, so index 1 is returned. The weights needn't add up to
// 100, as the roll is scaled to their total.
int PopupLuckyWheel::GetRandomItem() {
  const int n = static_cast<int>(_currentList.size());
  if (n == 0) return -1;
  // Used when no sum exceeds the roll, for instance when the weights are all zero; each view then
  // has the same chance.
  const int fallback = engine::Random::Range(0, n);
  float total = 0;
  for (const auto& view : _currentList) total += view && view->Data() ? view->Data()->percent : 0.0f;
  const float roll = engine::Random::Range(0.0f, total);
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    const auto& view = _currentList[i];
    sum += view && view->Data() ? view->Data()->percent : 0.0f;
    // The strict comparison keeps a slot of weight zero from winning on a roll of 0.
    if (sum > roll) return i;
  }
  return fallback;
}

void PopupLuckyWheel::Spin() {
  const int k = GetRandomItem();
  // The ad and gem paths arrive with the buttons already locked, so they have to be freed here
  // too.
  if (k < 0 || !_currentList[k]) {
    engine::Debug::LogWarning("PopupLuckyWheel: no unclaimed slot left; no spin");
    _busy = false;
    SetButtonsInteractable(true);
    return;
  }
  engine::Ref<WheelItem> view = _currentList[k];
  // The angle needs the position on the whole wheel. k counts unclaimed views only and shifts as
  // slots are claimed: with slot 0 claimed, k = 0 is slot 1.
  int slot = 0;
  for (size_t i = 0; i < wheelList.size(); ++i) {
    if (wheelList[i] == view) slot = static_cast<int>(i);
  }
  // Set again here because the free button comes in without having locked anything.
  _busy = true;
  _spinning = true;
  SetButtonsInteractable(false);
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayLuckySpin();
  engine::Ref<PopupLuckyWheel> self = this;
  // Without a wheel to turn, the reward is granted at once.
  if (!spinTransform) {
    ClaimReward(view.get());
    return;
  }
  engine::Ref<engine::Transform> wheel = spinTransform;
  engine::Ref<engine::Transform> copy = follow;
  // The 3600 degrees are whole turns and don't change where the wheel rests: slot 3 gives 135 -
  // 3600 = -3465, the same position as 135.
  engine::Tweens::LocalRotate(spinTransform.get(), SLOT_ANGLE * static_cast<float>(slot) - SPIN_TURNS_DEGREES,
                              spinDuration, engine::RotateMode::Fast)
      ->SetEase(engine::Ease::InOutCubic)
      ->SetOwner(this)
      ->OnUpdate([wheel, copy] {
        // Keeps the second transform at the wheel's angle on each step of the tween.
        if (wheel && copy) copy->SetLocalEulerAngles(wheel->localEulerAngles());
      })
      ->OnComplete([self, view] {
        if (self) self->ClaimReward(view.get());
      });
}

// Ends the spin. The locks are released before the null check, so a view that has gone doesn't
// leave the buttons disabled.
void PopupLuckyWheel::ClaimReward(WheelItem* view) {
  _spinning = false;
  _busy = false;
  SetButtonsInteractable(true);
  if (view == nullptr || view->Data() == nullptr) return;
  // A slot without a reward list hands over an empty one.
  const std::vector<RewardData> rewards =
      view->Data()->rewards ? *view->Data()->rewards : std::vector<RewardData>{};
  MenuPopupLink::ReceiveItem(rewards);
  // The claim comes before the slots are stored and _currentList is rebuilt, because both steps
  // work from the slots as they are then.
  view->SetClaimed();
  if (GameDataManager* data = Data()) data->UpdateWheelList(_wheelItemDataList);
  _currentList.clear();
  for (const auto& item : wheelList) {
    if (item && item->Data() != nullptr && !item->Data()->claim) _currentList.push_back(item);
  }
  UpdateUi();
  // The wheel expired during the spin; its replacement waits until the slot above has been granted
  // and stored.
  if (_resetAfterSpin) {
    _resetAfterSpin = false;
    Init();
  }
}

void PopupLuckyWheel::OnFreeButtonClick() {
  if (_busy) return;
  UpdateUi();
  Spin();
}

void PopupLuckyWheel::OnAdButtonClick() {
  if (_busy) return;
  // Locked from the tap on, so nothing else can start while the ad plays. A granted reward passes
  // the lock on to Spin; the other callback releases it and runs an Init put off meanwhile.
  _busy = true;
  SetButtonsInteractable(false);
  engine::Ref<PopupLuckyWheel> self = this;
  GameServiceManager::ShowRewardedAdInMenu(
      AD_LOCATION,
      [self] {
        if (!self) return;
        self->UpdateUi();
        self->Spin();
      },
      [self] {
        if (!self) return;
        self->_busy = false;
        self->SetButtonsInteractable(true);
        if (self->_resetAfterSpin) {
          self->_resetAfterSpin = false;
          self->Init();
        }
      });
}

void PopupLuckyWheel::OnGemButtonClick() {
  GameDataManager* data = Data();
  if (_busy || data == nullptr || !_wheelData) return;
  // Asks for the full price before locking anything, so a short balance leaves the buttons usable.
  if (data->GetCurrency(Currency::Gem) < _wheelData->rollPriceGem) {
    MenuPopupLink::ShowNotEnough(Currency::Gem);
    return;
  }
  _busy = true;
  SetButtonsInteractable(false);
  engine::Ref<PopupLuckyWheel> self = this;
  // The first callback spins once the payment is accepted; the second frees the buttons when it is
  // refused.
  RewardGranting::UpdateCurrency(
      Currency::Gem, -_wheelData->rollPriceGem, nullptr,
      [self] {
        if (!self) return;
        self->UpdateUi();
        self->Spin();
      },
      [self] {
        if (!self) return;
        self->_busy = false;
        self->SetButtonsInteractable(true);
      });
}

void PopupLuckyWheel::OnRefreshButtonClick() {
  GameDataManager* data = Data();
  if (_busy || data == nullptr || !_wheelData) return;
  if (data->GetCurrency(Currency::Gem) < _wheelData->resetPriceGem) {
    MenuPopupLink::ShowNotEnough(Currency::Gem);
    return;
  }
  engine::Ref<PopupLuckyWheel> self = this;
  RewardGranting::UpdateCurrency(Currency::Gem, -_wheelData->resetPriceGem, nullptr, [self] {
    if (!self) return;
    self->SpawnData(false);
    self->BindViews();
    self->UpdateUi();
  });
}

void PopupLuckyWheel::OnCloseButtonClick() {
  // Undoes the music change made by Init.
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayMenuBGM();
  Close();
}

// UpdateCountDownText is registered under the same name that Init passes to InvokeRepeating; keep
// the two in step when renaming.
void PopupLuckyWheel::Reflect(engine::TypeBuilder<PopupLuckyWheel>& t) {
  t.Base<BasePopup>()
      .Field("closeButton", &PopupLuckyWheel::closeButton)
      .Field("refreshButton", &PopupLuckyWheel::refreshButton)
      .Field("freeButton", &PopupLuckyWheel::freeButton)
      .Field("adButton", &PopupLuckyWheel::adButton)
      .Field("gemButton", &PopupLuckyWheel::gemButton)
      .Field("spinTransform", &PopupLuckyWheel::spinTransform)
      .Field("follow", &PopupLuckyWheel::follow)
      .Field("countDownText", &PopupLuckyWheel::countDownText)
      .Field("gemText", &PopupLuckyWheel::gemText)
      .Field("refreshText", &PopupLuckyWheel::refreshText)
      .Field("wheelList", &PopupLuckyWheel::wheelList)
      .Field("spinDuration", &PopupLuckyWheel::spinDuration)
      .Method("Init", &PopupLuckyWheel::Init)
      .Method("UpdateCountDownText", &PopupLuckyWheel::UpdateCountDownText)
      .Method("OnCloseButtonClick", &PopupLuckyWheel::OnCloseButtonClick)
      .Method("OnRefreshButtonClick", &PopupLuckyWheel::OnRefreshButtonClick)
      .Method("OnFreeButtonClick", &PopupLuckyWheel::OnFreeButtonClick)
      .Method("OnAdButtonClick", &PopupLuckyWheel::OnAdButtonClick)
      .Method("OnGemButtonClick", &PopupLuckyWheel::OnGemButtonClick);
}

ENGINE_REGISTER_TYPE(PopupLuckyWheel)

}  // namespace game
