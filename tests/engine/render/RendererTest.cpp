// What the Renderer hands the backend: world drawables through the main camera, sorted by sorting
// layer and order, then canvas drawers by sorting order; and sprite assets with safe defaults.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::GameObject;
using engine::Renderer;
using engine::SortKey;
using engine::SpriteRenderer;

namespace {

// A canvas drawer that paints one strip, 10 high and as wide as the screen, and counts its calls.
// Its colour shows where it landed in the draw order, and the count shows whether it was called
// twice in a frame.
class FakeCanvas final : public engine::Component, public engine::CanvasDrawer {
 public:
  int sortingOrder = 0;
  Color color = Color::white();
  int draws = 0;
  void Draw(engine::DrawList& list, const engine::ScreenInfo& screen) override {
    ++draws;
    list.FillRect({0, 0, screen.size().x, 10}, color, SortKey::Canvas(sortingOrder, 0));
  }
};

class Rendering : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    GameObject* cam = GameObject::Create("Cam");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    // The sprite is built in code and stored under a name, so that MakeSprite can fetch it without
    // a file in the fixtures.
    auto white = std::make_shared<engine::Sprite>();
    white->size = {0.8f, 1.6f};
    engine::Assets::Put<engine::Sprite>("white", white);
  }
  SpriteRenderer* MakeSprite(const std::string& name, Color color, const std::string& layer, int order,
                             engine::Vector3 position = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = engine::Assets::Get<engine::Sprite>("white");
    r->color = color;
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }
  // Lists the colours in command order. Tests give each drawable its own colour and so read the
  // draw order from the list.
  std::vector<Color> Colours(const engine::DrawList& list) {
    std::vector<Color> out;
    for (const DrawCommand& c : list.commands()) out.push_back(c.color);
    return out;
  }
  Renderer& renderer() { return world->GetSystem<Renderer>(); }
};

TEST_F(Rendering, WorldSortsByLayerThenOrder_CanvasesFollowBySortingOrder) {
  const Color a{0.1f, 0, 0, 1};
  const Color b{0.2f, 0, 0, 1};
  const Color c{0.3f, 0, 0, 1};
  const Color d{0.4f, 0, 0, 1};
  // The sprite is white, so each command's colour is the renderer's.
  MakeSprite("ItemLow", c, "Item", -5);
  // The sprites are made out of their final order, so creation order cannot produce the expected
  // result.
  MakeSprite("DefaultHigh", b, "Default", 3);
  MakeSprite("DefaultLow", a, "Default", -1);
  MakeSprite("ItemHigh", d, "Item", 0);

  FakeCanvas* top = GameObject::Create("Top")->AddComponent<FakeCanvas>();
  top->sortingOrder = 20;
  top->color = {0, 0, 0.9f, 1};
  FakeCanvas* under = GameObject::Create("Under")->AddComponent<FakeCanvas>();
  under->sortingOrder = 10;
  under->color = {0, 0, 0.5f, 1};
  // The canvas with the higher order is registered first, so registration order cannot pass for
  // sorting either.
  renderer().AddCanvasDrawer(*top);
  renderer().AddCanvasDrawer(*under);
  renderer().AddCanvasDrawer(*under);  // no double registration

  Step();
  // The layer outranks the order: c has order -5 in "Item" but still follows b, which has order 3
  // in "Default". Both canvases come after all the world sprites.
  EXPECT_THAT(Colours(renderer().lastFrame()), ::testing::ElementsAre(a, b, c, d, under->color, top->color));
  EXPECT_EQ(under->draws, 1);

  // A destroyed drawer is dropped without unregistering itself.
  engine::Destroy(top->gameObject());
  Step();
  // Four sprites and the one canvas still registered make five commands; removing that canvas
  // below leaves four.
  EXPECT_EQ(renderer().lastFrame().size(), 5u);
  renderer().RemoveCanvasDrawer(*under);
  Step();
  EXPECT_EQ(renderer().lastFrame().size(), 4u);
}

