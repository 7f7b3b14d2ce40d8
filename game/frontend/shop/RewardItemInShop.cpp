/*
 * Turns the text handed in by a shop entry into what one reward line displays. SetValue reads that
 * text according to the line's type: as a skin id, as minutes, or as finished text. OnTypeChange
 * picks the icon from the booster table and does not depend on the value.
 */
#include "game/frontend/shop/RewardItemInShop.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/rewards/ReceiveItemUI.h"

namespace game {

void RewardItemInShop::SetValue(const std::string& text) {
  if (!value) return;
  if (type == Currency::Skin) {
    GameDataManager* data = Singleton<GameDataManager>::Instance();
    // The text has to be a bare number here, as ShopItem::OnIdChange sends it; atoi would read
    // "x12" as 0.
    const int id = std::atoi(text.c_str());
    const SkinInfo* skin =
        data != nullptr && data->SkinData() ? data->SkinData()->GetSkinInfoByID(id) : nullptr;
    if (skin == nullptr) {
      engine::Debug::LogWarning("RewardItemInShop: no skin with id {}; no name shown", text);
      value->SetText("");
      return;
    }
    value->SetText(skin->characterName);
    return;
  }
  if (type == Currency::InfinityLife) {
    value->SetText(ReceiveItemUI::InfinityLifeText(std::atoi(text.c_str())));
    return;
  }
  value->SetText(text);
}

void RewardItemInShop::OnTypeChange() {
  if (!icon || !shopBoostSprite) return;
  for (const Boost& boost : shopBoostSprite->Data()) {
    if (boost.type != type) continue;
    // The first entry of this type ends the search even when it has no icon; the current sprite
    // then stays.
    if (boost.icon) icon->SetSprite(boost.icon);
    return;
  }
}

void RewardItemInShop::Reflect(engine::TypeBuilder<RewardItemInShop>& t) {
  t.Base<engine::Component>()
      // "type" names the component in scene data, so the kind is authored as "rewardType".
      .Field("rewardType", &RewardItemInShop::type)
      .Field("icon", &RewardItemInShop::icon)
      .Field("value", &RewardItemInShop::value)
      .Field("shopBoostSprite", &RewardItemInShop::shopBoostSprite)
      .Method("OnTypeChange", &RewardItemInShop::OnTypeChange);
}

ENGINE_REGISTER_TYPE(RewardItemInShop)

}  // namespace game
