/*
 * Finds the icon of a reward kind by scanning the authored list from the front, with a logged null
 * as the answer for a kind that is not listed.
 */
#include "game/data/ItemData.h"

#include "engine/core/Debug.h"
#include "game/foundation/TableAssetLoader.h"

namespace game {

void ItemInfo::Reflect(engine::TypeBuilder<ItemInfo>& t) {
  t.Field("currency", &ItemInfo::currency).Field("sprite", &ItemInfo::sprite);
}

// An entry that exists but has no sprite set also gives null, and then without the warning.
std::shared_ptr<engine::Sprite> ItemData::GetCurrencySprite(Currency currency) const {
  for (const ItemInfo& item : itemList) {
    if (item.currency == currency) return item.sprite;
  }
  engine::Debug::LogWarning("ItemData \"{}\": no icon for {}; shown without one", assetName,
                            engine::EnumName(currency));
  return nullptr;
}

std::shared_ptr<ItemData> ItemData::LoadAsset(const std::string& name) {
  return LoadTableAsset<ItemData>(name);
}

void ItemData::Reflect(engine::TypeBuilder<ItemData>& t) { t.Field("itemList", &ItemData::itemList); }

ENGINE_REGISTER_TYPE(ItemInfo)
ENGINE_REGISTER_TYPE(ItemData)

}  // namespace game
