/*
 * Connects replays to the game through two hooks: one builds the starting state a replay asks for,
 * the other compares its expectations with the running level. SetUpGiven creates a data manager
 * that outlives scene loads, with a helper component that applies the given lives and stars once
 * the record is loaded. CheckExpect only reads, from the level controller and the data manager.
 */
#include "game/level/ReplayHooks.h"

#include <utility>

#include "engine/app/Replay.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

namespace {

constexpr const char* SERVICES_TEMPLATE = "GameServices";

// Sets the replay's given lives and the played level's stored stars once the data manager has
// loaded the record.
class ReplayGivenLives final : public engine::Component {
 public:
  // In both fields -1 means the replay gave no value, and Update then leaves the stored one alone.
  // A given 0 is applied.
  int lives = -1;
  int stars = -1;
  void Update() override {
    GameDataManager* data = GetComponent<GameDataManager>();
    // Tried again on each update until the manager is ready; values set earlier could be replaced
    // when the record loads.
    if (data == nullptr || !data->Initialized()) return;
    if (lives >= 0) data->SetCurrency(Currency::Life, lives);
    int chapter = 0;
    int mission = 0;
    // Stars belong to a chapter and mission, which are read from the active scene's name. In a
    // scene whose name does not parse they are not stored.
    if (stars >= 0 &&
        GamePlayController::ParseSceneName(engine::World::Current().activeSceneName(), chapter, mission)) {
      GameResult best;
      best.chapter = chapter;
      best.mission = mission;
      best.starCollected = stars;
      data->UpdateLevelResult(best);
    }
    // One pass is enough. Running on would reset the lives each frame and hide any the attempt
    // spends.
    SetEnabled(false);
  }
  static void Reflect(engine::TypeBuilder<ReplayGivenLives>& t) { t.Base<engine::Component>(); }
};

// Fills one field of the manager through its reflected reader, as if scene data had named the
// table. A field name the type does not know is skipped silently.
void ReadTable(GameDataManager& manager, const char* field, const char* table, engine::ReadContext& ctx) {
  const engine::TypeInfo& type = engine::TypeRegistry::Get().Of<GameDataManager>();
  if (const auto* f = type.FindField(field)) f->read(&manager, engine::Json(table), ctx);
}

// Checks every key before creating anything, so a refused replay leaves no half-built objects
// behind. Negative or non-integer values are refused along with unknown keys.
bool SetUpGiven(const engine::Json& given) {
  int lives = -1;
  int stars = -1;
  for (const auto& [key, value] : given.items()) {
    if (key == "lives" && value.is_number_integer() && value.get<int>() >= 0) {
      lives = value.get<int>();
    } else if (key == "stars" && value.is_number_integer() && value.get<int>() >= 0 &&
               value.get<int>() <= GamePlayController::MAX_STARS) {
      stars = value.get<int>();
    } else {
      engine::Debug::LogError(
          "replay: unknown or malformed given key \"{}\" (known: \"lives\", a count; \"stars\", 0 to 3)",
          key);
      return false;
    }
  }
  if (auto services = engine::Assets::Get<engine::Prefab>(SERVICES_TEMPLATE)) {
    // The services object has to survive the scene loads of the run; without the template the
    // setup goes on with a warning.
    engine::DontDestroyOnLoad(engine::Instantiate(services));
  } else {
    engine::Debug::LogWarning("replay: no {} template; the run has no services object", SERVICES_TEMPLATE);
  }
  engine::GameObject* object = engine::GameObject::Create("GameDataManager");
  // Kept inactive while it is put together, so the manager does not become active before its
  // tables and the setter are in place.
  object->SetActive(false);
  auto* manager = object->AddComponent<GameDataManager>();
  engine::ReadContext ctx("replay given");
  // The tables the first scene gives its data manager.
  static constexpr std::pair<const char*, const char*> TABLES[] = {{"skinData", "SkinData"},
                                                                   {"characterData", "CharacterData"},
                                                                   {"boostData", "BoostData"},
                                                                   {"missionData", "MissionData"},
                                                                   {"dailyRewardData", "DailyRewardData"},
                                                                   {"wheelData", "WheelData"},
                                                                   {"dailyGiftData", "DailyGiftData"},
                                                                   {"starGiftBoxData", "GiftBoxData"},
                                                                   {"itemData", "ItemData"},
                                                                   {"shopData", "ShopData"}};
  for (const auto& [field, table] : TABLES) ReadTable(*manager, field, table, ctx);
  // Asking the registry for the type makes it known before AddComponent; this local class has no
  // ENGINE_REGISTER_TYPE line.
  engine::TypeRegistry::Get().Of<ReplayGivenLives>();
  auto* setter = object->AddComponent<ReplayGivenLives>();
  setter->lives = lives;
  setter->stars = stars;
  engine::DontDestroyOnLoad(object);
  // Comes last: from here the manager can load its record and the setter can wait for it.
  object->SetActive(true);
  return true;
}

// Gives an empty string when the expectation holds, the value found when it does not, and nullopt
// for a key it does not know. A value of the wrong JSON type counts as a mismatch and does not
// throw.
std::optional<std::string> CheckExpect(const std::string& key, const engine::Json& expected) {
  const GamePlayController* level = GamePlayController::Instance();
  if (key == "state") {
    const std::string found = level != nullptr ? engine::EnumName(level->State) : "no level controller";
    // Text is reported in quotes, which sets it apart from numbers and from the plain notes about
    // an absent object.
    return expected.is_string() && expected.get<std::string>() == found ? "" : "\"" + found + "\"";
  }
  if (key == "timeText") {
    const std::string found =
        level != nullptr && level->timeCountText ? level->timeCountText->text : "no time text";
    return expected.is_string() && expected.get<std::string>() == found ? "" : "\"" + found + "\"";
  }
  if (key == "lives") {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return "no data manager";
    const int lives = data->GetCurrency(Currency::Life);
    return expected.is_number_integer() && expected.get<int>() == lives ? "" : std::to_string(lives);
  }
  if (key == "alive") {
    // Without a level or a player this is false, so an expected false holds there too.
    const bool alive = level != nullptr && level->player && !level->player->IsDead();
    return expected.is_boolean() && expected.get<bool>() == alive ? "" : (alive ? "true" : "false");
  }
  if (key == "timeUsed") {
    // Whole seconds of the time limit used, within [least, most].
    if (level == nullptr) return "no level controller";
    const int used = level->countPlayDuration;
    // Both ends count: [10, 12] accepts 10, 11 and 12, while 13 is reported as "13 s". During the
    // bonus count the value stays at the full limit.
    const bool inRange = expected.is_array() && expected.size() == 2 && expected[0].is_number() &&
                         expected[1].is_number() && used >= expected[0].get<double>() &&
                         used <= expected[1].get<double>();
    return inRange ? "" : std::to_string(used) + " s";
  }
  if (key == "stars") {
    // Stars taken in this attempt.
    if (level == nullptr) return "no level controller";
    return expected.is_number_integer() && expected.get<int>() == level->collectedStar
               ? ""
               : std::to_string(level->collectedStar);
  }
  if (key == "win") {
    // No level controller reads as not won, whereas timeUsed and stars report its absence as a
    // mismatch.
    const bool won = level != nullptr && level->IsWon();
    return expected.is_boolean() && expected.get<bool>() == won ? "" : (won ? "true" : "false");
  }
  return std::nullopt;
}

}  // namespace

// The only way in to this file's local functions; until it is called, replays reach neither of
// them.
void InstallReplayHooks() {
  engine::Replay::SetExpectHook(CheckExpect);
  engine::Replay::SetGivenHook(SetUpGiven);
}

}  // namespace game
