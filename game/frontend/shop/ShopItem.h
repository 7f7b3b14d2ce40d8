#pragma once
// One shop entry bound to a ShopId and its row of the shop table. It is paid with coins or gems, taken
// for one rewarded ad once per calendar day, or claimed for free; taking it grants the row's rewards
// through the grant switch and marks the entry taken, which is saved. A paid entry grants only once the
// payment has been accepted. One-time entries (the ad block and the time-limited offers, which carry a
// timeLeft text) cannot be taken twice: a taken ad block shows "Purchased", a taken offer hides, also
// after a restart. Offers count down from the moment the menu first showed them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/frontend/shop/RewardItemInShop.h"

namespace game {

class ShopItem final : public engine::Component {
 public:
  static constexpr float COUNTDOWN_STEP = 1.0f;
  static constexpr const char* PURCHASED_TEXT = "Purchased";
  static constexpr const char* CLAIM_TEXT = "Claim";
  static constexpr const char* AD_LOCATION_PREFIX = "shop_";
  static constexpr float HIDDEN_SCALE_X = 0.9f;
  static constexpr float HIDDEN_SCALE_Y = 0.85f;
  static constexpr float SHOW_DURATION = 1.0f;

  engine::Ref<engine::Text> timeLeft;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemPrice;
  engine::Ref<engine::GameObject> coinPrice;
  engine::Ref<engine::GameObject> gemPrice;
  engine::Ref<engine::GameObject> adPrice;
  engine::Ref<engine::Button> buyButton;
  ShopId itemId = ShopId::GoldenTicket;
  std::vector<engine::Ref<RewardItemInShop>> listReward;
  std::function<void(engine::TimeSpan)> showTimeLeftText;
  std::function<void()> buySuccess;
  bool OtherFunction = false;
  engine::Event<> OnClick;

  const ShopItemData* data = nullptr;
  std::shared_ptr<ShopData> shopData;

  void Awake() override;
  void OnEnable() override;

  void Init(std::function<void()> buySuccess);
  void OnTransition(bool active);
  void CheckCountDown();
  void OnBuyClick();
  void PurchaseSuccess();
  // Name, reward lines and price markers from the row.
  void OnIdChange();

  bool IsOffer() const { return static_cast<bool>(timeLeft); }
  // The ad block and the offers can be taken once.
  bool IsOneTime() const { return itemId == ShopId::BlockAd || IsOffer(); }
  // The offer's end (the minimum date for an entry that is not one of the two offers).
  engine::DateTime OfferEnd() const;
  // "Timeleft: 2day 05:10:00".
  static std::string TimeLeftText(engine::TimeSpan remaining);

  static void Reflect(engine::TypeBuilder<ShopItem>& t);

 private:
  engine::Routine CountDownTimeLeft();
  engine::Routine CountDown();
  void SetTakenLook();
  void SetCloseInteractable(bool value);
  void Taken();

  engine::RoutineHandle _offerCountDown;
  engine::RoutineHandle _claimCountDown;
  bool _buying = false;
};

}  // namespace game
