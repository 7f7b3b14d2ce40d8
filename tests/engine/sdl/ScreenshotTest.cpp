// The offscreen backend draws a small scene into a PNG that a person can read: terrain, player,
// item, enemy and text in distinct colours.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlSurfaceBackend.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;

bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class Screenshot : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    auto owned = std::make_unique<engine::SdlSurfaceBackend>(engine::ScreenInfo{WIDTH, HEIGHT});
    backend = owned.get();
    ASSERT_TRUE(backend->ok());
    world->GetSystem<engine::Renderer>().SetBackend(std::move(owned));
    path = (std::filesystem::temp_directory_path() /
            ("render_screenshot_test_" + std::to_string(::getpid()) + ".png"))
               .string();
    std::filesystem::remove(path);
  }
  void TearDown() override {
    std::filesystem::remove(path);
    RenderTest::TearDown();
  }
  Color PixelAtWorld(engine::Vector3 world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return backend->PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  engine::SdlSurfaceBackend* backend = nullptr;
  std::string path;
};

TEST_F(Screenshot, FixtureScene_WritesAReadablePng) {
  ASSERT_TRUE(world->LoadScene("RenderBasic"));
  Step(10);

  // What sits where, by colour.
  EXPECT_TRUE(Near(PixelAtWorld({3, 2.8f, 0}), Color::FromHex("#2F6FE0")));   // hero
  EXPECT_TRUE(Near(PixelAtWorld({10, 7, 0}), Color::FromHex("#FFD23F")));     // coin
  EXPECT_TRUE(Near(PixelAtWorld({12, 2.3f, 0}), Color::FromHex("#D7263D")));  // spike
  EXPECT_TRUE(Near(PixelAtWorld({1, 1.5f, 0}), Color::FromHex("#3FA34D")));   // grass row
  EXPECT_TRUE(Near(PixelAtWorld({1, 0.5f, 0}), Color::FromHex("#6B4F2A")));   // soil row
  EXPECT_TRUE(Near(PixelAtWorld({9, 0.5f, 0}), Color::FromHex("#87CEEB")));   // the gap shows the sky

  ASSERT_TRUE(backend->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, WIDTH);
  EXPECT_EQ(loaded->h, HEIGHT);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  std::set<uint32_t> colours;
  for (int y = 0; y < rgba->h; y += 2) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; x += 2) {
      uint32_t px = 0;
      SDL_memcpy(&px, row + static_cast<ptrdiff_t>(x) * 4, 4);
      colours.insert(px);
    }
  }
  SDL_FreeSurface(rgba);
  // Sky, grass, soil, brick, hero, coin, spike, line, text and its edges.
  EXPECT_GE(colours.size(), 9u);
}

TEST_F(Screenshot, ImageSprites_FallBackToTheirShape_WhenThePngIsUnreadable) {
  GameObject* cam = GameObject::Create("Cam");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->backgroundColor = Color::black();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = "sprites/does_not_exist.png";
  sprite->color = Color::FromHex("#00FF00");
  sprite->size = {4, 4};
  auto* r = GameObject::Create("Pic")->AddComponent<engine::SpriteRenderer>();
  r->sprite = sprite;
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::FromHex("#00FF00")));
  EXPECT_TRUE(Near(PixelAtWorld({3, 3, 0}), Color::black()));
}

}  // namespace
