/*
 * Fills one day's view from a DailyReward owned by the caller and later switches it to the claimed
 * look. Init sets the claimed state and day label first and the reward picture last, since the
 * picture step is skipped for some days. SetClaimed updates the same widgets without rebuilding
 * the view and writes the claim through the stored pointer.
 */
#include "game/frontend/daily/DailyRewardItem.h"

#include <string>

#include "game/frontend/daily/RewardPicture.h"

namespace game {

void DailyRewardItem::Init(DailyReward* data) {
  _data = data;
  if (_data == nullptr) return;
  // A null material restores the normal look, so a view can be reused for an unclaimed day.
  const std::shared_ptr<engine::Material> look = _data->claim ? grayScale : nullptr;
  if (img) img->material = look;
  if (bg) bg->material = look;
  if (dayText) dayText->SetText("Day " + _data->day);
  if (claimedObj) claimedObj->SetActive(_data->claim);
  // The last day leaves here with its label and claimed mark already set, and its picture, amount
  // and size untouched.
  if (_data->day == LAST_DAY || !img || !valueText) return;
  // Several rewards share one picture, and the text counts the rewards rather than adding their
  // amounts: three rewards show "x3". With no rewards, the existing picture and text stay.
  if (_data->rewards.size() > 1) {
    if (random) img->SetSprite(random);
    valueText->SetText("x" + std::to_string(_data->rewards.size()));
  } else if (!_data->rewards.empty()) {
    const RewardPictureSet sprites{coin, gem, life, infinityLife, shield, bomb, heal, bullet, random, skin};
    ShowRewardPicture(_data->rewards.front(), sprites, *img, *valueText, true);
  }
  img->SetNativeSize();
}

void DailyRewardItem::SetClaimed() {
  if (img) img->material = grayScale;
  if (bg) bg->material = grayScale;
  // This writes to the caller's record, so whoever holds the list sees the claim as well.
  if (_data != nullptr) _data->claim = true;
  if (claimedObj) claimedObj->SetActive(true);
}

void DailyRewardItem::Reflect(engine::TypeBuilder<DailyRewardItem>& t) {
  t.Base<engine::Component>()
      .Field("img", &DailyRewardItem::img)
      .Field("bg", &DailyRewardItem::bg)
      .Field("valueText", &DailyRewardItem::valueText)
      .Field("dayText", &DailyRewardItem::dayText)
      .Field("coin", &DailyRewardItem::coin)
      .Field("gem", &DailyRewardItem::gem)
      .Field("life", &DailyRewardItem::life)
      .Field("infinityLife", &DailyRewardItem::infinityLife)
      .Field("shield", &DailyRewardItem::shield)
      .Field("bomb", &DailyRewardItem::bomb)
      .Field("heal", &DailyRewardItem::heal)
      .Field("bullet", &DailyRewardItem::bullet)
      .Field("random", &DailyRewardItem::random)
      .Field("skin", &DailyRewardItem::skin)
      .Field("claimedObj", &DailyRewardItem::claimedObj)
      .Field("grayScale", &DailyRewardItem::grayScale);
}

ENGINE_REGISTER_TYPE(DailyRewardItem)

}  // namespace game
