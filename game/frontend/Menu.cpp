/*
 * Drives the menu from two entry points. Awake attaches the click handlers, which look up their
 * popup facade or manager when clicked. Start refreshes the buttons, schedules the repeated
 * refreshes, then runs Init and finally UpdateResult. The stored result comes last because its
 * rewards use the skin as their source and report to the star controller, both of which Init has
 * prepared by then. Player state is read from GameDataManager, and the steps that need it do
 * nothing while it is absent.
 */
#include "game/frontend/Menu.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/LifeManager.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/SoundMenu.h"
#include "game/frontend/StarGiftBoxController.h"
#include "game/services/GameServiceManager.h"

namespace game {

ENGINE_REGISTER_TYPE(Menu)

namespace {
// Both the player's skin and the gift box need an "idle" clip; "open" is played on the gift box
// only.
constexpr const char* IDLE_ANIMATION = "idle";
constexpr const char* OPEN_ANIMATION = "open";
}  // namespace

void Menu::Reflect(engine::TypeBuilder<Menu>& t) {
  t.Base<Singleton<Menu>>()
      .Field("settingButton", &Menu::settingButton)
      .Field("spinButton", &Menu::spinButton)
      .Field("missionButton", &Menu::missionButton)
      .Field("shopButton", &Menu::shopButton)
      .Field("playButton", &Menu::playButton)
      .Field("dailyGiftButton", &Menu::dailyGiftButton)
      .Field("skinButton", &Menu::skinButton)
      .Field("dealButton", &Menu::dealButton)
      .Field("starterPackButton", &Menu::starterPackButton)
      .Field("characterButton", &Menu::characterButton)
      .Field("notiStarter", &Menu::notiStarter)
      .Field("notiSpecial", &Menu::notiSpecial)
      .Field("currentSkin", &Menu::currentSkin)
      .Field("dailyGiftBox", &Menu::dailyGiftBox)
      .Field("starController", &Menu::starController)
      .Field("skinData", &Menu::skinData)
      .Method("CheckButton", &Menu::CheckButton)
      .Method("ButtonAnimation", &Menu::ButtonAnimation)
      .Method("UpdateSkin", &Menu::UpdateSkin)
      .Method("OnPlayButtonClick", &Menu::OnPlayButtonClick);
}

void Menu::Awake() {
  Singleton<Menu>::Awake();
  // Buttons left unset in the scene are skipped, so a menu may omit some of them.
  auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
  };
  // Resolved on each click rather than here, so the facade need not exist yet when the menu
  // awakes.
  auto facade = [] { return PopupMenuController::Instance(); };
  bind(settingButton, [facade] {
    if (auto* f = facade()) f->ShowPopupSetting();
  });
  bind(spinButton, [facade] {
    if (auto* f = facade()) f->ShowPopupLuckyWheel();
  });
  bind(missionButton, [facade] {
    if (auto* f = facade()) f->ShowPopupChapter();
  });
  bind(shopButton, [facade] {
    if (auto* f = facade()) f->ShowShop(Currency::Skin);
  });
  bind(playButton, [this] { OnPlayButtonClick(); });
  bind(dailyGiftButton, [this] { OnDailyGiftButtonClick(); });
  bind(skinButton, [facade] {
    if (auto* f = facade()) f->ShowPopupProfile();
  });
  bind(dealButton, [facade] {
    if (auto* f = facade()) f->ShowSpecialOffer(ShopId::SpecialOffer);
  });
  bind(starterPackButton, [facade] {
    if (auto* f = facade()) f->ShowSpecialOffer(ShopId::StarterPack);
  });
  bind(characterButton, [] {
    if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayCharacterSound(-1);
  });
}

void Menu::Start() {
  GameServiceManager::ShowBanner();
  CheckButton();
  ButtonAnimation();
  // The first repeat comes after a full interval, hence the direct calls above. The strings match
  // the names registered in Reflect, so a renamed method has to change in both places.
  InvokeRepeating("CheckButton", CHECK_BUTTON_RATE, CHECK_BUTTON_RATE);
  InvokeRepeating("ButtonAnimation", BUTTON_ANIMATION_RATE, BUTTON_ANIMATION_RATE);
  Init();
  UpdateResult();
}

void Menu::Init() {
  UpdateSkin();
  if (starController) starController->Init();
  // Has to follow UpdateSkin, whose Initialize(true) rebuilds the skeleton and would drop a clip
  // started earlier.
  if (currentSkin) currentSkin->animationState().SetAnimation(0, IDLE_ANIMATION, true);
}

