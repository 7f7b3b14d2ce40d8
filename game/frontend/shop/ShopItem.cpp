/*
 * Runs a shop entry from loading its row to handing out its rewards. Init must come first, because
 * it looks up data, and the price, claim and payment code does nothing without it. OnBuyClick
 * takes the payment for the row's purchase type, and each successful path ends in Taken, which
 * saves the purchase and calls PurchaseSuccess to grant. Two separate routines tick once per
 * second: CountDownTimeLeft for the end of an offer, CountDown for the wait between ad claims. The
 * bought flag and claim count kept by GameDataManager decide which look the entry takes.
 */
#include "game/frontend/shop/ShopItem.h"
#include "game/frontend/SoundMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/MenuPopupLink.h"
#include "game/frontend/rewards/RewardGranting.h"
#include "game/frontend/rewards/TimeSpanText.h"
#include "game/frontend/shop/PopupShop.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {
GameDataManager* Data() { return Singleton<GameDataManager>::Instance(); }

engine::Image* ButtonImage(engine::Button* button) {
  return button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void ShopItem::Awake() {
  if (buyButton) buyButton->onClick.AddListener([this] { OnBuyClick(); });
}

// Before Init, data is null and the check returns at once; a later enabling refreshes an ad
// entry's claim state.
void ShopItem::OnEnable() { CheckCountDown(); }

void ShopItem::Init(std::function<void()> onBought) {
  GameDataManager* manager = Data();
  if (!shopData && manager != nullptr) shopData = manager->shopData;
  data = shopData ? shopData->GetItemById(itemId) : nullptr;
  if (data == nullptr) {
    engine::Debug::LogError("ShopItem: no shop row for {}; the entry cannot be taken",
                            engine::EnumName(itemId));
  } else {
    OnIdChange();
  }
  buySuccess = std::move(onBought);
  // Comes after OnIdChange, which would otherwise write the price over the "Purchased" text.
  if (itemId == ShopId::BlockAd && manager != nullptr && manager->IsItemBought(ShopId::BlockAd))
    SetTakenLook();
  CheckCountDown();
}

void ShopItem::OnIdChange() {
  if (data == nullptr) return;
  if (itemName) itemName->SetText(data->purchaseInfo.name);
  // Each reward fills the first line of its kind; a reward with no such line is not shown.
  for (const RewardData& reward : data->rewards) {
    for (const auto& line : listReward) {
      if (!line || line->type != reward.currency) continue;
      // Durations and skins need the plain number because RewardItemInShop::SetValue parses it:
      // 150 minutes go out as "150" and show as "2h", while 3 of a counted kind go out as "x3".
      const bool bare = reward.currency == Currency::InfinityLife || reward.currency == Currency::Skin ||
                        reward.currency == Currency::BlockAd || reward.currency == Currency::GoldenTicket;
      line->SetValue(bare ? std::to_string(reward.value) : "x" + std::to_string(reward.value));
      break;
    }
  }
  const PurchaseType type = data->purchaseInfo.purchaseType;
  if (adPrice) adPrice->SetActive(type == PurchaseType::Ad);
  if (coinPrice) coinPrice->SetActive(type == PurchaseType::Coin);
  if (gemPrice) gemPrice->SetActive(type == PurchaseType::Gem);
  // A free entry keeps its authored price text.
  if (itemPrice && type != PurchaseType::Free) itemPrice->SetText(std::to_string(data->purchaseInfo.value));
}

void ShopItem::SetTakenLook() {
  if (!buyButton) return;
  if (engine::Image* image = ButtonImage(buyButton.get())) {
    GameDataManager* manager = Data();
    image->material = manager != nullptr ? manager->UIGrayScale : nullptr;
  }
  buyButton->SetInteractable(false);
  if (itemPrice) itemPrice->SetText(PURCHASED_TEXT);
}

void ShopItem::OnTransition(bool active) {
  if (!active) {
    // A running show tween is ended first, otherwise it would go on scaling over the hidden size.
    engine::Tweens::Kill(transform(), true);
    transform()->SetLocalScale({HIDDEN_SCALE_X, HIDDEN_SCALE_Y, 0});
    return;
  }
  if (IsOffer() && gameObject()->activeSelf()) {
    GameDataManager* manager = Data();
    if (manager != nullptr && manager->IsItemBought(itemId)) {
      gameObject()->SetActive(false);
      return;
    }
    // Without this stop, a repeated showing would leave two countdowns writing the same text.
    engine::StopCoroutine(_offerCountDown);
    _offerCountDown = engine::StartCoroutine(this, CountDownTimeLeft());
  }
  engine::Tweens::Scale(transform(), 1.0f, SHOW_DURATION)->SetEase(engine::Ease::OutElastic);
}

// The end is the offer's activation time plus the remote-config duration: activated on the 3rd at
// 10:00 with 2 days, it ends on the 5th at 10:00. The minimum date lies in the past, so
// CountDownTimeLeft hides such an entry on its first step.
engine::DateTime ShopItem::OfferEnd() const {
  GameDataManager* manager = Data();
  if (manager == nullptr) return engine::DateTime::MinValue();
  const RemoteConfigValue& values = GameServiceManager::RemoteConfigValue();
  int days = 0;
  if (itemId == ShopId::StarterPack) {
    days = values.starterPackDurationInDay;
  } else if (itemId == ShopId::SpecialOffer) {
    days = values.specialOfferDurationInDay;
  } else {
    return engine::DateTime::MinValue();
  }
  return manager->GetActiveOfferTime(itemId).AddDays(days);
}

// HoursMinutesSecondsText leaves whole days out, so they are written in front of it: 53 hours and
// 10 minutes give 2 days and "05:10:00".
std::string ShopItem::TimeLeftText(engine::TimeSpan remaining) {
  return "Timeleft: " + std::to_string(remaining.Days()) + "day " + HoursMinutesSecondsText(remaining);
}

engine::Routine ShopItem::CountDownTimeLeft() {
  // Read once, so a changed duration takes effect only when OnTransition starts the routine again.
  const engine::DateTime end = OfferEnd();
  while (true) {
    const engine::TimeSpan remaining = end - engine::Clock::Now();
    if (remaining <= engine::TimeSpan::Zero()) {
      gameObject()->SetActive(false);
      co_return;
    }
    if (showTimeLeftText) {
      showTimeLeftText(remaining);
    } else if (timeLeft) {
      timeLeft->SetText(TimeLeftText(remaining));
    }
    co_await engine::WaitForSeconds(COUNTDOWN_STEP);
  }
}

void ShopItem::CheckCountDown() {
  // A link to another screen shows its authored price and has no claim of its own.
  if (data == nullptr || OtherFunction || data->purchaseInfo.purchaseType != PurchaseType::Ad) return;
  // A hidden entry starts no routine here; OnEnable makes the check again when it is shown.
  if (!gameObject()->activeInHierarchy()) return;
  GameDataManager* manager = Data();
  if (manager == nullptr) return;
  // A non-zero count marks a claim whose wait is not over yet; CountDown sets it back to 0.
  if (manager->GetClaimShopItemCount(itemId) != 0) {
    engine::StopCoroutine(_claimCountDown);
    _claimCountDown = engine::StartCoroutine(this, CountDown());
    return;
  }
  if (adPrice) adPrice->SetActive(true);
  if (engine::Image* image = ButtonImage(buyButton.get())) image->material = nullptr;
  if (buyButton) buyButton->SetInteractable(true);
  if (itemPrice) itemPrice->SetText(CLAIM_TEXT);
}

engine::Routine ShopItem::CountDown() {
  GameDataManager* manager = Data();
  if (manager == nullptr) co_return;
  if (engine::Image* image = ButtonImage(buyButton.get())) image->material = manager->UIGrayScale;
  if (buyButton) buyButton->SetInteractable(false);
  // The wait ends at the midnight after the claim, not 24 hours later: a claim at 23:50 opens
  // again after 10 minutes, with the text starting at "00:10:00".
  const engine::DateTime nextClaim = manager->GetLastTimeClaimShopItem(itemId).Date().AddDays(1);
  while (true) {
    const engine::TimeSpan remaining = nextClaim - engine::Clock::Now();
    if (remaining <= engine::TimeSpan::Zero()) break;
    if (adPrice) adPrice->SetActive(false);
    if (itemPrice) itemPrice->SetText(HoursMinutesSecondsText(remaining));
    co_await engine::WaitForSeconds(COUNTDOWN_STEP);
  }
  // The count has to be cleared before CheckCountDown, which would otherwise start a new countdown
  // instead of offering the claim.
  if (GameDataManager* m = Data()) m->SetClaimShopItemCount(itemId, 0);
  CheckCountDown();
}

// An entry with no PopupShop above it leaves this without effect.
void ShopItem::SetCloseInteractable(bool value) {
  PopupShop* shop = GetComponentInParent<PopupShop>();
  if (shop != nullptr && shop->closeButton) shop->closeButton->SetInteractable(value);
}

// The purchase is saved first, because PurchaseSuccess reads the flag to hide a taken offer.
void ShopItem::Taken() {
  if (GameDataManager* manager = Data()) manager->SetBuyItem(itemId);
  PurchaseSuccess();
}

void ShopItem::OnBuyClick() {
  if (OtherFunction) {
    OnClick.Invoke();
    return;
  }
  GameDataManager* manager = Data();
  // _buying blocks a second click while an ad is still pending.
  if (data == nullptr || manager == nullptr || _buying) return;
  if (IsOneTime() && manager->IsItemBought(itemId)) {
    engine::Debug::LogWarning("ShopItem: {} has been taken already", engine::EnumName(itemId));
    return;
  }
  SetCloseInteractable(false);
  const int price = data->purchaseInfo.value;
  engine::Transform* from = buyButton ? buyButton->transform() : nullptr;
  switch (data->purchaseInfo.purchaseType) {
    case PurchaseType::Ad: {
      _buying = true;
      if (buyButton) buyButton->SetInteractable(false);
      engine::Ref<ShopItem> self = this;
      // The result can arrive after the entry is gone, so both callbacks test self first. Until
      // one of them runs, the buy button and the shop's close button stay locked.
      GameServiceManager::ShowRewardedAdInMenu(
          AD_LOCATION_PREFIX + engine::EnumName(itemId),
          [self] {
            if (!self) return;
            self->_buying = false;
            if (GameDataManager* m = Data()) {
              // Time and count are saved before CheckCountDown reads them, so the button goes
              // straight into its wait for the next day.
              m->SetLastTimeClaimShopItem(self->itemId);
              m->SetClaimShopItemCount(self->itemId, 1);
            }
            self->SetCloseInteractable(true);
            self->Taken();
            self->CheckCountDown();
          },
          [self] {
            if (!self) return;
            self->_buying = false;
            self->SetCloseInteractable(true);
            if (self->buyButton) self->buyButton->SetInteractable(true);
          });
      return;
    }
    case PurchaseType::Free:
      SetCloseInteractable(true);
      Taken();
      return;
    case PurchaseType::Coin:
    case PurchaseType::Gem: {
      const Currency currency =
          data->purchaseInfo.purchaseType == PurchaseType::Coin ? Currency::Coin : Currency::Gem;
      SetCloseInteractable(true);
      // Checked here so the not-enough popup can be shown: 90 coins against a price of 100 stop
      // before any payment.
      if (manager->GetCurrency(currency) < price) {
        MenuPopupLink::ShowNotEnough(currency);
        return;
      }
      engine::Ref<ShopItem> self = this;
      // The price goes in as a negative change, and Taken hangs on the accepted callback alone, so
      // a refusal grants nothing.
      RewardGranting::UpdateCurrency(currency, -price, from, [self] {
        if (self) self->Taken();
      });
      return;
    }
  }
}

void ShopItem::PurchaseSuccess() {
  if (data == nullptr) return;
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayReceiveItem();
  engine::Transform* from = buyButton ? buyButton->transform() : nullptr;
  for (const RewardData& reward : data->rewards) {
    RewardGranting::Grant(reward, false, from);
    if (reward.currency == Currency::BlockAd) SetTakenLook();
  }
  // The caller's callback runs before this method hides a taken offer.
  if (buySuccess) buySuccess();
  GameDataManager* manager = Data();
  if (IsOffer() && manager != nullptr && manager->IsItemBought(itemId)) gameObject()->SetActive(false);
}

void ShopItem::Reflect(engine::TypeBuilder<ShopItem>& t) {
  t.Base<engine::Component>()
      .Field("timeLeft", &ShopItem::timeLeft)
      .Field("itemName", &ShopItem::itemName)
      .Field("itemPrice", &ShopItem::itemPrice)
      .Field("coinPrice", &ShopItem::coinPrice)
      .Field("gemPrice", &ShopItem::gemPrice)
      .Field("adPrice", &ShopItem::adPrice)
      .Field("buyButton", &ShopItem::buyButton)
      .Field("itemId", &ShopItem::itemId)
      .Field("listReward", &ShopItem::listReward)
      .Field("OtherFunction", &ShopItem::OtherFunction)
      .Field("OnClick", &ShopItem::OnClick)
      .Method("OnBuyClick", &ShopItem::OnBuyClick)
      .Method("OnIdChange", &ShopItem::OnIdChange);
}

ENGINE_REGISTER_TYPE(ShopItem)

}  // namespace game
