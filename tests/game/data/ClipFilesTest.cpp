// Every clip the game can play has its sound: each clip a scene, a template or a table names
// decodes from its WAV, and every clip's data agrees with its WAV's length. A clip added to the
// data without a sound fails here by name; tools/make_sounds.py makes the missing ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/game/data/DataTestSupport.h"

namespace data_tests {
namespace {

namespace fs = std::filesystem;

constexpr int SCENE_FRAMES = 30;  // the scenes' first-frame sounds and spawns

std::vector<std::string> Stems(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(engine::Assets::Path(folder))) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

using ClipFiles = DataTest;

TEST_F(ClipFiles, EveryClipThatAScenesTemplateOrTableNamesHasASound) {
  engine::Assets::ClearCache();
  for (const std::string& scene : Stems("scenes", ".json")) {
    SCOPED_TRACE("scene " + scene);
    NewWorld();
    ASSERT_TRUE(world->LoadScene(scene));
    Step(SCENE_FRAMES);
  }
  NewWorld();
  StartManager();  // the tables, with the characters' voices
  // Every template, also those no scene names yet, built under an inactive parent so that its
  // fields (and clips) load without its components starting.
  engine::GameObject* shelf = engine::GameObject::Create("Templates");
  shelf->SetActive(false);
  for (const std::string& name : Stems("prefabs", ".json")) {
    engine::Instantiate(engine::Assets::Get<engine::Prefab>(name), shelf->transform());
  }

  std::vector<std::string> silent;
  std::vector<std::string> named;
  for (const auto& clip : engine::Assets::Loaded<engine::AudioClip>()) {
    named.push_back(clip->assetName);
    if (clip->samples().empty()) silent.push_back(clip->assetName);
  }
  EXPECT_TRUE(silent.empty()) << "no sound for: " << Joined(silent)
                              << " (run tools/make_sounds.py and check in assets/audio/)";
  for (const char* expected : {"level_bgm", "player_jump", "voice_pip"}) {
    EXPECT_NE(std::find(named.begin(), named.end(), expected), named.end()) << expected << " was not loaded";
  }
}

TEST_F(ClipFiles, EachClipsDataAndWavGoTogetherWithTheSameLength) {
  const std::vector<std::string> data = Stems("audio", ".json");
  EXPECT_EQ(Stems("audio", ".wav"), data);
  for (const char* music : {"menu_bgm", "level_bgm", "boss_bgm"}) {
    EXPECT_NE(std::find(data.begin(), data.end(), music), data.end()) << music;
  }
  for (const std::string& name : data) {
    SCOPED_TRACE(name);
    auto json = engine::LoadJsonFile(engine::Assets::Path("audio/" + name + ".json"));
    ASSERT_TRUE(json && json->contains("length"));
    std::string error;
    auto sound = engine::AudioClip::FromWavFile(engine::Assets::Path("audio/" + name + ".wav"), &error);
    ASSERT_TRUE(sound) << error;
    EXPECT_FALSE(sound->samples().empty());
    EXPECT_NEAR((*json)["length"].get<float>(), sound->length, engine::AudioClip::LENGTH_TOLERANCE);
  }
}

}  // namespace
}  // namespace data_tests
