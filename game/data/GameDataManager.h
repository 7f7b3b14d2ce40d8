#pragma once
// The one owner of the player record and the holder of the configuration tables. It loads the record
// on its first frame (creating it on the first run; an operation before then loads it on first use)
// and sets Initialized; every operation that changes
// the record writes the whole record to the stored-settings store before it returns, and a read of an
// absent counter, date or flag stores its default (0, the minimum date, false) and saves. A stored
// record that cannot be read is kept under its own key and replaced by a new one; it is never erased.
// Reached through Singleton<GameDataManager>::Instance(), which callers test for presence.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Material.h"
#include "game/data/BoostData.h"
#include "game/data/CharacterData.h"
#include "game/data/Currency.h"
#include "game/data/DailyGiftData.h"
#include "game/data/DailyRewardData.h"
#include "game/data/GameResult.h"
#include "game/data/GiftBoxData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelResultInfo.h"
#include "game/data/MissionData.h"
#include "game/data/ShopData.h"
#include "game/data/ShopId.h"
#include "game/data/SkinData.h"
#include "game/data/UserInfo.h"
#include "game/data/WheelData.h"
#include "game/foundation/Singleton.h"

namespace game {

class GameDataManager final : public Singleton<GameDataManager> {
 public:
  // Stored-settings key of the record.
  static constexpr const char* USER_INFO_KEY = "user_info";
  // Where a stored record that could not be read is kept ("user_info_damaged", then "_2", "_3"...).
  static constexpr const char* DAMAGED_USER_INFO_KEY = "user_info_damaged";

  // Tables (authored references; an unset one is logged and loaded from assets/tables by its type name).
  std::shared_ptr<BoostData> boostData;
  std::shared_ptr<MissionData> missionData;
  std::shared_ptr<DailyRewardData> dailyRewardData;
  std::shared_ptr<WheelData> wheelData;
  std::shared_ptr<DailyGiftData> dailyGiftData;
  std::shared_ptr<GiftBoxData> starGiftBoxData;
  std::shared_ptr<ItemData> itemData;
  std::shared_ptr<ShopData> shopData;
  // Boosters chosen for the next level; never saved and never cleared here.
  std::vector<Currency> boostStart;
  // Grey-scale materials: shop buy buttons while unavailable, and skeletal-animation UI.
  std::shared_ptr<engine::Material> UIGrayScale;
  std::shared_ptr<engine::Material> SkeletonGrayScale;

  const std::shared_ptr<game::SkinData>& SkinData() const { return _skinData; }
  const std::shared_ptr<game::CharacterData>& CharacterData() const { return _characterData; }
  // False until the record has been loaded at start-up.
  bool Initialized() const { return _initialized; }

  void Awake() override;
  void Start() override;

  // ---- Life cycle
  void LoadData();
  bool IsDataCreate() const;
  void CreateData();
  void Save();

  // ---- Counters, dates and flags. Arithmetic is done wide and saturates at the int32 limits.
  int GetCurrency(Currency currency);
  int GetCurrency(const std::string& currencyName);
  // Stores the value as given (negative values too).
  void SetCurrency(Currency currency, int value);
  void SetCurrency(const std::string& currencyName, int value);
  // Adds the signed change; a result below 0 is stored as 0. Returns the stored value.
  int UpdateCurrency(Currency currency, int value);
  void UpdateCurrency(const std::string& currencyName, int value);
  engine::DateTime GetDate(const std::string& dateName);
  void SetDate(const std::string& dateName, const engine::DateTime& dateTime);
  bool GetTrigger(const std::string& triggerName);
  void SetTrigger(const std::string& triggerName, bool value);
  engine::DateTime GetDateCreate();

  // ---- Level progress and results
  int GetCurrentChapter();
  int GetCurrentMission();
  void SetCurrentChapter(int chapter);
  void SetCurrentMission(int mission);
  void UpdateGameResult(const GameResult& gameResult);
  std::optional<GameResult> GetLastGameResult() const;
  void ClearGameResult();
  // Records the level's best stars (capped at 3, never lowered); does not save (the next saving
  // operation writes it).
  void UpdateLevelResult(const GameResult& result);
  std::optional<LevelResultInfo> GetLevelResult(int chapter, int mission) const;
  int GetLevelStar(int chapter, int mission) const;
  int TotalStar() const;

