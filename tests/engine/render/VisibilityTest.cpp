// Became-visible / became-invisible notices as the camera moves and the renderer changes state.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VisibilityListener.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Camera;
using engine::GameObject;
using engine::SpriteRenderer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class VisibilityProbe final : public engine::Component, public engine::VisibilityListener {
 public:
  std::vector<std::string> log;
  void OnBecameVisible() override { log.emplace_back("visible"); }
  void OnBecameInvisible() override { log.emplace_back("invisible"); }
};

class Visibility : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    camObject = GameObject::Create("Cam");
    camObject->tag = "MainCamera";
    camObject->AddComponent<Camera>()->orthographicSize = 5;  // 1280 x 720 surface: view 17.8 x 10
    target = GameObject::Create("Target");
    target->transform()->SetPosition({30, 0, 0});
    renderer = target->AddComponent<SpriteRenderer>();
    renderer->sprite = engine::Assets::Get<engine::Sprite>("hero");  // 0.8 x 1.6
    probe = target->AddComponent<VisibilityProbe>();
  }
  void MoveCamera(float x) { camObject->transform()->SetPosition({x, 0, -10}); }

  GameObject* camObject = nullptr;
  GameObject* target = nullptr;
  SpriteRenderer* renderer = nullptr;
  VisibilityProbe* probe = nullptr;
};

TEST_F(Visibility, CameraMovingAcross_ReportsEachChangeOnce) {
  MoveCamera(0);
  Step(2);
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_THAT(probe->log, IsEmpty());

  // Half width 8.9 plus the sprite's half width 0.4: the edges touch at x = 20.7.
  MoveCamera(20.6f);
  Step();
  EXPECT_FALSE(renderer->isVisible());
  MoveCamera(20.8f);
  Step();
  EXPECT_TRUE(renderer->isVisible());
  MoveCamera(30);
  Step(3);
  EXPECT_THAT(probe->log, ElementsAre("visible"));

  MoveCamera(60);
  Step();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_THAT(probe->log, ElementsAre("visible", "invisible"));
}

TEST_F(Visibility, DisablingOrDeactivatingWhileSeen_ReportsInvisibleAtOnce) {
  MoveCamera(30);
  Step();
  ASSERT_THAT(probe->log, ElementsAre("visible"));

  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_THAT(probe->log, ElementsAre("visible", "invisible"));
  renderer->SetEnabled(true);
  Step();
  EXPECT_THAT(probe->log, ElementsAre("visible", "invisible", "visible"));

  target->SetActive(false);
  EXPECT_THAT(probe->log, ElementsAre("visible", "invisible", "visible", "invisible"));
  Step(2);
  EXPECT_EQ(probe->log.size(), 4u);
}

TEST_F(Visibility, AnyEnabledCameraCounts_NoSpriteIsNeverVisible) {
  MoveCamera(0);
  GameObject* second = GameObject::Create("Second");
  second->transform()->SetPosition({30, 0, -10});
  auto* secondCam = second->AddComponent<Camera>();
  Step();
  EXPECT_TRUE(renderer->isVisible());
  secondCam->SetEnabled(false);
  Step();
  EXPECT_FALSE(renderer->isVisible());

  secondCam->SetEnabled(true);
  renderer->sprite.reset();
  Step();
  EXPECT_FALSE(renderer->isVisible());
}

}  // namespace
