// A level-like fixture with an on-screen button, drawn offscreen: the button and its label land
// on top of the world, and a replayed virtual-button press reaches the button by name.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Project.h"
#include "engine/render/Input.h"
#include "engine/sdl/SdlSurfaceBackend.h"
#include "engine/ui/Button.h"
#include "tests/support/TestSupport.h"

namespace {

bool Near(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class UiScene : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = engine::Assets::Root();
    engine::Assets::SetRoot(testing_support::FixturePath(""));
    engine::Assets::ClearCache();
  }
  void TearDown() override {
    engine::Assets::SetRoot(previousRoot);
    engine::Assets::ClearCache();
    engine::Project::Reload();
  }
  std::string previousRoot;
};

TEST_F(UiScene, ButtonDrawsOverTheWorld_AndAnswersItsVirtualButtonName) {
  engine::AppOptions options;
  options.headless = true;
  options.scene = "RenderUi";
  engine::Application app(options);
  auto owned = std::make_unique<engine::SdlSurfaceBackend>(engine::ScreenInfo{1280, 720});
  engine::SdlSurfaceBackend* surface = owned.get();
  app.SetBackend(std::move(owned));
  ASSERT_TRUE(app.Start());
  app.Frame(1.0f / 60);

  // Bottom-right button, 260 reference units square at 2/3 scale, 80 units in from the corner.
  EXPECT_TRUE(Near(surface->PixelAt(1062, 502), engine::Color::FromHex("#F28C28")));
  EXPECT_TRUE(Near(surface->PixelAt(1040, 502), engine::Color::FromHex("#87CEEB")));  // sky beside it
  int labelPixels = 0;
  for (int x = 1060; x < 1220; ++x) {
    if (Near(surface->PixelAt(x, 580), engine::Color::white())) ++labelPixels;
  }
  EXPECT_GT(labelPixels, 10);  // "JUMP" crosses the button's middle row

  auto* button = app.world().FindObjectOfType<engine::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isPressed());
  engine::Input::PressButton("Jump");
  app.Frame(1.0f / 60);
  EXPECT_TRUE(button->isPressed());
  engine::Input::ReleaseButton("Jump");
  app.Frame(1.0f / 60);
  EXPECT_FALSE(button->isPressed());
}

}  // namespace
