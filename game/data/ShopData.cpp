/*
 * Describes shop rows for reflection and finds a row by its ShopId, scanning from the front, so a
 * repeated id resolves to the earlier row.
 */
#include "game/data/ShopData.h"

#include "game/foundation/TableAssetLoader.h"

namespace game {

void PurchaseInfo::Reflect(engine::TypeBuilder<PurchaseInfo>& t) {
  t.Field("id", &PurchaseInfo::id)
      .Field("name", &PurchaseInfo::name)
      .Field("purchaseType", &PurchaseInfo::purchaseType)
      .Field("value", &PurchaseInfo::value);
}

void ShopItemData::Reflect(engine::TypeBuilder<ShopItemData>& t) {
  t.Field("purchaseInfo", &ShopItemData::purchaseInfo).Field("rewards", &ShopItemData::rewards);
}

// The pointer refers into shopItemsAndroid and is valid only while that list is unchanged; null
// means the table has no such row.
const ShopItemData* ShopData::GetItemById(ShopId findId) const {
  for (const ShopItemData& item : shopItemsAndroid) {
    if (item.purchaseInfo.id == findId) return &item;
  }
  return nullptr;
}

std::shared_ptr<ShopData> ShopData::LoadAsset(const std::string& name) {
  return LoadTableAsset<ShopData>(name);
}

void ShopData::Reflect(engine::TypeBuilder<ShopData>& t) {
  t.Field("shopItemsAndroid", &ShopData::shopItemsAndroid);
}

ENGINE_REGISTER_TYPE(PurchaseInfo)
ENGINE_REGISTER_TYPE(ShopItemData)
ENGINE_REGISTER_TYPE(ShopData)

}  // namespace game
