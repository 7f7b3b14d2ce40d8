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

// Draws through the SDL surface backend and checks the result by reading pixels back, both from
// the backend and from a saved PNG. The fixture hands the backend to the world's renderer but
// keeps a plain pointer to it for reading. Its tests set up a scene with a camera, step the world,
// then look up colours at world positions through that camera. The batch test needs no world: it
// presents two draw lists to two backends of its own and compares the images pixel by pixel.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;

// Alpha is not compared. On a 0 to 1 scale the tolerance lets a channel be 5 of 255 levels off
// (0.0196) but not 6 (0.0235).
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class Screenshot : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    auto owned = std::make_unique<engine::SdlSurfaceBackend>(engine::ScreenInfo{WIDTH, HEIGHT});
    // Taken before the move below, which leaves the owning pointer empty. The renderer then owns
    // the backend.
    backend = owned.get();
    ASSERT_TRUE(backend->ok());
    world->GetSystem<engine::Renderer>().SetBackend(std::move(owned));
    // The process id keeps test runs that go on side by side from sharing a file.
    path = (std::filesystem::temp_directory_path() /
            ("render_screenshot_test_" + std::to_string(::getpid()) + ".png"))
               .string();
    // A file left under this name must not pass for the one the test writes.
    std::filesystem::remove(path);
  }
  void TearDown() override {
    std::filesystem::remove(path);
    RenderTest::TearDown();
  }
  // Needs a main camera, so call it only once the scene has one. The parameter hides the fixture's
  // world member. The casts drop the fraction: 319.9 reads pixel 319.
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
  // Same height as the soil sample at x 1, so a soil row drawn without its gap fails here.
  EXPECT_TRUE(Near(PixelAtWorld({9, 0.5f, 0}), Color::FromHex("#87CEEB")));   // the gap shows the sky

  ASSERT_TRUE(backend->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, WIDTH);
  EXPECT_EQ(loaded->h, HEIGHT);
  // Gives four bytes per pixel whatever format the PNG was decoded to, which the loop below relies
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  std::set<uint32_t> colours;
  // Every second row and column is enough: 320 by 180 samples.
  for (int y = 0; y < rgba->h; y += 2) {
    // Rows are pitch bytes apart, which may be more than width times four.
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
  // No such file exists, so the 4 by 4 shape is filled with the sprite's colour. It reaches 2
  // units from the centre: the origin is green and (3, 3) is background.
  sprite->image = "sprites/does_not_exist.png";
  sprite->color = Color::FromHex("#00FF00");
  sprite->size = {4, 4};
  auto* r = GameObject::Create("Pic")->AddComponent<engine::SpriteRenderer>();
  r->sprite = sprite;
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::FromHex("#00FF00")));
  EXPECT_TRUE(Near(PixelAtWorld({3, 3, 0}), Color::black()));
}

// A batch draws each piece as the command it stands for would, in order: overlapping translucent
// pieces of several colours, fractional edges and a clip give the same pixels either way.
TEST(SurfaceBatch, DrawsTheSamePixelsAsItsPiecesAsCommands) {
  constexpr int W = 48;
  constexpr int H = 32;
  engine::SdlSurfaceBackend separate(engine::ScreenInfo{W, H});
  engine::SdlSurfaceBackend batched(engine::ScreenInfo{W, H});
  ASSERT_TRUE(separate.ok() && batched.ok());
  // One key for all pieces, so it gives no order between them.
  const engine::SortKey key = engine::SortKey::World(0, 0);
  const Color half{0.9f, 0.2f, 0.1f, 0.5f};
  const Color solid{0.1f, 0.6f, 0.3f, 1};
  const Color faint{0.2f, 0.3f, 0.9f, 0.3f};
  const engine::Rect rects[] = {{2.4f, 3.5f, 20.2f, 9.5f}, {10.5f, 6.49f, 15, 12}, {0, 20.5f, 47.6f, 4}};
  const engine::Vector2 triangle[3] = {{4.3f, 8.2f}, {30.7f, 9.9f}, {15.5f, 28.6f}};
  engine::DrawList one;
  engine::DrawList many;
  for (engine::DrawList* list : {&one, &many}) list->PushClip({1.5f, 1, 40, 29});
  one.FillRect(rects[0], half, key);
  one.FillPolygon(triangle, faint, key);
  one.FillRect(rects[1], solid, key);
  one.FillRect(rects[2], half, key);
  one.FillRect(rects[1], faint, key);
  many.BatchRect(rects[0], half, key);
  many.BatchTriangle(triangle[0], triangle[1], triangle[2], faint, key);
  many.BatchRect(rects[1], solid, key);
  many.BatchRect(rects[2], half, key);
  many.BatchRect(rects[1], faint, key);
  // Proves the five pieces were joined into one command; otherwise the comparison would say
  // nothing about batching.
  ASSERT_EQ(many.size(), 1u);
  separate.Present(one, Color::black());
  batched.Present(many, Color::black());
  int differing = 0;
  int painted = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const Color a = separate.PixelAt(x, y);
      const Color b = batched.PixelAt(x, y);
      // Compared exactly, without the tolerance of Near, so a single level of rounding counts.
      differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
      painted += a.r != 0 || a.g != 0 || a.b != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  // Two blank images would also match, so more than 384 of the 1536 pixels must be painted.
  EXPECT_GT(painted, W * H / 4);
}

}  // namespace