  // ---- Skins
  void UnlockSkin(int id);
  void SelectSkin(int id);
  int GetCurrentSkinId() const;
  bool IsSkinUnlock(int id) const;
  bool IsSkinSelected(int id) const;
  // The first skin of the skin table not yet unlocked; 0 when every skin is.
  int GetLockedSkinRemainId() const;

  // ---- Lives
  void SetDieTime(const engine::DateTime& time);
  engine::DateTime GetLastTimeDie();
  bool IsRefillingLife();
  bool IsInfinityLifeActive();
  engine::TimeSpan GetInfinityLifeRemainTime();
  void AddInfinityLife(int minutes);

  // ---- Lucky wheel. The reads need a stored wheel: without one they log and give empty values, and
  // an update first makes the wheel it updates.
  bool IsLuckyWheelCreate() const;
  void ResetWheelList(std::vector<WheelRewardInfo> wheelList);
  std::vector<WheelRewardInfo> GetCurrentWheel() const;
  int GetSpinCount() const;
  engine::DateTime GetLastLuckyWheelCreateTime() const;
  void UpdateWheelList(std::vector<WheelRewardInfo> wheelList);

  // ---- Daily-reward week (same rule for a missing week)
  bool IsDailyRewardCreate() const;
  void ResetDailyReward(std::vector<DailyReward> rewardList);
  std::vector<DailyReward> GetDailyRewardList() const;
  void UpdateDailyRewardList(std::vector<DailyReward> rewardList);
  engine::DateTime GetLastClaimDailyRewardTime() const;
  engine::DateTime GetDailyRewardCreateTime() const;

  // ---- Daily gifts (same rule for a missing set)
  bool IsDailyGiftCreate() const;
  void ResetDailyGift(std::vector<DailyGift> rewardList);
  std::vector<DailyGift> GetDailyGiftList() const;
  void UpdateDailyGiftList(std::vector<DailyGift> rewardList);
  engine::DateTime GetDailyGiftCreateTime() const;

  // ---- Star gift boxes. Indexes outside 0..2 are logged and ignored (reads give false).
  void ResetGiftBox();
  int GetGiftBoxStartStar() const;
  bool IsGiftBoxClaim(int index) const;
  void SetGiftBoxClaim(int index);

  // ---- Shop and offer records
  void SetTriggerNoti(ShopId id);
  bool GetTriggerNoti(ShopId id);
  void SetBuyItem(ShopId id);
  bool IsItemBought(ShopId id);
  void SetActiveOfferTime(ShopId id);
  engine::DateTime GetActiveOfferTime(ShopId id);
  void SetLastTimeClaimShopItem(ShopId id);
  engine::DateTime GetLastTimeClaimShopItem(ShopId id);
  void SetClaimShopItemCount(ShopId id, int value);
  int GetClaimShopItemCount(ShopId id);

  // ---- Advertising removal, piggy bank, battle pass
  // Sets the flag (saved) and hides the banner.
  void SetBlockAd();
  bool GetBlockAd();
  int GetPiggyBankCoin();
  void UpdatePiggyBankCoin(int value);
  void ResetPiggyBank();
  void SetBuyPiggyBankTrigger();
  void SetBattlePass();

  static void Reflect(engine::TypeBuilder<GameDataManager>& t);

  // The record read from stored text, or nothing (logged) when the text cannot be read as a record;
  // `incomplete` tells that some members could not be read (logged) and were taken as missing.
  static std::unique_ptr<UserInfo> ReadStoredRecord(const std::string& text, bool& incomplete);

 private:
  void KeepDamagedRecord(const std::string& text);
  void RepairRecord();
  void LoadMissingTables();
  void LinkServices();

  // The record, loaded from the store on first use when the first frame has not loaded it yet.
  UserInfo& Record() const;

  std::unique_ptr<UserInfo> _userInfo = std::make_unique<UserInfo>();
  std::shared_ptr<game::SkinData> _skinData;
  std::shared_ptr<game::CharacterData> _characterData;
  bool _initialized = false;
  bool _loading = false;
};

}  // namespace game
