#pragma once
// The icon shown for each reward kind.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "game/data/Currency.h"

namespace game {

struct ItemInfo {
  Currency currency = Currency::Life;
  std::shared_ptr<engine::Sprite> sprite;

  static void Reflect(engine::TypeBuilder<ItemInfo>& t);
};

class ItemData final : public engine::Asset {
 public:
  std::vector<ItemInfo> itemList;

  // The sprite of the first entry of that kind. A kind without an entry is an authoring fault: it is
  // logged and gives no picture, which callers skip.
  std::shared_ptr<engine::Sprite> GetCurrencySprite(Currency currency) const;

  static std::shared_ptr<ItemData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<ItemData>& t);
};

}  // namespace game