// If the data, the graphic or the skin entry is missing, the skeleton already shown stays as it
// is. The skin table is fetched once and kept in `skinData`.
void Menu::UpdateSkin() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr || !currentSkin) return;
  if (!skinData) skinData = data->SkinData();
  if (!skinData) return;
  const SkinInfo* skin = skinData->GetSkinInfoByID(data->GetCurrentSkinId());
  if (skin == nullptr) return;
  currentSkin->skeletonData = skin->skeletonDataAsset;
  currentSkin->animationName = IDLE_ANIMATION;
  currentSkin->loop = true;
  currentSkin->Initialize(true);
}

void Menu::UpdateGiftBoxProgress(int star) {
  if (starController) starController->UpdateProgress(star);
}

void Menu::CheckGiftBoxAvailable() {
  GameDataManager* data = GameDataManager::Instance();
  if (starController && data != nullptr)
    starController->CheckAvailableGift(data->GetCurrency(Currency::Star));
}

// Without a LifeManager the life check is skipped and play is allowed. The current chapter and
// mission are then looked up by their numbers, not by list position; if no entry matches, no popup
// opens.
void Menu::OnPlayButtonClick() {
  LifeManager* lives = LifeManager::Instance();
  PopupMenuController* facade = PopupMenuController::Instance();
  if (facade == nullptr) return;
  if (lives != nullptr && !lives->CanPlay) {
    facade->ShowNotEnough(Currency::Life);
    return;
  }
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr || !data->missionData) return;
  const int chapter = data->GetCurrentChapter();
  const int mission = data->GetCurrentMission();
  for (const ChapterInfo& info : data->missionData->missionList) {
    if (info.chapter != chapter) continue;
    for (const MissionInfo& m : info.missionList) {
      if (m.missionId == mission) {
        facade->ShowPopupStartLevel(m.missionName, m.sceneName);
        return;
      }
    }
  }
}

void Menu::OnDailyGiftButtonClick() {
  if (dailyGiftBox) {
    engine::AnimationState& state = dailyGiftBox->animationState();
    // SetAnimation replaces what ButtonAnimation queued on track 0, so the box opens at once; the
    // empty animation then fades the clip out after it has played.
    state.SetAnimation(0, OPEN_ANIMATION, false);
    state.AddEmptyAnimation(0, EMPTY_MIX, 0);
  }
  if (PopupMenuController* facade = PopupMenuController::Instance()) facade->ShowPopupDailyGift();
}

// Decides one offer button's visibility. A bought item hides it for good, an offer without a start
// time begins now, and a started offer shows until its duration has run out.
void Menu::CheckOfferButton(engine::Button* button, ShopId id, int durationInDays) {
  GameDataManager* data = GameDataManager::Instance();
  if (button == nullptr || data == nullptr) return;
  if (data->IsItemBought(id)) {
    button->gameObject()->SetActive(false);
    return;
  }
  const engine::DateTime start = data->GetActiveOfferTime(id);
  // MinValue stands for "not started": the offer's clock begins the first time the menu checks it,
  // not at install.
  if (start == engine::DateTime::MinValue()) {
    data->SetActiveOfferTime(id);
    button->gameObject()->SetActive(true);
    return;
  }
  // For a 3-day offer started Monday 10:00, Thursday 09:00 leaves 3600 seconds and the button
  // shows; at 10:00 the rest is 0 and it hides.
  const double left =
      (start + engine::TimeSpan::FromDays(durationInDays) - engine::Clock::Now()).TotalSeconds();
  button->gameObject()->SetActive(left > 0);
}

void Menu::CheckButton() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  if (dailyGiftButton) {
    // Visible while no gift list has been created; once there is one, a single unclaimed gift is
    // enough to keep the button, and an empty or fully claimed list hides it.
    bool visible = true;
    if (data->IsDailyGiftCreate()) {
      visible = false;
      for (const DailyGift& gift : data->GetDailyGiftList()) {
        if (!gift.claim) visible = true;
      }
    }
    dailyGiftButton->gameObject()->SetActive(visible);
  }
  const auto& remote = GameServiceManager::RemoteConfigValue();
  CheckOfferButton(dealButton.get(), ShopId::SpecialOffer, remote.specialOfferDurationInDay);
  CheckOfferButton(starterPackButton.get(), ShopId::StarterPack, remote.starterPackDurationInDay);
  // The badge shows until the offer's trigger flag is set.
  if (notiSpecial) notiSpecial->SetActive(!data->GetTriggerNoti(ShopId::SpecialOffer));
  if (notiStarter) notiStarter->SetActive(!data->GetTriggerNoti(ShopId::StarterPack));
}

