// The distant backdrop: where its copies sit as the camera moves, and that they cover the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/camera/ParallaxLayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestSupport.h"

using engine::GameObject;
using engine::ParallaxLayer;
using engine::Vector2;

namespace {

class Backdrop : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // 1000 x 500 pixels, size 5: the view is 20 x 10 world units, 50 px per unit.
    world->GetSystem<engine::Renderer>().SetBackend(
        std::make_unique<engine::NullBackend>(engine::ScreenInfo{1000, 500}));
    camera = GameObject::Create("camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    GameObject* go = GameObject::Create("hills");
    go->transform()->SetPosition({0, -2, 0});
    layer = go->AddComponent<ParallaxLayer>();
    layer->sprite = std::make_shared<engine::Sprite>();
    layer->sprite->size = {6, 3};
    layer->parallax = {0.25f, 0.5f};
  }
  GameObject* camera = nullptr;
  ParallaxLayer* layer = nullptr;
};

TEST_F(Backdrop, CopiesTrailTheCameraByTheirParallax) {
  const engine::Bounds still = layer->CopyBounds({0, 0}, 0);
  EXPECT_FLOAT_EQ(still.min().x, 0);
  EXPECT_FLOAT_EQ(still.min().y, -2);
  // The camera moves 8 right and 4 up: the layer follows 3/4 and 1/2 of that, so on screen it
  // moves 2 left and 2 down, slower than the level.
  const engine::Bounds moved = layer->CopyBounds({8, 4}, 1);
  EXPECT_FLOAT_EQ(moved.min().x, 6 + 6);
  EXPECT_FLOAT_EQ(moved.min().y, 0);
  layer->parallax = {1, 1};
  EXPECT_FLOAT_EQ(layer->CopyBounds({8, 4}, 0).min().x, 0) << "parallax 1 sits in the level";
}

TEST_F(Backdrop, CopiesCoverTheViewWidthAndTheFillCoversBelow) {
  layer->fillBelow = engine::Color::FromHex("#336633");
  for (float x : {0.0f, 37.5f, -123.0f}) {
    camera->transform()->SetPosition({x, 0, -10});
    const engine::DrawList& list = world->GetSystem<engine::Renderer>().BuildFrame();
    float left = 1e9f;
    float right = -1e9f;
    bool fill = false;
    for (const engine::DrawCommand& c : list.commands()) {
      if (c.kind == engine::DrawKind::Image) {
        left = std::min(left, c.rect.x);
        right = std::max(right, c.rect.x + c.rect.width);
      } else if (c.kind == engine::DrawKind::FilledRect) {
        fill = true;
        EXPECT_NEAR(c.rect.y + c.rect.height, 500, 0.01f) << "the fill reaches the view's bottom";
      }
    }
    EXPECT_LE(left, 0) << "camera at " << x;
    EXPECT_GE(right, 1000) << "camera at " << x;
    EXPECT_TRUE(fill);
  }
}

}  // namespace
