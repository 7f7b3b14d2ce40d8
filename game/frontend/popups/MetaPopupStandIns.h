/*
 * Declares a common base with a close button and a set of small popups on top of it. The base
 * supplies the button's wiring and its reflected field; each popup adds an Init with its own
 * signature, and those that take a value to display keep it in a public member.
 */
#pragma once
// Stand-ins for the meta-game popups the menu's facade opens (profile and skin unlock, lucky wheel,
// daily reward and gift, mini reward, receive-item, shop and offers): each takes the Init call its
// facade makes, shows its authored panel and closes on its close button. Nothing is granted here.

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "game/data/Currency.h"
#include "game/data/RewardData.h"
#include "game/data/SkinData.h"
#include "game/foundation/BasePopup.h"

namespace game {

// The popups below inherit Awake unchanged; one that overrides it has to call this version or its
// close button stays dead.
class MetaPopupStandIn : public BasePopup {
 public:
  engine::Ref<engine::Button> closeButton;

  void Awake() override;

  // Each derived Reflect names this class as its base, which is how closeButton becomes part of
  // every popup's fields.
  static void Reflect(engine::TypeBuilder<MetaPopupStandIn>& t);
};

class PopupCharacterProfile final : public MetaPopupStandIn {
 public:
  void Init() {}
  static void Reflect(engine::TypeBuilder<PopupCharacterProfile>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupLuckyWheel final : public MetaPopupStandIn {
 public:
  void Init() {}
  static void Reflect(engine::TypeBuilder<PopupLuckyWheel>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupDailyReward final : public MetaPopupStandIn {
 public:
  void Init() {}
  static void Reflect(engine::TypeBuilder<PopupDailyReward>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupDailyGift final : public MetaPopupStandIn {
 public:
  void Init() {}
  static void Reflect(engine::TypeBuilder<PopupDailyGift>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupSpecialOffer final : public MetaPopupStandIn {
 public:
  void Init() {}
  static void Reflect(engine::TypeBuilder<PopupSpecialOffer>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupMiniReward final : public MetaPopupStandIn {
 public:
  void Init(int value) { shownValue = value; }
  // Stays 0 until Init runs, so 0 does not prove that Init was called.
  int shownValue = 0;
  static void Reflect(engine::TypeBuilder<PopupMiniReward>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupReceiveItem final : public MetaPopupStandIn {
 public:
  // Copies the list, so the caller's vector may change or go away afterwards. A further call
  // replaces the earlier rewards, and an empty list clears them.
  void Init(const std::vector<RewardData>& data) { shownRewards = data; }
  std::vector<RewardData> shownRewards;
  static void Reflect(engine::TypeBuilder<PopupReceiveItem>& t) { t.Base<MetaPopupStandIn>(); }
};

class PopupUnlockSkin final : public MetaPopupStandIn {
 public:
  void Init(const SkinInfo& skinInfo, std::function<void()> complete) {
    // Only the id is kept, so the SkinInfo need not outlive the call.
    shownSkinId = skinInfo.id;
    _complete = std::move(complete);
  }
  int shownSkinId = 0;
  static void Reflect(engine::TypeBuilder<PopupUnlockSkin>& t) { t.Base<MetaPopupStandIn>(); }

 private:
  std::function<void()> _complete;
};

class PopupShop final : public MetaPopupStandIn {
 public:
  void Init(Currency type) { shownTab = type; }
  // Coin is also the value before Init, so it does not tell an unopened shop from one opened on
  // coins.
  Currency shownTab = Currency::Coin;
  static void Reflect(engine::TypeBuilder<PopupShop>& t) { t.Base<MetaPopupStandIn>(); }
};

}  // namespace game
