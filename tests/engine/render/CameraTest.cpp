// Camera mappings between world, viewport, screen and canvas, and the choice of main camera.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Fixes the surface size and the camera pose, so every expected value in these tests can be worked
// out by hand.
class CameraMapping : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the next statement already uses its world.
    RenderTest::SetUp();
    world->GetSystem<engine::Renderer>().SetBackend(
        std::make_unique<engine::NullBackend>(engine::ScreenInfo{800, 400}));
    GameObject* go = GameObject::Create("Cam");
    // At z = -10 the camera is 10 units from the plane z = 0, which is the depth most rows of the
    // table expect.
    go->transform()->SetPosition({10, 5, -10});
    cam = go->AddComponent<Camera>();
    cam->orthographicSize = 4;  // view 16 x 8 world units on an 800 x 400 surface: 50 px per unit
  }
  Camera* cam = nullptr;
};

// A failure is reported at these lines, not at the caller, so the table test adds a trace naming
// the point.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// World (14, 5, 2) lies 4 units right of the centre: 4 / 16 + 0.5 = 0.75 of the width, or 600 px.
// Its depth is 2 - (-10) = 12. Screen y runs down, so viewport y = 1 becomes pixel 0.
TEST_F(CameraMapping, WorldViewportScreen_TableOfPoints) {
  struct Case {
    Vector3 world;
    Vector3 viewport;
    Vector2 screen;  // origin top left
  };
  const Case cases[] = {
      {{10, 5, 0}, {0.5f, 0.5f, 10}, {400, 200}},  // camera centre
      {{2, 1, 0}, {0, 0, 10}, {0, 400}},           // bottom left corner
      {{18, 9, 0}, {1, 1, 10}, {800, 0}},          // top right corner
      {{14, 5, 2}, {0.75f, 0.5f, 12}, {600, 200}},
      {{-6, 5, 0}, {-0.5f, 0.5f, 10}, {-400, 200}},  // outside the view maps outside 0..1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    const Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    // The depth goes back in with the pixel, since a screen position alone does not say how far
    // away the point was.
    const Vector3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, c.viewport.z});
    ExpectNear(back, c.world);
  }
}

TEST_F(CameraMapping, ViewBoundsAndCanvasPoint_FollowAspectAndViewportRect) {
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  engine::Bounds b = cam->viewBounds();
  EXPECT_FLOAT_EQ(b.size.x, 16);
  EXPECT_FLOAT_EQ(b.size.y, 8);
  // Canvas coordinates are centred on the screen, y up, in canvas units.
  const Vector2 canvas = cam->WorldToCanvasPoint({14, 7, 0}, {1920, 1080});
  // The point is a quarter of the view from the centre on both axes, 4 of 16 and 2 of 8 units,
  // hence 1920 / 4 and 1080 / 4.
  EXPECT_NEAR(canvas.x, 480, 1e-3f);
  EXPECT_NEAR(canvas.y, 270, 1e-3f);
  const Vector2 centre = cam->WorldToCanvasPoint({10, 5, 0}, {1920, 1080});
  EXPECT_NEAR(centre.x, 0, 1e-4f);
  EXPECT_NEAR(centre.y, 0, 1e-4f);

  // The right half of the surface: 400 x 400 pixels, aspect 1.
  cam->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  const engine::Rect px = cam->pixelRect();
  EXPECT_FLOAT_EQ(px.x, 400);
  EXPECT_FLOAT_EQ(px.width, 400);
  const Vector3 s = cam->WorldToScreenPoint({10, 5, 0});
  // The camera centre falls in the middle of its own half: 400 + 400 / 2 = 600, while y stays at
  // 200.
  EXPECT_NEAR(s.x, 600, 1e-3f);
  EXPECT_NEAR(s.y, 200, 1e-3f);
}

TEST_F(CameraMapping, Main_PrefersEnabledTaggedCamera_ElseFirstEnabled) {
  EXPECT_EQ(Camera::main(), cam);
  GameObject* tagged = GameObject::Create("Tagged");
  tagged->tag = "MainCamera";
  auto* taggedCam = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), taggedCam);
  taggedCam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), cam);
  // Enabled again first, so that the inactive object is the only reason the tagged camera is
  // passed over next.
  taggedCam->SetEnabled(true);
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(), cam);
  cam->SetEnabled(false);
  // The tagged camera is itself still enabled, but its object is inactive, so no camera qualifies
  // and the result is null.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
