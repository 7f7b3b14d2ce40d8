// Scene changes behind the loading overlay and the cold start from the first scene.

#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/LoadingScene.h"
#include "game/level/SceneChanger.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using engine::GameObject;

// Drives a hand-built loading overlay in frames of 1/60 s, so that a load time in seconds becomes
// a number of steps. The fixture wires one LoadingScene to a bar, a runner and two overlays; the
// tests start loads, step to just before or past the given time, and check the scene, the overlay
// or the runner. The overlay and the data manager are kept across scene changes because the tests
// still use them after a load. The bar's width gives the runner its range, -500 to 500.
constexpr float BAR_WIDTH = 1000;

class LoadingSceneTest : public frontend_tests::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();  // the data manager reads the authored tables
    engine::DontDestroyOnLoad(data->gameObject());
    // Read before the root moves to the fixtures, since TearDown has to put this value back for
    // the tests that follow.
    previousRoot = engine::Assets::Root();
    engine::Assets::SetRoot(testing_support::FixturePath(""));
    GameObject* go = GameObject::Create("Loading");
    // Stays inactive while its parts are wired and is switched on once every field LoadingScene
    // needs is set.
    go->SetActive(false);
    go->AddComponent<engine::Canvas>();
    loading = go->AddComponent<game::LoadingScene>();
    firstLoad = GameObject::Create("FirstLoad");
    container = GameObject::Create("Container");
    for (GameObject* overlay : {firstLoad, container}) {
      overlay->transform()->SetParent(go->transform(), false);
      overlay->SetActive(false);
    }
    GameObject* bar = GameObject::Create("Bar");
    bar->transform()->SetParent(container->transform(), false);
    bar->AddComponent<engine::RectTransform>()->sizeDelta = {BAR_WIDTH, 50};
    loading->progressBar = bar->AddComponent<engine::Image>();
    GameObject* runner = GameObject::Create("Runner");
    runner->transform()->SetParent(bar->transform(), false);
    loading->skel = runner->AddComponent<engine::SkeletonGraphic>();
    loading->firstLoad = firstLoad;
    loading->container = container;
    go->SetActive(true);
    engine::DontDestroyOnLoad(go);
  }
  void TearDown() override {
    FrontendTest::TearDown();
    engine::Assets::SetRoot(previousRoot);
  }
  // Measured from the bar, the runner's parent, so it can be compared directly with the fill.
  float RunnerX() const { return loading->skel->transform()->localPosition().x; }

  std::string previousRoot;
  game::LoadingScene* loading = nullptr;
  GameObject* firstLoad = nullptr;
  GameObject* container = nullptr;
};

TEST_F(LoadingSceneTest, LoadLevel_RunnerFollowsTheFill_ActivatesAfterTheGivenTime_HidesOverlay100msLater) {
  EXPECT_EQ(game::SceneChanger::Current(), loading);
  loading->LoadLevel("FrontTarget", 2);
  EXPECT_TRUE(container->activeSelf());
  EXPECT_FLOAT_EQ(loading->progressBar->fillAmount(), 0);
  EXPECT_FLOAT_EQ(RunnerX(), -BAR_WIDTH / 2);
  EXPECT_EQ(loading->skel->animationName, "run");  // dressed in the current skin
  ASSERT_TRUE(loading->skel->skeletonData);

  // 60 frames are 1 s of the 2 s load, so the fill must be under way but not complete.
  Step(60, 1.0f / 60);
  const float fill = loading->progressBar->fillAmount();
  EXPECT_GT(fill, 0.3f);
  EXPECT_LT(fill, 1.0f);
  // The fill maps linearly onto the bar: 0 gives -500, 0.5 gives 0 and 1 gives 500.
  EXPECT_NEAR(RunnerX(), -BAR_WIDTH / 2 + fill * BAR_WIDTH, 0.5f);

  Step(59, 1.0f / 60);  // 1.98 s
  EXPECT_NE(world->activeSceneName(), "FrontTarget");
  Step(3, 1.0f / 60);  // 2.03 s: allowed, activated at the end of that frame
  EXPECT_EQ(world->activeSceneName(), "FrontTarget");
  EXPECT_NEAR(RunnerX(), BAR_WIDTH / 2, 0.5f);
  EXPECT_TRUE(container->activeSelf());
  // 7 frames are about 117 ms, just past the overlay's 100 ms.
  Step(7, 1.0f / 60);
  EXPECT_FALSE(container->activeSelf());
  EXPECT_FALSE(loading->isLoading());
}

TEST_F(LoadingSceneTest, SecondLoadWhileOneRuns_IsIgnored_ALaterOneRuns) {
  loading->LoadMenuScene(2);
  loading->LoadLevel("FrontTarget", 2);  // a double tap on another button
  // About 2.17 s, which covers the 2 s load and the 100 ms of overlay after it, so the next
  // LoadLevel no longer meets a running load.
  Step(130, 1.0f / 60);
  EXPECT_EQ(world->activeSceneName(), "Menu");
  loading->LoadLevel("FrontTarget", 1);
  Step(70, 1.0f / 60);
  EXPECT_EQ(world->activeSceneName(), "FrontTarget");
}

TEST_F(LoadingSceneTest, ASkinChangedBetweenLoads_RunsOnTheNextLoad) {
  loading->LoadLevel("FrontTarget", 1);
  // A copy, not a reference: the field is replaced by the next load and would otherwise be
  // compared with itself.
  const auto firstSkin = loading->skel->skeletonData;
  Step(70, 1.0f / 60);
  data->SelectSkin(2);
  loading->LoadMenuScene(1);
  ASSERT_TRUE(loading->skel->skeletonData);
  EXPECT_NE(loading->skel->skeletonData, firstSkin);
  EXPECT_EQ(loading->skel->skeletonData, data->SkinData()->GetSkinInfoByID(2)->skeletonDataAsset);
}

TEST_F(LoadingSceneTest, FirstLoad_WaitsRealTimeEvenAtTimeScaleZero_ThenHides) {
  engine::Time::SetTimeScale(0);
  loading->FirstLoad(4);
  EXPECT_TRUE(firstLoad->activeSelf());
  // 239 frames are 3.98 s of real time, just short of the 4 s; three more reach 4.03 s. Scaled
  // time stands still throughout.
  Step(239, 1.0f / 60);
  EXPECT_NE(world->activeSceneName(), "Menu");
  Step(3, 1.0f / 60);
  EXPECT_EQ(world->activeSceneName(), "Menu");
  // Back to 1 before the overlay's last 100 ms, so hiding is checked at normal speed only.
  engine::Time::SetTimeScale(1);
  Step(8, 1.0f / 60);
  EXPECT_FALSE(firstLoad->activeSelf());
}

}  // namespace
