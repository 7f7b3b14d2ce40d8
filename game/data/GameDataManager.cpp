/*
 * Keeps the player record in memory and stores it as one JSON text in PlayerPrefs. Operations
 * reach the record through Record(), which loads it on first use, and nearly every change ends in
 * Save(), which rewrites the whole text. Counters, dates and flags live in three dictionaries
 * keyed by name, and the level, life, shop and piggy-bank operations are mostly thin layers over
 * them. The wheel, daily rewards, daily gifts and gift boxes are separate objects that may be
 * absent, so their getters have an answer for that case. Awake fills in the tables and service
 * hooks before Start loads the record, since making a new record needs the gift-box table.
 */
#include "game/data/GameDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/DateText.h"
#include "game/services/GameServiceManager.h"

namespace game {

namespace {

constexpr int MAX_LEVEL_STARS = 3;

// Narrows a 64-bit sum to the int32_t range of the stored counters, so 2147483647 + 1 stays
// 2147483647 instead of overflowing.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The enum's name becomes part of the stored key, so renaming a ShopId value would cut players off
// from the dates and flags saved under the old name.
std::string ShopKey(const char* prefix, ShopId id) { return prefix + engine::EnumName(id); }

}  // namespace

// ---- Life cycle ----------------------------------------------------------------------------------

void GameDataManager::Awake() {
  // The base call comes first because the check after it relies on Instance() being settled; a
  // duplicate then leaves without loading tables or replacing the service hooks.
  Singleton<GameDataManager>::Awake();
  if (Instance() != this) return;
  LoadMissingTables();
  LinkServices();
}

void GameDataManager::Start() {
  if (Instance() != this) return;  // a duplicate on its way out must not touch the stored record
  if (!_initialized) LoadData();   // an operation before the first frame may have loaded it already
}

// The const getters come through here too, so even they can trigger the first load. _loading stops
// a recursion: LoadData itself calls CreateData and RepairRecord, which use Record() while
// _initialized is still false.
UserInfo& GameDataManager::Record() const {
  // Every operation reads or changes the stored record: one that runs before the first frame (a
  // service hook, say) loads it first, so it never saves an empty record over the stored one.
  if (!_initialized && !_loading) const_cast<GameDataManager*>(this)->LoadData();
  return *_userInfo;
}

void GameDataManager::LoadMissingTables() {
  // Tables already set by the scene are kept. The element type of each pointer selects the asset
  // type, so one lambda serves every table.
  auto load = [](auto& table, const char* field, const std::string& name) {
    if (table) return;
    engine::Debug::LogWarning("GameDataManager: no {} set; using tables/{}", field, name);
    table = engine::Assets::Get<typename std::decay_t<decltype(table)>::element_type>(name);
  };
  load(_skinData, "skinData", "SkinData");
  load(_characterData, "characterData", "CharacterData");
  load(boostData, "boostData", "BoostData");
  load(missionData, "missionData", "MissionData");
  load(dailyRewardData, "dailyRewardData", "DailyRewardData");
  load(wheelData, "wheelData", "WheelData");
  load(dailyGiftData, "dailyGiftData", "DailyGiftData");
  // The asset is called GiftBoxData, without the "star" of the field name.
  load(starGiftBoxData, "starGiftBoxData", "GiftBoxData");
  load(itemData, "itemData", "ItemData");
  load(shopData, "shopData", "ShopData");
}

void GameDataManager::LinkServices() {
  // The services cannot name this class; each hook looks the manager up at the moment of use.
  PlayerDataLink link;
  link.isInitialized = [] { return Instance() != nullptr && Instance()->Initialized(); };
  link.isBlockAd = [] { return Instance() != nullptr && Instance()->GetBlockAd(); };
  // With no manager alive, the chapter and mission hooks answer 1, the same values CreateData
  // gives a new record.
  link.currentChapter = [] { return Instance() != nullptr ? Instance()->GetCurrentChapter() : 1; };
  link.currentMission = [] { return Instance() != nullptr ? Instance()->GetCurrentMission() : 1; };
  link.dateCreate = [] { return Instance() != nullptr ? Instance()->GetDateCreate() : engine::Clock::Now(); };
  GameServiceManager::SetPlayerData(std::move(link));
}

void GameDataManager::LoadData() {
  _initialized = false;
  // Must be set before anything below touches Record(), and stay set until the record is repaired.
  _loading = true;
  if (!IsDataCreate()) {
    engine::Debug::Log("GameDataManager: first start, a new player record is created");
    CreateData();
  }
  // A record just created is read back from its stored text as well, so new and old players go
  // through the same path.
  std::string text = engine::PlayerPrefs::GetString(USER_INFO_KEY);
  bool incomplete = false;
  std::unique_ptr<UserInfo> record = ReadStoredRecord(text, incomplete);
  if (!record) {
    engine::Debug::LogError("GameDataManager: the stored player record cannot be read; a new record is made");
    // The damaged text has to be copied away first, because CreateData saves over USER_INFO_KEY
    // with its very first setter.
    KeepDamagedRecord(text);
    CreateData();
    record = ReadStoredRecord(engine::PlayerPrefs::GetString(USER_INFO_KEY), incomplete);
  } else if (incomplete) {
    // The next save drops what could not be read; the text as stored stays available.
    KeepDamagedRecord(text);
  }
  if (record) _userInfo = std::move(record);  // else the record just made stays in memory
  // Runs after the swap, so that it checks the record that stays in use and not the one it
  // replaced.
  RepairRecord();
  _loading = false;
  _initialized = true;
  const std::string* created = Record().DateDict.Find("date_create");
  engine::Debug::Log("GameDataManager: player record ready (created {})",
                     created != nullptr ? *created : std::string("at an unknown date"));
}

bool GameDataManager::IsDataCreate() const { return engine::PlayerPrefs::HasKey(USER_INFO_KEY); }

// Replaces the record in memory and overwrites the stored one. The setters below each save, so the
// stored text passes through several partial states before the last Save().
void GameDataManager::CreateData() {
  _userInfo = std::make_unique<UserInfo>();
  SetDate("date_create", engine::Clock::Now());
  // A counter that was never set reads as 0, so without this a new player would start with no
  // lives.
  SetCurrency(Currency::Life, GameServiceManager::RemoteConfigValue().maxLife);
  UnlockSkin(0);
  Record().CurrentSkin = 0;
  Save();
  // No levels are recorded yet, so TotalStar() is 0 and the first cycle starts at star 0.
  ResetGiftBox();
  // Chapters and missions start at 1, while a missing counter would read as 0.
  SetCurrentChapter(1);
  SetCurrentMission(1);
  Save();
}

// Writes the whole record, so one call also covers earlier changes that were left unsaved, such as
// those of UpdateLevelResult.
void GameDataManager::Save() {
  engine::PlayerPrefs::SetString(USER_INFO_KEY, engine::DumpJson(engine::WriteRecord(Record())));
}

// Has three outcomes: null when the text is empty, is not JSON or is not an object; a record with
// incomplete set when some members failed to read; or a full record. incomplete is reset on entry,
// so the caller can pass the same variable twice.
std::unique_ptr<UserInfo> GameDataManager::ReadStoredRecord(const std::string& text, bool& incomplete) {
  incomplete = false;
  if (text.empty()) {
    engine::Debug::LogError("{}: the stored record is empty", USER_INFO_KEY);
    return nullptr;
  }
  std::optional<engine::Json> json = engine::ParseJson(text, USER_INFO_KEY);
  if (!json) return nullptr;  // logged by the parser
  if (!json->is_object()) {
    engine::Debug::LogError("{}: the stored record is not a JSON object but {}", USER_INFO_KEY,
                            json->type_name());
    return nullptr;
  }
  auto record = std::make_unique<UserInfo>();
  engine::ReadContext ctx(USER_INFO_KEY);
  ctx.reportUnknownMembers = false;
  // The target is a new UserInfo on each call, so appending cannot double entries left from an
  // earlier read.
  ctx.appendCollections = true;
  engine::ReadValue(*json, *record, ctx);
  incomplete = ctx.errorCount() > 0;
  if (incomplete) {
    engine::Debug::LogWarning("{}: {} member(s) could not be read and were taken as missing", USER_INFO_KEY,
                              ctx.errorCount());
  }
  return record;
}

// Looks for a free key: first DAMAGED_USER_INFO_KEY itself, then the same key with "_2", "_3" and
// so on. Earlier copies are never overwritten, and a text equal to one met on the way is not
// stored again, so reloading the same damaged record does not pile up copies.
void GameDataManager::KeepDamagedRecord(const std::string& text) {
  if (text.empty()) return;
  std::string key = DAMAGED_USER_INFO_KEY;
  for (int n = 2; engine::PlayerPrefs::HasKey(key); ++n) {
    if (engine::PlayerPrefs::GetString(key) == text) return;  // already kept
    key = std::string(DAMAGED_USER_INFO_KEY) + "_" + std::to_string(n);
  }
  engine::PlayerPrefs::SetString(key, text);
  engine::Debug::LogWarning("GameDataManager: the stored text of the player record is kept under \"{}\"",
                            key);
}

// Makes sure a gift-box cycle exists and has exactly BOX_COUNT claim flags, which the index checks
// in IsGiftBoxClaim and SetGiftBoxClaim take as their range.
void GameDataManager::RepairRecord() {
  if (!Record().GiftBox) {
    engine::Debug::LogWarning("{}: the record has no gift-box cycle; a new one starts", USER_INFO_KEY);
    ResetGiftBox();
  } else if (Record().GiftBox->claim.size() != GiftBoxInfo::BOX_COUNT) {
    engine::Debug::LogWarning("{}: the gift-box cycle holds {} claim flags instead of {}", USER_INFO_KEY,
                              Record().GiftBox->claim.size(), GiftBoxInfo::BOX_COUNT);
    // Flags already present keep their values; a short list is filled up with unclaimed boxes and
    // a long one loses its tail.
    Record().GiftBox->claim.resize(GiftBoxInfo::BOX_COUNT, false);
    Save();
  }
}

// ---- Counters, dates and flags -------------------------------------------------------------------

int GameDataManager::GetCurrency(Currency currency) { return GetCurrency(engine::EnumName(currency)); }

// Reading an unknown name adds it with the value 0 and saves, so this getter can write to storage
// and cannot be const. GetDate and GetTrigger work the same way with the minimum date and false.
int GameDataManager::GetCurrency(const std::string& currencyName) {
  if (const int32_t* value = Record().Currency.Find(currencyName)) return *value;
  Record().Currency[currencyName] = 0;
  Save();
  return 0;
}

void GameDataManager::SetCurrency(Currency currency, int value) {
  SetCurrency(engine::EnumName(currency), value);
}

// Stores the value as given, negative ones included; only UpdateCurrency keeps the result at 0 or
// above.
void GameDataManager::SetCurrency(const std::string& currencyName, int value) {
  Record().Currency[currencyName] = value;
  Save();
}

int GameDataManager::UpdateCurrency(Currency currency, int value) {
  std::string name = engine::EnumName(currency);
  UpdateCurrency(name, value);
  // Returns the stored total and not the requested change: taking 8 from a counter of 5 returns 0.
  return GetCurrency(name);
}

void GameDataManager::UpdateCurrency(const std::string& currencyName, int value) {
  int32_t& counter = Record().Currency[currencyName];
  // The sum is made in 64 bits and only then narrowed. 5 with a change of -8 gives -3 and is
  // stored as 0, so a caller that must refuse an unaffordable price has to compare with
  // GetCurrency beforehand.
  counter = std::max(Saturate(static_cast<int64_t>(counter) + value), 0);
  Save();
}

// A date never set and a date with unreadable text both come back as the minimum date, which
// callers such as IsRefillingLife treat as "never happened".
engine::DateTime GameDataManager::GetDate(const std::string& dateName) {
  if (const std::string* text = Record().DateDict.Find(dateName)) return DateText::Read(*text, dateName);
  Record().DateDict[dateName] = DateText::Write(engine::DateTime::MinValue());
  Save();
  return engine::DateTime::MinValue();
}

void GameDataManager::SetDate(const std::string& dateName, const engine::DateTime& dateTime) {
  // Dates are kept as text with whole seconds, so fractions of a second are lost when the date is
  // read back.
  Record().DateDict[dateName] = DateText::Write(dateTime);
  Save();
}

bool GameDataManager::GetTrigger(const std::string& triggerName) {
  if (const bool* value = Record().TriggerDict.Find(triggerName)) return *value;
  Record().TriggerDict[triggerName] = false;
  Save();
  return false;
}

void GameDataManager::SetTrigger(const std::string& triggerName, bool value) {
  Record().TriggerDict[triggerName] = value;
  Save();
}

engine::DateTime GameDataManager::GetDateCreate() { return GetDate("date_create"); }

// ---- Level progress and results ------------------------------------------------------------------

int GameDataManager::GetCurrentChapter() { return GetCurrency("current_chapter"); }
// Chapter and mission share the dictionary of the currencies, so no currency may take the name
// "current_chapter" or "current_mission".
int GameDataManager::GetCurrentMission() { return GetCurrency("current_mission"); }
void GameDataManager::SetCurrentChapter(int chapter) { SetCurrency("current_chapter", chapter); }
void GameDataManager::SetCurrentMission(int mission) { SetCurrency("current_mission", mission); }

void GameDataManager::UpdateGameResult(const GameResult& gameResult) {
  // Stores a copy in place of the previous result; only the latest game is remembered.
  Record().LastGameResult = std::make_unique<GameResult>(gameResult);
  Save();
}

std::optional<GameResult> GameDataManager::GetLastGameResult() const {
  if (!Record().LastGameResult) return std::nullopt;
  // The caller gets a copy, so changing it does not touch the record.
  return *Record().LastGameResult;
}

void GameDataManager::ClearGameResult() {
  Record().LastGameResult.reset();
  Save();
}

// Keeps one entry per chapter and mission, holding the best result: with 2 stars stored, a replay
// with 1 leaves 2 and a replay with 3 raises it to 3. Values outside 0 to MAX_LEVEL_STARS are
// clamped first.
void GameDataManager::UpdateLevelResult(const GameResult& result) {
  int stars = std::clamp(result.starCollected, 0, MAX_LEVEL_STARS);
  for (LevelResultInfo& level : Record().LevelResult) {
    if (level.chapter == result.chapter && level.mission == result.mission) {
      level.starCollected = std::max(level.starCollected, stars);
      return;
    }
  }
  // Not saved here: its callers save in the same step, and the next saving operation writes it.
  Record().LevelResult.push_back({result.chapter, result.mission, stars});
}

std::optional<LevelResultInfo> GameDataManager::GetLevelResult(int chapter, int mission) const {
  for (const LevelResultInfo& level : Record().LevelResult) {
    if (level.chapter == chapter && level.mission == mission) return level;
  }
  return std::nullopt;
}

// A level never finished and a level finished with no stars both give 0; GetLevelResult tells them
// apart.
int GameDataManager::GetLevelStar(int chapter, int mission) const {
  std::optional<LevelResultInfo> level = GetLevelResult(chapter, mission);
  return level ? level->starCollected : 0;
}

// Counts each level once with its best result, so replays add only the improvement. ResetGiftBox
// builds its cycle start from this sum.
int GameDataManager::TotalStar() const {
  int64_t total = 0;
  for (const LevelResultInfo& level : Record().LevelResult) total += level.starCollected;
  return Saturate(total);
}

// ---- Skins ---------------------------------------------------------------------------------------

void GameDataManager::UnlockSkin(int id) {
  // The check keeps each id in the list once; unlocking a skin again changes nothing but still
  // saves.
  if (!IsSkinUnlock(id)) Record().UnlockSkins.push_back(id);
  Save();
}

void GameDataManager::SelectSkin(int id) {
  // The id is stored without looking at UnlockSkins, so whether the skin may be worn is for the
  // caller to check with IsSkinUnlock.
  Record().CurrentSkin = id;
  Save();
}

int GameDataManager::GetCurrentSkinId() const { return Record().CurrentSkin; }

bool GameDataManager::IsSkinUnlock(int id) const {
  const auto& skins = Record().UnlockSkins;
  return std::find(skins.begin(), skins.end(), id) != skins.end();
}

bool GameDataManager::IsSkinSelected(int id) const { return Record().CurrentSkin == id; }

// Gives the first locked skin in table order. 0 means that none is left or that there is no table;
// it can serve as that answer because CreateData unlocks skin 0 for every new record.
int GameDataManager::GetLockedSkinRemainId() const {
  if (!_skinData) return 0;
  for (const SkinInfo& skin : _skinData->skinList) {
    if (!IsSkinUnlock(skin.id)) return skin.id;
  }
  return 0;
}

// ---- Lives ---------------------------------------------------------------------------------------

void GameDataManager::SetDieTime(const engine::DateTime& time) { SetDate("lastTimeDie", time); }

engine::DateTime GameDataManager::GetLastTimeDie() { return GetDate("lastTimeDie"); }

// Lives refill only when all three conditions hold: no infinite-life period is running, the
// counter is below the configured maximum, and a time of death has been recorded.
bool GameDataManager::IsRefillingLife() {
  if (IsInfinityLifeActive()) return false;
  if (GetCurrency(Currency::Life) >= GameServiceManager::RemoteConfigValue().maxLife) return false;
  if (GetLastTimeDie() == engine::DateTime::MinValue()) return false;
  return true;
}

bool GameDataManager::IsInfinityLifeActive() {
  return GetInfinityLifeRemainTime() > engine::TimeSpan::Zero();
}

// The result is negative once the period is over, and far below zero if there never was one, so a
// caller that displays it has to test the sign or ask IsInfinityLifeActive first.
engine::TimeSpan GameDataManager::GetInfinityLifeRemainTime() {
  return GetDate("infinity_life") - engine::Clock::Now();
}

void GameDataManager::AddInfinityLife(int minutes) {
  engine::DateTime now = engine::Clock::Now();
  engine::DateTime end = GetDate("infinity_life");
  // A running period is extended and an expired one restarts from now: adding 30 minutes with 10
  // left gives 40, while adding them an hour after the end gives 30.
  if (end - now < engine::TimeSpan::Zero()) end = now;
  SetDate("infinity_life", end.AddMinutes(minutes));
}

// ---- Lucky wheel ---------------------------------------------------------------------------------

bool GameDataManager::IsLuckyWheelCreate() const { return Record().LuckyWheelInfo != nullptr; }

// Starts a new wheel with a new creation date and no spins, whereas UpdateWheelList keeps the date
// and counts a spin.
void GameDataManager::ResetWheelList(std::vector<WheelRewardInfo> wheelList) {
  auto wheel = std::make_unique<LuckyWheelInfo>();
  wheel->createDate = engine::Clock::Now();
  wheel->wheelList = std::move(wheelList);
  wheel->rollCount = 0;
  Record().LuckyWheelInfo = std::move(wheel);
  Save();
}

std::vector<WheelRewardInfo> GameDataManager::GetCurrentWheel() const {
  if (!Record().LuckyWheelInfo) {
    engine::Debug::LogWarning("GameDataManager: no lucky wheel is stored yet");
    return {};
  }
  return Record().LuckyWheelInfo->wheelList;
}

// No stored wheel counts as 0 spins; IsLuckyWheelCreate tells that apart from a wheel not yet
// spun.
int GameDataManager::GetSpinCount() const {
  return Record().LuckyWheelInfo ? Record().LuckyWheelInfo->rollCount : 0;
}

engine::DateTime GameDataManager::GetLastLuckyWheelCreateTime() const {
  return Record().LuckyWheelInfo ? Record().LuckyWheelInfo->createDate : engine::DateTime::MinValue();
}

void GameDataManager::UpdateWheelList(std::vector<WheelRewardInfo> wheelList) {
  if (!Record().LuckyWheelInfo) {
    engine::Debug::LogWarning(
        "GameDataManager: a lucky-wheel update with no stored wheel; the wheel is made now");
    Record().LuckyWheelInfo = std::make_unique<LuckyWheelInfo>();
    Record().LuckyWheelInfo->createDate = engine::Clock::Now();
  }
  LuckyWheelInfo& wheel = *Record().LuckyWheelInfo;
  wheel.wheelList = std::move(wheelList);
  // Every update counts as one spin, so this must be called once per spin and not for other edits
  // of the list.
  wheel.rollCount = Saturate(static_cast<int64_t>(wheel.rollCount) + 1);
  Save();
}

// ---- Daily-reward week ---------------------------------------------------------------------------

bool GameDataManager::IsDailyRewardCreate() const { return Record().DailyRewardInfo != nullptr; }

void GameDataManager::ResetDailyReward(std::vector<DailyReward> rewardList) {
  auto week = std::make_unique<DailyRewardInfo>();
  week->createDate = engine::Clock::Now();
  // The minimum date marks the week as not claimed yet, which is also what
  // GetLastClaimDailyRewardTime gives when no week is stored.
  week->claimDate = engine::DateTime::MinValue();
  week->dailyRewardList = std::move(rewardList);
  Record().DailyRewardInfo = std::move(week);
  Save();
}

std::vector<DailyReward> GameDataManager::GetDailyRewardList() const {
  if (!Record().DailyRewardInfo) {
    engine::Debug::LogWarning("GameDataManager: no daily-reward week is stored yet");
    return {};
  }
  return Record().DailyRewardInfo->dailyRewardList;
}

void GameDataManager::UpdateDailyRewardList(std::vector<DailyReward> rewardList) {
  if (!Record().DailyRewardInfo) {
    engine::Debug::LogWarning(
        "GameDataManager: a daily-reward update with no stored week; the week is made now");
    Record().DailyRewardInfo = std::make_unique<DailyRewardInfo>();
    Record().DailyRewardInfo->createDate = engine::Clock::Now();
  }
  Record().DailyRewardInfo->dailyRewardList = std::move(rewardList);
  // Every update is recorded as a claim made now, so the list should be written back only when a
  // reward has been claimed. createDate stays, as it marks the start of the week.
  Record().DailyRewardInfo->claimDate = engine::Clock::Now();
  Save();
}

engine::DateTime GameDataManager::GetLastClaimDailyRewardTime() const {
  return Record().DailyRewardInfo ? Record().DailyRewardInfo->claimDate : engine::DateTime::MinValue();
}

engine::DateTime GameDataManager::GetDailyRewardCreateTime() const {
  return Record().DailyRewardInfo ? Record().DailyRewardInfo->createDate : engine::DateTime::MinValue();
}

// ---- Daily gifts ---------------------------------------------------------------------------------

bool GameDataManager::IsDailyGiftCreate() const { return Record().DailyGiftInfo != nullptr; }

void GameDataManager::ResetDailyGift(std::vector<DailyGift> rewardList) {
  auto gifts = std::make_unique<DailyGiftInfo>();
  gifts->createDate = engine::Clock::Now();
  gifts->dailyGiftList = std::move(rewardList);
  Record().DailyGiftInfo = std::move(gifts);
  Save();
}

std::vector<DailyGift> GameDataManager::GetDailyGiftList() const {
  if (!Record().DailyGiftInfo) {
    engine::Debug::LogWarning("GameDataManager: no daily gifts are stored yet");
    return {};
  }
  return Record().DailyGiftInfo->dailyGiftList;
}

void GameDataManager::UpdateDailyGiftList(std::vector<DailyGift> rewardList) {
  if (!Record().DailyGiftInfo) {
    engine::Debug::LogWarning(
        "GameDataManager: a daily-gift update with no stored gifts; the set is made now");
    Record().DailyGiftInfo = std::make_unique<DailyGiftInfo>();
  }
  Record().DailyGiftInfo->dailyGiftList = std::move(rewardList);
  // Unlike the wheel and the daily rewards, an update moves the creation date to now. That is why
  // the branch above, which makes a missing set, leaves the date alone.
  Record().DailyGiftInfo->createDate = engine::Clock::Now();
  Save();
}

engine::DateTime GameDataManager::GetDailyGiftCreateTime() const {
  return Record().DailyGiftInfo ? Record().DailyGiftInfo->createDate : engine::DateTime::MinValue();
}

// ---- Star gift boxes -----------------------------------------------------------------------------

void GameDataManager::ResetGiftBox() {
  // The cost of box number BOX_COUNT is the length of one cycle in stars. With a shorter table the
  // last cost there is takes its place, and with no table or an empty one the length is 0.
  std::vector<int> costs = starGiftBoxData ? starGiftBoxData->GetStarCostOrderd() : std::vector<int>{};
  int cost = 0;
  if (costs.size() >= GiftBoxInfo::BOX_COUNT) {
    cost = costs[GiftBoxInfo::BOX_COUNT - 1];
  } else {
    cost = costs.empty() ? 0 : costs.back();
    engine::Debug::LogWarning(
        "GameDataManager: the star gift-box table has {} box(es) instead of at least {}; the "
        "cycle steps by {}",
        costs.size(), GiftBoxInfo::BOX_COUNT, cost);
  }
  auto box = std::make_unique<GiftBoxInfo>();
  // Integer division rounds the start down to a whole number of cycles: with a cost of 30 and 70
  // stars, 70 / 30 is 2 and the start is 60, so 10 stars already count towards the new cycle. A
  // cost of 0 would divide by zero and gives a start of 0 instead.
  box->startStar = cost == 0 ? 0 : TotalStar() / cost * cost;
  box->claim.assign(GiftBoxInfo::BOX_COUNT, false);
  Record().GiftBox = std::move(box);
  Save();
}

int GameDataManager::GetGiftBoxStartStar() const {
  return Record().GiftBox ? Record().GiftBox->startStar : 0;
}

// Without a cycle the answer is false with no log line, while an index outside the claim list is
// logged as well.
bool GameDataManager::IsGiftBoxClaim(int index) const {
  if (!Record().GiftBox) return false;
  const auto& claim = Record().GiftBox->claim;
  if (index < 0 || index >= static_cast<int>(claim.size())) {
    engine::Debug::LogWarning("GameDataManager: gift box {} does not exist (0 to {})", index,
                              claim.size() - 1);
    return false;
  }
  return claim[static_cast<size_t>(index)];
}

// Sets the flag and saves, nothing more; giving out the content of the box is up to the caller.
// The flags are cleared again by ResetGiftBox.
void GameDataManager::SetGiftBoxClaim(int index) {
  if (!Record().GiftBox) return;
  auto& claim = Record().GiftBox->claim;
  if (index < 0 || index >= static_cast<int>(claim.size())) {
    engine::Debug::LogWarning("GameDataManager: gift box {} does not exist (0 to {}); nothing claimed", index,
                              claim.size() - 1);
    return;
  }
  claim[static_cast<size_t>(index)] = true;
  Save();
}

// ---- Shop and offer records ----------------------------------------------------------------------

void GameDataManager::SetTriggerNoti(ShopId id) { SetTrigger(ShopKey("triggered_", id), true); }
// For a ShopId that was never triggered, the first call stores the flag as false, as GetTrigger
// does for any new name. The other shop getters below also add their missing entries.
bool GameDataManager::GetTriggerNoti(ShopId id) { return GetTrigger(ShopKey("triggered_", id)); }
void GameDataManager::SetBuyItem(ShopId id) { SetTrigger(ShopKey("buy_", id), true); }
bool GameDataManager::IsItemBought(ShopId id) { return GetTrigger(ShopKey("buy_", id)); }
void GameDataManager::SetActiveOfferTime(ShopId id) {
  SetDate(ShopKey("activeTime_", id), engine::Clock::Now());
}
engine::DateTime GameDataManager::GetActiveOfferTime(ShopId id) {
  return GetDate(ShopKey("activeTime_", id));
}
void GameDataManager::SetLastTimeClaimShopItem(ShopId id) {
  SetDate(ShopKey("lastTimeClaim_", id), engine::Clock::Now());
}
engine::DateTime GameDataManager::GetLastTimeClaimShopItem(ShopId id) {
  return GetDate(ShopKey("lastTimeClaim_", id));
}
// The count lies in the currency dictionary under a name such as "claim_X_count" for an id named
// X, and it is replaced, not added to.
void GameDataManager::SetClaimShopItemCount(ShopId id, int value) {
  SetCurrency("claim_" + engine::EnumName(id) + "_count", value);
}
int GameDataManager::GetClaimShopItemCount(ShopId id) {
  return GetCurrency("claim_" + engine::EnumName(id) + "_count");
}

// ---- Advertising removal, piggy bank, battle pass ------------------------------------------------

void GameDataManager::SetBlockAd() {
  // This flag lies in TriggerDict and is separate from a counter named after Currency::BlockAd;
  // changing one does not change the other. It is set before the banner is hidden, so the
  // isBlockAd hook already answers true when HideBanner runs.
  SetTrigger("BlockAd", true);
  GameServiceManager::HideBanner();
}

bool GameDataManager::GetBlockAd() { return GetTrigger("BlockAd"); }
int GameDataManager::GetPiggyBankCoin() { return GetCurrency("piggy_bank"); }
// Adds to the balance instead of replacing it, and the balance cannot fall below 0.
void GameDataManager::UpdatePiggyBankCoin(int value) { UpdateCurrency("piggy_bank", value); }

// The coins and the purchase flag are reset together, so a new round starts with an empty and
// unbought bank.
void GameDataManager::ResetPiggyBank() {
  SetCurrency("piggy_bank", 0);
  SetTrigger("piggy_bank_ticket", false);
}

void GameDataManager::SetBuyPiggyBankTrigger() { SetTrigger("piggy_bank_ticket", true); }
void GameDataManager::SetBattlePass() { SetTrigger("BattlePass", true); }

// ---- Reflection ----------------------------------------------------------------------------------

void GameDataManager::Reflect(engine::TypeBuilder<GameDataManager>& t) {
  // Lists only the references that scene data can set; a table left unset is filled by
  // LoadMissingTables. The player record is left out because it is loaded from PlayerPrefs.
  t.Base<Singleton<GameDataManager>>()
      .Field("skinData", &GameDataManager::_skinData)
      .Field("characterData", &GameDataManager::_characterData)
      .Field("boostData", &GameDataManager::boostData)
      .Field("missionData", &GameDataManager::missionData)
      .Field("dailyRewardData", &GameDataManager::dailyRewardData)
      .Field("wheelData", &GameDataManager::wheelData)
      .Field("dailyGiftData", &GameDataManager::dailyGiftData)
      .Field("starGiftBoxData", &GameDataManager::starGiftBoxData)
      .Field("itemData", &GameDataManager::itemData)
      .Field("shopData", &GameDataManager::shopData)
      .Field("boostStart", &GameDataManager::boostStart)
      .Field("UIGrayScale", &GameDataManager::UIGrayScale)
      .Field("SkeletonGrayScale", &GameDataManager::SkeletonGrayScale);
}

ENGINE_REGISTER_TYPE(GameDataManager)

}  // namespace game