void Menu::ButtonAnimation() {
  for (const engine::Ref<engine::Button>& button : {skinButton, starterPackButton}) {
    if (!button) continue;
    engine::Tweens::PunchRotation(button->transform(), {0, 0, PUNCH_ANGLE}, PUNCH_DURATION, PUNCH_VIBRATO, 1)
        ->SetEase(engine::Ease::OutQuad);
  }
  if (!dailyGiftBox) return;
  engine::AnimationState& state = dailyGiftBox->animationState();
  // Queued rather than set, so a clip already playing on the track, such as the opening one,
  // finishes first. The three idles do not loop, and the empty animation ends the sequence.
  for (int i = 0; i < GIFT_IDLE_REPEATS; ++i) state.AddAnimation(0, IDLE_ANIMATION, false, 0);
  state.AddEmptyAnimation(0, EMPTY_MIX, 0);
}

void Menu::UpdateResult() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  std::optional<GameResult> result = data->GetLastGameResult();
  if (!result) return;
  // Paying the result and clearing it are one save: a result is never credited twice.
  data->BeginSaveBatch();
  ApplyResult(*result);
  data->ClearGameResult();
  data->EndSaveBatch();
}

// Relies on UpdateResult for a non-null data manager and for the open save batch, which gathers
// the several writes made here.
void Menu::ApplyResult(const GameResult& result) {
  GameDataManager* data = GameDataManager::Instance();
  CurrencyManager* counters = CurrencyManager::Instance();
  engine::Transform* source = currentSkin ? currentSkin->transform() : nullptr;
  // Without the counters the amount goes straight into the data, and both callbacks are dropped.
  auto credit = [&](Currency currency, int amount, CurrencyUi::ValueCallback onUpdate,
                    const CurrencyUi::Callback& complete) {
    if (counters != nullptr) {
      counters->UpdateCurrency(currency, amount, source, std::move(onUpdate), complete);
    } else {
      data->UpdateCurrency(currency, amount);
    }
  };
  if (result.coin != 0) credit(Currency::Coin, result.coin, nullptr, nullptr);
  if (result.gem != 0) credit(Currency::Gem, result.gem, nullptr, nullptr);
  if (result.starCollected > 0) {
    // Read before UpdateLevelResult below stores this run; afterwards the old star count could no
    // longer be compared.
    const std::optional<LevelResultInfo> record = data->GetLevelResult(result.chapter, result.mission);
    // Only the improvement is paid: 3 stars after an earlier 2 credit 1, while 2 after 3 give -1
    // and credit nothing.
    const int gain = !record ? result.starCollected : result.starCollected - record->starCollected;
    if (gain > 0) {
      engine::Ref<Menu> self = this;
      credit(
          Currency::Star, gain,
          [self](int star) {
            if (self) self->UpdateGiftBoxProgress(star);
          },
          [self] {
            if (self) self->CheckGiftBoxAvailable();
          });
    }
  }
  data->UpdateLevelResult(result);
  // A lost level still has its rewards and record stored, but does not move the progress.
  if (!result.isWin) return;
  const int chapter = data->GetCurrentChapter();
  const int mission = data->GetCurrentMission();
  if (result.chapter > chapter) {
    data->SetCurrentChapter(result.chapter);
    data->SetCurrentMission(result.mission);
  } else if (result.chapter == chapter && result.mission == mission && data->missionData) {
    const auto& chapters = data->missionData->missionList;
    for (const ChapterInfo& info : chapters) {
      if (info.chapter != chapter) continue;
      // Missions count from 1, so the list size is also the last mission's number. With 10
      // missions, winning mission 4 leads to 5, and winning 10 leads to mission 1 of the next
      // chapter. After the last mission of the last chapter the progress stays put. Replaying an
      // earlier mission reaches neither branch.
      if (mission < static_cast<int>(info.missionList.size())) {
        data->SetCurrentMission(result.mission + 1);
      } else if (static_cast<int>(chapters.size()) > chapter) {
        data->SetCurrentChapter(result.chapter + 1);
        data->SetCurrentMission(1);
      }
      break;
    }
  }
}

}  // namespace game
