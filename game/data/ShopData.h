#pragma once
// The shop table: one row per shop entry and offer, with its price and what it grants.

#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/data/PurchaseType.h"
#include "game/data/RewardData.h"
#include "game/data/ShopId.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

struct PurchaseInfo {
  ShopId id = ShopId::GoldenTicket;
  std::string name;
  PurchaseType purchaseType = PurchaseType::Coin;
  int value = 0;  // price in coins or gems, or the ad count; unused for Free

  static void Reflect(engine::TypeBuilder<PurchaseInfo>& t);
};

struct ShopItemData {
  PurchaseInfo purchaseInfo;
  std::vector<RewardData> rewards;

  static void Reflect(engine::TypeBuilder<ShopItemData>& t);
};

class ShopData final : public SheetTableAsset {
 public:
  std::vector<ShopItemData> shopItemsAndroid;

  // The first row with that id, or nothing.
  const ShopItemData* GetItemById(ShopId findId) const;
  const std::vector<ShopItemData>& GetAllShopItem() const { return shopItemsAndroid; }

  static std::shared_ptr<ShopData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<ShopData>& t);
};

}  // namespace game
