// Every asset the authored tables and scenes name exists: loading them (and building the templates
// the tables name, and running each scene for a while) logs no missing or unusable asset.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/SceneLoader.h"
#include "game/data/DropItemData.h"
#include "game/data/PiggyBankData.h"
#include "game/services/RemoteConfigValue.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

namespace fs = std::filesystem;

// What the asset loaders say when a named asset cannot be used.
constexpr const char* MISSING_ASSET_LINES[] = {"not found", "unusable", "stands in", "magenta",
                                               "no animation"};

std::vector<std::string> MissingAssetLines(const engine::LogCapture& log) {
  std::vector<std::string> out;
  for (const engine::LogLine& line : log.lines()) {
    for (const char* fragment : MISSING_ASSET_LINES) {
      if (line.text.find(fragment) != std::string::npos) {
        out.push_back(line.text);
        break;
      }
    }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Names of the .json files in an assets folder, sorted.
std::vector<std::string> AssetNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(engine::Assets::Path(folder))) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

using AssetReferences = DataTest;

TEST_F(AssetReferences, EveryTableAndTheTemplatesItNamesLoadWithoutAMissingAsset) {
  engine::Assets::ClearCache();  // earlier tests may have cached stand-ins or made-up assets
  engine::LogCapture log;

  // The data manager loads its tables by type name when none is set in the scene.
  engine::GameObject::Create("GameDataManager")->AddComponent<game::GameDataManager>();
  auto* data = game::GameDataManager::Instance();
  ASSERT_NE(data, nullptr);
  // Tables the manager does not hold, loaded by their own owners.
  auto drops = engine::Assets::Get<game::DropItemData>("DropItemData");
  engine::Assets::Get<game::PiggyBankData>("PiggyBankData");
  engine::Assets::Get<game::RemoteConfigValue>("RemoteConfigValue");

  // Each table file is one loaded above, so none goes unchecked.
  const std::vector<std::string> loaded = {
      "BoostData",   "CharacterData", "DailyGiftData", "DailyRewardData", "DropItemData",
      "GiftBoxData", "ItemData",      "MissionData",   "PiggyBankData",   "RemoteConfigValue",
      "ShopData",    "SkinData",      "WheelData"};
  EXPECT_EQ(AssetNames("tables"), loaded);

  // The templates only resolve their sprites when they are built.
  std::vector<std::shared_ptr<engine::Prefab>> templates;
  ASSERT_TRUE(data->CharacterData());
  for (const auto& character : data->CharacterData()->data) templates.push_back(character.bulletTemplate);
  for (const auto& [type, prefab] : drops->data) templates.push_back(prefab);
  EXPECT_EQ(templates.size(), data->CharacterData()->data.size() + 7) << "five bullets and seven drops";
  for (const auto& prefab : templates) {
    ASSERT_TRUE(prefab);
    engine::Instantiate(*prefab);
  }

  EXPECT_TRUE(MissingAssetLines(log).empty()) << Joined(MissingAssetLines(log));
}

TEST_F(AssetReferences, EverySceneRunsWithoutAMissingAsset) {
  constexpr int FRAMES = 180;  // long enough for the start-up sounds, skeletons and first spawns
  for (const std::string& scene : AssetNames("scenes")) {
    SCOPED_TRACE("scene " + scene);
    NewWorld();
    engine::Assets::ClearCache();
    engine::LogCapture log;
    ASSERT_TRUE(world->LoadScene(scene));
    Step(FRAMES);
    EXPECT_TRUE(MissingAssetLines(log).empty()) << Joined(MissingAssetLines(log));
  }
}

}  // namespace
}  // namespace data_tests