// A drawable keeps its sorting-layer index until its layer name or the project's list changes.
TEST_F(Rendering, SortKey_FollowsTheLayerNameAndTheProjectsLayerList) {
  SpriteRenderer* s = MakeSprite("s", Color::white(), "Default", 4);
  // An index is the place in this list: "Back" is 0, "Default" 1 and "Front" 2.
  engine::Project::Mutable().sortingLayers = std::vector<std::string>{"Back", "Default", "Front"};
  EXPECT_EQ(s->sortKey(), SortKey::World(1, 4));
  s->sortingLayerName = "Front";
  EXPECT_EQ(s->sortKey(), SortKey::World(2, 4));
  // A name that is not in the list falls back to index 0.
  s->sortingLayerName = "Nowhere";
  EXPECT_EQ(s->sortingLayerID(), 0);
  s->sortingLayerName = "Default";
  EXPECT_EQ(s->sortingLayerID(), 1);
  // A copy of the three-layer list, assigned again further down. "Default" then has to go from 0
  // back to 1, although the sprite's layer name did not change.
  const engine::SortingLayerList three = engine::Project::Settings().sortingLayers;
  engine::Project::Mutable().sortingLayers = std::vector<std::string>{"Default", "Back"};
  EXPECT_EQ(s->sortingLayerID(), 0);
  engine::Project::Mutable().sortingLayers = three;
  EXPECT_EQ(s->sortingLayerID(), 1);
  engine::Project::Reload();
  // The reloaded settings decide the index, so it is looked up instead of written as a number.
  EXPECT_EQ(s->sortingLayerID(), engine::Project::SortingLayerIndex("Default"));
  // The key must also reach the draw command, not just the renderer's own getter.
  renderer().BuildFrame();
  EXPECT_EQ(renderer().lastFrame().commands()[0].key,
            SortKey::World(engine::Project::SortingLayerIndex("Default"), 4));
}

TEST_F(Rendering, SpriteRenderer_PlacesScalesFlipsAndCulls) {
  SpriteRenderer* r = MakeSprite("Hero", Color::white(), "Default", 0, {1, 1, 0});
  r->transform()->SetLocalScale({-2, 1, 1});
  // At x = 100 this sprite lies far outside the view, which reaches about 8.9 units to each side,
  // so only one command is expected.
  MakeSprite("FarAway", Color::white(), "Default", 0, {100, 0, 0});
  const engine::DrawList& list = renderer().BuildFrame();
  ASSERT_EQ(list.size(), 1u);
  const DrawCommand& cmd = list.commands()[0];
  EXPECT_EQ(cmd.kind, DrawKind::Image);
  // 72 px per unit, centre of a 1280 x 720 surface at world (0, 0).
  EXPECT_NEAR(cmd.rect.width, 0.8f * 2 * 72, 1e-3f);
  EXPECT_NEAR(cmd.rect.height, 1.6f * 72, 1e-3f);
  // One unit right of the centre is 640 + 72 = 712. One unit up is 360 - 72 = 288, because pixel y
  // grows downwards.
  EXPECT_NEAR(cmd.rect.center().x, 640 + 72, 1e-3f);
  EXPECT_NEAR(cmd.rect.center().y, 360 - 72, 1e-3f);
  EXPECT_TRUE(cmd.flipX);  // negative scale mirrors
  // The flip and the negative scale cancel each other out.
  r->flipX = true;
  EXPECT_FALSE(renderer().BuildFrame().commands()[0].flipX);
}

// The world box is remembered between frames; each input it is made from must show in it.
TEST_F(Rendering, SpriteRenderer_BoundsFollowTheChainTheSpriteAndItsSizeAndPivot) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  SpriteRenderer* r = MakeSprite("Child", Color::white(), "Default", 0);
  // With false the local values are kept as they are and not converted, so the child sits relative
  // to its parent.
  r->transform()->SetParent(parent->transform(), false);
  r->transform()->SetLocalPosition({1, 1, 0});
  auto own = std::make_shared<engine::Sprite>();
  own->size = {2, 1};
  own->pivot = {0, 0};  // bottom left: the box lies up and right of the object
  r->sprite = own;
  auto big = std::make_shared<engine::Sprite>();
  big->size = {3, 3};
  struct Step {
    const char* change;
    std::function<void()> apply;
    engine::Vector2 center;
    engine::Vector2 size;
  };
  // The steps build on each other, so their order matters. At first the object is at (11, 1), and
  // the 2 x 1 box from its bottom left corner has its centre at (12, 1.5). In the turn, the scale
  // applies along the object's own axes before the rotation: 4 x 1 becomes 1 wide and 4 tall, left
  // of and above (22, 1), which gives the centre (21.5, 3).
  const std::vector<Step> steps = {
      {"first look", [] {}, {12, 1.5f}, {2, 1}},
      {"the parent moves",
       [&] {
         parent->transform()->SetPosition({20, 0, 0});
       },
       {22, 1.5f},
       {2, 1}},
      {"the parent scales",
       [&] {
         // The parent's scale stretches the child's offset as well as its box: the object moves to
         // x = 20 + 2 * 1 = 22, and the box, now 4 wide, is centred at 24.
         parent->transform()->SetLocalScale({2, 1, 1});
       },
       {24, 1.5f},
       {4, 1}},
      {"the object turns", [&] { r->transform()->SetLocalRotation(90); }, {21.5f, 3}, {1, 4}},
      {"it turns back, the sprite shrinks in place",
       [&] {
         r->transform()->SetLocalRotation(0);
         // The renderer still holds the same sprite pointer, so comparing pointers would not
         // notice this change of size.
         own->size = {1, 1};
       },
       {23, 1.5f},
       {2, 1}},
      {"the pivot moves to the centre",
       [&] {
         // The box is now centred on the object itself, at (22, 1).
         own->pivot = {0.5f, 0.5f};
       },
       {22, 1},
       {2, 1}},
      {"another sprite", [&] { r->sprite = big; }, {22, 1}, {6, 3}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    // A new box for each step, so no value can be left over from the step before.
    engine::Bounds b;
    ASSERT_TRUE(r->GetWorldBounds(b));
    EXPECT_NEAR(b.center.x, step.center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, step.center.y, 1e-4f);
    EXPECT_NEAR(b.size.x, step.size.x, 1e-4f);
    EXPECT_NEAR(b.size.y, step.size.y, 1e-4f);
  }
  // Drawing uses the same placement: the image covers the box.
  r->transform()->SetPosition({0, 0, 0});
  const engine::DrawList& list = renderer().BuildFrame();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(list.commands()[0].rect.center().x, 640, 1e-3f);
  // The sprite is 3 wide and the parent's scale of 2 still applies, hence 6 units.
  EXPECT_NEAR(list.commands()[0].rect.width, 6 * 72, 1e-3f);
  // Without a sprite there is no box, and the call reports that by returning false.
  r->sprite = nullptr;
  engine::Bounds none;
  EXPECT_FALSE(r->GetWorldBounds(none));
}

