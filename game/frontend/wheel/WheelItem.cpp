/*
 * Fills one wheel slot from a WheelRewardInfo that it points to but does not own, so the info must
 * outlive the slot's use of it. Init picks the picture and text from the reward list, and
 * SetClaimed later greys the picture and marks that same info. A later Init with it therefore
 * comes up grey.
 */
#include "game/frontend/wheel/WheelItem.h"

#include <string>

namespace game {

void WheelItem::Init(WheelRewardInfo* rewardInfo) {
  _rewardInfo = rewardInfo;
  if (_rewardInfo == nullptr || !img) return;
  img->material = _rewardInfo->claim ? grayScale : nullptr;
  // Stands in for a missing list, so the tests below need no null check; it has to live as long as
  // the reference bound to it.
  const std::vector<RewardData> none;
  const std::vector<RewardData>& rewards = _rewardInfo->rewards ? *_rewardInfo->rewards : none;
  auto show = [this](const std::shared_ptr<engine::Sprite>& sprite, const std::string& text) {
    if (sprite) img->SetSprite(sprite);
    if (valueText) valueText->SetText(text);
  };
  if (rewards.size() > 1) {
    // With several rewards the text counts the rewards, not their amounts: three entries give "x3"
    // whatever their values.
    show(random, "x" + std::to_string(rewards.size()));
  } else if (!rewards.empty()) {
    const RewardData& first = rewards.front();
    const std::string count = "x" + std::to_string(first.value);
    switch (first.currency) {
      case Currency::Life:
        show(life, count);
        break;
      case Currency::Coin:
        show(coin, count);
        break;
      case Currency::Gem:
        show(gem, count);
        break;
      case Currency::Heal:
        show(heal, count);
        break;
      case Currency::Shield:
        show(shield, count);
        break;
      case Currency::Bomb:
        show(bomb, count);
        break;
      case Currency::InfinityBullet:
        show(bullet, count);
        break;
      case Currency::InfinityLife:
        // A value of 30 reads "x30 m".
        show(infinityLife, count + " m");
        break;
      case Currency::Skin:
        show(skin, "");
        break;
      // An unlisted currency, like an empty list, leaves the earlier picture and text.
      default:
        break;
    }
  }
  img->SetNativeSize();
}

void WheelItem::SetClaimed() {
  if (img) img->material = grayScale;
  if (_rewardInfo != nullptr) _rewardInfo->claim = true;
}

void WheelItem::Reflect(engine::TypeBuilder<WheelItem>& t) {
  t.Base<engine::Component>()
      .Field("img", &WheelItem::img)
      .Field("valueText", &WheelItem::valueText)
      .Field("coin", &WheelItem::coin)
      .Field("gem", &WheelItem::gem)
      .Field("life", &WheelItem::life)
      .Field("infinityLife", &WheelItem::infinityLife)
      .Field("shield", &WheelItem::shield)
      .Field("bomb", &WheelItem::bomb)
      .Field("heal", &WheelItem::heal)
      .Field("bullet", &WheelItem::bullet)
      .Field("random", &WheelItem::random)
      .Field("skin", &WheelItem::skin)
      .Field("grayScale", &WheelItem::grayScale);
}

ENGINE_REGISTER_TYPE(WheelItem)

}  // namespace game
