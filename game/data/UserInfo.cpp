/*
 * Stamps a new player record with its creation date and binds its fields for the serializer. The
 * registrations at the end make the record and its sub-records known to the reflection system.
 */
#include "game/data/UserInfo.h"

#include "game/data/DateText.h"

namespace game {

UserInfo::UserInfo() { DateDict["date_create"] = DateText::Write(engine::Clock::Now()); }

// The strings are the keys of the saved JSON, so a renamed key no longer matches existing saves,
// and a member left out here is not saved.
void UserInfo::Reflect(engine::TypeBuilder<UserInfo>& t) {
  t.Field("Currency", &UserInfo::Currency)
      .Field("DateDict", &UserInfo::DateDict)
      .Field("TriggerDict", &UserInfo::TriggerDict)
      .Field("UnlockSkins", &UserInfo::UnlockSkins)
      .Field("CurrentSkin", &UserInfo::CurrentSkin)
      .Field("LuckyWheelInfo", &UserInfo::LuckyWheelInfo)
      .Field("DailyRewardInfo", &UserInfo::DailyRewardInfo)
      .Field("DailyGiftInfo", &UserInfo::DailyGiftInfo)
      .Field("LastGameResult", &UserInfo::LastGameResult)
      .Field("LevelResult", &UserInfo::LevelResult)
      .Field("GiftBox", &UserInfo::GiftBox);
}

ENGINE_REGISTER_TYPE(UserInfo)
ENGINE_REGISTER_TYPE(GiftBoxInfo)
ENGINE_REGISTER_TYPE(LuckyWheelInfo)
ENGINE_REGISTER_TYPE(DailyReward)
ENGINE_REGISTER_TYPE(DailyRewardInfo)
ENGINE_REGISTER_TYPE(DailyGift)
ENGINE_REGISTER_TYPE(DailyGiftInfo)
ENGINE_REGISTER_TYPE(GameResult)
ENGINE_REGISTER_TYPE(LevelResultInfo)
ENGINE_REGISTER_TYPE(RewardData)

}  // namespace game
