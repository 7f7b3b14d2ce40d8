#pragma once
// One reward line of a shop entry: the kind's icon and the amount (a skin's character name, an
// infinite-lives duration, or "x" and the count).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoostData.h"
#include "game/data/Currency.h"

namespace game {

class RewardItemInShop final : public engine::Component {
 public:
  Currency type = Currency::Coin;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> value;
  std::shared_ptr<BoostData> shopBoostSprite;

  void SetValue(const std::string& text);
  // The icon of the booster table's entry of this kind, when it has one.
  void OnTypeChange();

  static void Reflect(engine::TypeBuilder<RewardItemInShop>& t);
};

}  // namespace game
