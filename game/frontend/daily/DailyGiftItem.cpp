/*
 * Shows one gift record and marks it opened. The view keeps a pointer to the caller's DailyGift
 * instead of a copy, so Claim changes the caller's data too, and the record has to outlive the
 * view's use of it.
 */
#include "game/frontend/daily/DailyGiftItem.h"

#include <string>

#include "game/frontend/daily/RewardPicture.h"

namespace game {

void DailyGiftItem::Init(DailyGift* dailyGift) {
  _data = dailyGift;
  // A null gift is accepted: Data() then returns null, which PopupDailyGift reads as an unused
  // view.
  if (_data == nullptr || !img) return;
  if (valueText && !_data->rewards.empty()) {
    // The sprites are matched by position; the two null slots are the ones DailyRewardItem fills
    // with random and skin.
    const RewardPictureSet sprites{coin, gem,  life,   infinityLife, shield,
                                   bomb, heal, bullet, nullptr,      nullptr};
    ShowRewardPicture(_data->rewards.front(), sprites, *img, *valueText, false);
    img->SetNativeSize();
  }
  // Assigning null removes the grey left by an earlier gift.
  img->material = _data->claim ? grayScale : nullptr;
}

void DailyGiftItem::Claim() {
  if (_data != nullptr) _data->claim = true;
  if (img) img->material = grayScale;
}

void DailyGiftItem::Reflect(engine::TypeBuilder<DailyGiftItem>& t) {
  t.Base<engine::Component>()
      .Field("img", &DailyGiftItem::img)
      .Field("valueText", &DailyGiftItem::valueText)
      .Field("coin", &DailyGiftItem::coin)
      .Field("gem", &DailyGiftItem::gem)
      .Field("life", &DailyGiftItem::life)
      .Field("infinityLife", &DailyGiftItem::infinityLife)
      .Field("shield", &DailyGiftItem::shield)
      .Field("bomb", &DailyGiftItem::bomb)
      .Field("heal", &DailyGiftItem::heal)
      .Field("bullet", &DailyGiftItem::bullet)
      .Field("grayScale", &DailyGiftItem::grayScale);
}

ENGINE_REGISTER_TYPE(DailyGiftItem)

}  // namespace game
