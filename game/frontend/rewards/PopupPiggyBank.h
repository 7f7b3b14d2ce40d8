#pragma once
// The piggy bank: the coins saved in it against its milestone and its full size, and a claim that pays
// the coins out once the bank holds more than the milestone (free banks only).

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PiggyBankData.h"
#include "game/data/ShopData.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupPiggyBank final : public BasePopup {
 public:
  static constexpr const char* COLLECT_TEXT =
      "Collect {0} Coins to buy  the contents of the safe at a great!";

  ShopId shopId = ShopId::PiggyBank;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Text> piggyBankCoinText;
  engine::Ref<engine::Text> collectText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> mileStone1Text;
  engine::Ref<engine::Text> mileStone2Text;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::GameObject> adObj;
  std::shared_ptr<PiggyBankData> data;
  const ShopItemData* shopItem = nullptr;

  void Awake() override;
  // Opens the popup on the scene's popup stack; nothing in the code calls it, scene data binds it.
  void Open();
  void Init();
  void AddBank(int totalCoin, const std::function<void()>& closeAction);
  void ClaimPiggyBank();
  void OnCloseButtonClick();
  void OnPurchaseButtonClick();

  // coins / total as real numbers, within 0..1; an empty bank for a total of 0 or less.
  static float Fill(int coins, int total);

  static void Reflect(engine::TypeBuilder<PopupPiggyBank>& t);
};

}  // namespace game