TEST_F(Rendering, LineAndText_MapToPixels) {
  auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  // Point 0 is not set and stays at the origin; the test places only points 1 and 2.
  line->SetPositionCount(3);
  line->SetPosition(1, {1, 0, 0});
  line->SetPosition(2, {1, 1, 0});
  line->width = 0.5f;
  engine::LogCapture log;
  // With three points the valid indices are 0 to 2. This write is logged and adds no point, as the
  // count of 3 below confirms.
  line->SetPosition(3, {9, 9, 0});
  EXPECT_TRUE(log.Contains("outside 3 points"));
  auto* text = GameObject::Create("Text")->AddComponent<engine::TextRenderer>();
  text->text = "EXIT";
  text->fontSize = 0.5f;
  // The higher order puts the text after the line, so the commands can be read by index.
  text->sortingOrder = 1;

  const engine::DrawList& list = renderer().BuildFrame();
  ASSERT_EQ(list.size(), 2u);
  const DrawCommand& poly = list.commands()[0];
  EXPECT_EQ(poly.kind, DrawKind::Polyline);
  ASSERT_EQ(poly.points.size(), 3u);
  EXPECT_FLOAT_EQ(poly.points[2].x, 640 + 72);
  EXPECT_FLOAT_EQ(poly.points[2].y, 360 - 72);
  // World lengths scale like positions: 0.5 units at 72 px per unit is 36 px, for the line's width
  // and the font size alike.
  EXPECT_FLOAT_EQ(poly.thickness, 36);
  const DrawCommand& label = list.commands()[1];
  EXPECT_EQ(label.kind, DrawKind::Text);
  EXPECT_EQ(label.text, "EXIT");
  EXPECT_FLOAT_EQ(label.fontSize, 36);
}

TEST_F(Rendering, NoCamera_DrawsCanvasesOnly_AndSaysSoOnce) {
  engine::Destroy(GameObject::Find("Cam"));
  // A frame passes so that the camera is gone before the drawables are made.
  Step();
  MakeSprite("Hero", Color::white(), "Default", 0);
  FakeCanvas* canvas = GameObject::Create("Canvas")->AddComponent<FakeCanvas>();
  renderer().AddCanvasDrawer(*canvas);
  engine::LogCapture log;
  // Three frames without a camera must log one message, not three. The sprite is left out and the
  // canvas strip is the only command.
  Step(3);
  EXPECT_EQ(renderer().lastFrame().size(), 1u);
  EXPECT_EQ(log.Count("no enabled Camera"), 1);
  EXPECT_EQ(renderer().lastBackground(), Color::black());
}

