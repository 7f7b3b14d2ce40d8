#pragma once
// The saved player record and its sub-records. Stored whole as compact JSON under "user_info": members
// in declared order, enums as integers, absent sub-records as null. Dates inside the sub-records are
// ISO text; the dates of DateDict are fixed US-English text (see DateText). Only GameDataManager reads
// and writes the record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/serialize/DateTimeSerializer.h"
#include "engine/serialize/Reflect.h"
#include "game/data/GameResult.h"
#include "game/data/LevelResultInfo.h"
#include "game/data/RewardData.h"
#include "game/data/RewardInfo.h"

namespace game {

// The current star gift-box cycle: the star total it started at and one claim flag per box, in
// ascending order of star cost.
struct GiftBoxInfo {
  static constexpr int BOX_COUNT = 3;

  int32_t startStar = 0;
  std::vector<bool> claim;  // BOX_COUNT flags once made

  static void Reflect(engine::TypeBuilder<GiftBoxInfo>& t) {
    t.Field("startStar", &GiftBoxInfo::startStar).Field("claim", &GiftBoxInfo::claim);
  }
};

struct LuckyWheelInfo {
  engine::DateTime createDate;
  std::vector<WheelRewardInfo> wheelList;  // the slots in display order, each rolled
  int32_t rollCount = 0;

  static void Reflect(engine::TypeBuilder<LuckyWheelInfo>& t) {
    t.Field("createDate", &LuckyWheelInfo::createDate)
        .Field("wheelList", &LuckyWheelInfo::wheelList)
        .Field("rollCount", &LuckyWheelInfo::rollCount);
  }
};

struct DailyReward {
  std::string day;
  std::vector<RewardData> rewards;
  bool claim = false;

  static void Reflect(engine::TypeBuilder<DailyReward>& t) {
    t.Field("day", &DailyReward::day)
        .Field("rewards", &DailyReward::rewards)
        .Field("claim", &DailyReward::claim);
  }
};

struct DailyRewardInfo {
  engine::DateTime createDate;
  engine::DateTime claimDate;  // the minimum date until the first claim
  std::vector<DailyReward> dailyRewardList;

  static void Reflect(engine::TypeBuilder<DailyRewardInfo>& t) {
    t.Field("createDate", &DailyRewardInfo::createDate)
        .Field("claimDate", &DailyRewardInfo::claimDate)
        .Field("dailyRewardList", &DailyRewardInfo::dailyRewardList);
  }
};

struct DailyGift {
  std::vector<RewardData> rewards;
  bool claim = false;

  static void Reflect(engine::TypeBuilder<DailyGift>& t) {
    t.Field("rewards", &DailyGift::rewards).Field("claim", &DailyGift::claim);
  }
};

struct DailyGiftInfo {
  engine::DateTime createDate;  // moved to the time of each claim
  std::vector<DailyGift> dailyGiftList;

  static void Reflect(engine::TypeBuilder<DailyGiftInfo>& t) {
    t.Field("createDate", &DailyGiftInfo::createDate).Field("dailyGiftList", &DailyGiftInfo::dailyGiftList);
  }
};

class UserInfo final {
 public:
  // A new record: empty but for DateDict's "date_create", which holds the current time.
  UserInfo();

  engine::OrderedMap<std::string, int32_t> Currency;
  engine::OrderedMap<std::string, std::string> DateDict;
  engine::OrderedMap<std::string, bool> TriggerDict;
  std::vector<int32_t> UnlockSkins;
  int32_t CurrentSkin = 0;
  std::unique_ptr<game::LuckyWheelInfo> LuckyWheelInfo;
  std::unique_ptr<game::DailyRewardInfo> DailyRewardInfo;
  std::unique_ptr<game::DailyGiftInfo> DailyGiftInfo;
  std::unique_ptr<GameResult> LastGameResult;
  std::vector<LevelResultInfo> LevelResult;
  std::unique_ptr<GiftBoxInfo> GiftBox;

  static void Reflect(engine::TypeBuilder<UserInfo>& t);
};

}  // namespace game
