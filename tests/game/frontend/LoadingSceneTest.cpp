// Scene changes behind the loading overlay and the cold start from the first scene.

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/frontend/LoadingScene.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;

class LoadingSceneTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::PlayerPrefs::Use(&store);
    previousRoot = engine::Assets::Root();
    engine::Assets::SetRoot(testing_support::FixturePath(""));
    GameObject* go = GameObject::Create("Loading");
    go->SetActive(false);
    loading = go->AddComponent<game::LoadingScene>();
    loading->menuScene = "FrontTarget";
    overlay = GameObject::Create("Overlay");
    overlay->SetActive(false);
    loading->firstLoad = overlay;
    loading->container = overlay;
    go->SetActive(true);
    engine::DontDestroyOnLoad(go);
    engine::DontDestroyOnLoad(overlay);
  }
  void TearDown() override {
    WorldTest::TearDown();
    engine::PlayerPrefs::Use(nullptr);
    engine::Assets::SetRoot(previousRoot);
  }

  engine::MemorySettingsStore store;
  std::string previousRoot;
  game::LoadingScene* loading = nullptr;
  GameObject* overlay = nullptr;
};

TEST_F(LoadingSceneTest, LoadLevel_ActivatesAfterTheGivenTime_HidesOverlay100msLater) {
  loading->LoadLevel("FrontTarget", 2);
  EXPECT_TRUE(overlay->activeSelf());
  Step(119, 1.0f / 60);  // 1.98 s
  EXPECT_NE(world->activeSceneName(), "FrontTarget");
  Step(3, 1.0f / 60);  // 2.03 s: allowed, activated at the end of that frame
  EXPECT_EQ(world->activeSceneName(), "FrontTarget");
  EXPECT_TRUE(overlay->activeSelf());
  Step(7, 1.0f / 60);
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(LoadingSceneTest, FirstLoad_WaitsRealTimeEvenAtTimeScaleZero) {
  engine::Time::SetTimeScale(0);
  loading->FirstLoad(4);
  Step(239, 1.0f / 60);
  EXPECT_EQ(world->activeSceneName(), "");
  Step(3, 1.0f / 60);
  EXPECT_EQ(world->activeSceneName(), "FrontTarget");
}

}  // namespace