// This test does not use the fixture, so it sets the asset root, clears the cache and restores
// both by itself.
TEST(SpriteAsset, MissingOrMalformedFile_LogsAndGivesMagentaRect) {
  const std::string previous = engine::Assets::Root();
  engine::Assets::SetRoot(testing_support::FixturePath(""));
  engine::Assets::ClearCache();
  // An absent file and an unreadable one end alike: a usable magenta sprite, never null, and a log
  // entry that names the file, such as sprites/broken.json.
  for (const char* name : {"nothing_here", "broken"}) {
    engine::LogCapture log;
    auto sprite = engine::Assets::Get<engine::Sprite>(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->color, (Color{1, 0, 1, 1}));
    EXPECT_EQ(sprite->shape, engine::ImageShape::Rect);
    EXPECT_TRUE(log.Contains(std::string("sprites/") + name + ".json")) << log.Text();
  }
  // A good file read after the two failures gives its own shape and size.
  auto coin = engine::Assets::Get<engine::Sprite>("coin");
  EXPECT_EQ(coin->shape, engine::ImageShape::Circle);
  EXPECT_FLOAT_EQ(coin->size.x, 0.6f);
  engine::Assets::SetRoot(previous);
  engine::Assets::ClearCache();
}

// A drawn sprite's path is kept between draws: each draw names the image and the root of now.
TEST(SpriteAsset, DrawnPath_FollowsItsImageAndTheAssetsRoot) {
  const std::string previous = engine::Assets::Root();
  engine::Sprite sprite;
  engine::DrawList list;
  // Clearing first makes command 0 the one just drawn. The path is returned as a copy, so it
  // outlives the next Clear.
  const auto drawnPath = [&] {
    list.Clear();
    sprite.Draw(list, {0, 0, 1, 1}, Color::white(), SortKey{});
    return list.commands()[0].imagePath;
  };
  EXPECT_EQ(drawnPath(), "");
  sprite.image = "sprites/a.png";
  EXPECT_EQ(drawnPath(), previous + "/sprites/a.png");
  // The repeated draw can use the kept path and must give the same result.
  EXPECT_EQ(drawnPath(), previous + "/sprites/a.png");
  sprite.image = "sprites/b.png";
  EXPECT_EQ(drawnPath(), previous + "/sprites/b.png");
  // This root ends in a slash, and the joined path must still have just one slash at that place.
  engine::Assets::SetRoot("/elsewhere/");
  EXPECT_EQ(drawnPath(), "/elsewhere/sprites/b.png");
  EXPECT_EQ(sprite.imagePath(), "/elsewhere/sprites/b.png");
  // The root is global, so it is restored here. The kept path has to follow this change as well,
  // although the image stays the same.
  engine::Assets::SetRoot(previous);
  EXPECT_EQ(drawnPath(), previous + "/sprites/b.png");
  sprite.image.clear();
  EXPECT_EQ(drawnPath(), "");
}

}  // namespace

namespace {

// A cleared list hands its commands' room to the next frame's commands: none of them may carry a
// path, text or point left from a command before.
TEST(DrawListReuse, CommandsAfterClear_CarryNothingFromEarlierOnes) {
  engine::DrawList list;
  // Forty characters are more than common string implementations store inline, so these strings
  // take up storage that a reused command could still hold.
  const std::string longText(40, 't');
  const std::string longPath(40, 'p');
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    list.Clear();
    // Frame 0 only fills the list. Frame 1 puts another kind of command in each place: text where
    // the image was, an image where the text was and a line where the polygon was.
    if (frame == 0) {
      list.Image({0, 0, 1, 1}, Color::white(), SortKey{}).imagePath = longPath;
      list.Text(longText, {0, 0, 1, 1}, 10, Color::white(), engine::TextAnchor::MiddleCenter, SortKey{});
      list.FillPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Color::white(), SortKey{});
      list.Sort();
      continue;
    }
    list.Text("short", {0, 0, 1, 1}, 10, Color::white(), engine::TextAnchor::MiddleCenter, SortKey{});
    list.Image({0, 0, 1, 1}, Color::white(), SortKey{});
    list.Line({0, 0}, {2, 2}, Color::white(), 1, SortKey{});
    list.Polyline({{0, 0}, {3, 3}, {4, 4}}, Color::white(), 1, true, SortKey{});
    ASSERT_EQ(list.size(), 4u);
    const auto& cmds = list.commands();
    EXPECT_EQ(cmds[0].text, "short");
    EXPECT_TRUE(cmds[0].imagePath.empty());
    EXPECT_TRUE(cmds[1].imagePath.empty());
    EXPECT_TRUE(cmds[1].text.empty());
    // The polygon left four points in this place; the line must show only its own two.
    EXPECT_EQ(cmds[2].points.size(), 2u);
    EXPECT_EQ(cmds[3].points.size(), 3u);
    EXPECT_EQ(cmds[3].points[2].x, 4);
  }
}

}  // namespace
