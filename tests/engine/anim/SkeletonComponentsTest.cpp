// The skeleton components in a world: time, skins and slots, data swaps, drawing and loading.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityListener.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestSupport.h"

using engine::DrawCommand;
using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using ::testing::ElementsAre;

namespace {

// The tests calculate with this geometry: a body 1 wide and 2 high with its pivot at the bottom
// centre, and a head 0.5 square that begins at y 2. The "body" slot has no rect and adds no draw
// command of its own. The gold skin makes the body 2 wide.
std::shared_ptr<SkeletonData> Hero() {
  return SkeletonData::FromJson(engine::Json::parse(R"({
    "size": [1, 2], "pivot": [0.5, 0],
    "slots": [{"name": "head", "color": "#FF0000", "rect": [-0.25, 2, 0.5, 0.5]}, {"name": "body"}],
    "skins": [{"name": "default", "color": "#0000FF"}, {"name": "gold", "color": "#FFFF00", "size": [2, 2]}],
    "animations": [{"name": "idle", "duration": 1}, {"name": "run", "duration": 0.5}]})"),
                                "hero");
}

// Adds two helpers to the world fixture: one makes a looping hero, the other picks out the draw
// commands of a single group.
class SkeletonComponents : public testing_support::WorldTest {
 protected:
  SkeletonAnimation* MakeHero(const std::string& animation = "idle") {
    // The fields are filled while the batch is open, so the component has its data and starting
    // animation by the time the batch ends.
    world->BeginBatch();
    auto* go = GameObject::Create("hero");
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonData = Hero();
    s->animationName = animation;
    s->loop = true;
    world->EndBatch();
    return s;
  }
  std::vector<DrawCommand> Commands(engine::DrawGroup group) {
    // The commands are copied out in frame order, so the result stays valid whatever happens to
    // the built frame.
    std::vector<DrawCommand> out;
    for (const auto& c : world->GetSystem<engine::Renderer>().BuildFrame().commands()) {
      if (c.key.group == group) out.push_back(c);
    }
    return out;
  }
};

TEST_F(SkeletonComponents, Time_ScaledByDefault_UnscaledOnRequest_ComponentTimeScaleMultiplies) {
  SkeletonAnimation* hero = MakeHero();
  EXPECT_EQ(hero->animationState().GetCurrent(0)->animationName(), "idle");
  SkeletonAnimation* menu = MakeHero();
  menu->unscaledTime = true;
  int completes = 0;
  hero->animationState().onComplete.Add([&](engine::TrackEntry*) { ++completes; }, hero);

  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(hero->animationState().GetCurrent(0)->trackTime(), 0.25f);
  // The global scale affects the whole world, so it is set back to 1 before the next part.
  engine::Time::SetTimeScale(0);
  Step(4, 0.25f);
  EXPECT_FLOAT_EQ(hero->animationState().GetCurrent(0)->trackTime(), 0.25f) << "paused with the game";
  // The menu ignores the global scale: 0.25 from the first step plus 4 * 0.25 gives 1.25.
  EXPECT_FLOAT_EQ(menu->animationState().GetCurrent(0)->trackTime(), 1.25f) << "menus keep moving";
  engine::Time::SetTimeScale(1);
  hero->SetTimeScale(3);
  Step(1, 0.25f);
  // The component's own scale triples the step: 0.25 + 3 * 0.25 = 1.0. That is the end of the
  // one-second idle, hence the single completion.
  EXPECT_FLOAT_EQ(hero->animationState().GetCurrent(0)->trackTime(), 1.0f);
  EXPECT_EQ(completes, 1);
  // An inactive skeleton does not advance.
  hero->gameObject()->SetActive(false);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(hero->animationState().GetCurrent(0)->trackTime(), 1.0f);
}

TEST_F(SkeletonComponents, SkinsSlotsAndDataSwap) {
  SkeletonAnimation* hero = MakeHero();
  engine::Skeleton& skeleton = hero->skeleton();
  EXPECT_EQ(skeleton.skinName(), "default");
  engine::Slot* head = skeleton.FindSlot("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(skeleton.FindSlot("tail"), nullptr);

  // The slot colour is changed directly; going back to the setup pose must restore the red from
  // the data.
  head->color = {0, 1, 0, 1};
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(head->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(skeleton.SetSkin("gold"));
  {
    engine::LogCapture log;
    // An unknown skin is reported through the return value and the log, and the gold skin stays in
    // place.
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_TRUE(log.Contains("no skin \"silver\""));
  }
  EXPECT_EQ(skeleton.skinName(), "gold");

  // Swapping the data rebuilds skeleton and state: setup pose, default skin, starting animation.
  head->color = {0, 0, 1, 1};
  // Colour, skin and animation now all differ from their starting values, so the checks after the
  // swap show that each was rebuilt.
  hero->animationState().SetAnimation(0, "run", true);
  hero->SetSkeletonData(Hero());
  EXPECT_EQ(hero->skeleton().skinName(), "default");
  EXPECT_EQ(hero->skeleton().FindSlot("head")->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(hero->animationState().GetCurrent(0)->animationName(), "idle");
  // A swap from inside one of the state's own callbacks is safe; the new state starts fresh.
  engine::AnimationState* before = &hero->animationState();
  hero->animationState().GetCurrent(0)->onComplete.Add(
      [&](engine::TrackEntry*) { hero->SetSkeletonData(Hero()); });
  // Four steps of 0.25 bring idle to its end at 1.0, so the callback swaps the data during the
  // last one. The new state has not advanced yet and stands at 0.
  Step(4, 0.25f);
  EXPECT_NE(&hero->animationState(), before);
  EXPECT_FLOAT_EQ(hero->animationState().GetCurrent(0)->trackTime(), 0);
  // The new state moves by a single step, which shows that it is updated normally from the next
  // frame on.
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(hero->animationState().GetCurrent(0)->trackTime(), 0.25f);
  // Changing the field alone rebuilds on the next use.
  auto other = Hero();
  hero->skeletonData = other;
  // Calling animationState() is the use that triggers the rebuild. The comparison is by pointer,
  // so data with equal contents would not pass.
  EXPECT_EQ(hero->animationState().data(), other);
}

TEST_F(SkeletonComponents, WorldDrawing_BodyAndSlotsAtTheObject_FillPhaseFlashesWhite) {
  // A fixed surface of 1000 by 1000 makes the pixel positions below exact.
  world->GetSystem<engine::Renderer>().SetBackend(
      std::make_unique<engine::NullBackend>(engine::ScreenInfo{1000, 1000}));
  auto* cam = GameObject::Create("camera")->AddComponent<engine::Camera>();
  cam->orthographicSize = 5;  // 100 pixels per unit on a 1000-pixel-high surface
  SkeletonAnimation* hero = MakeHero();
  hero->transform()->SetPosition({1, 0, 0});

  auto commands = Commands(engine::DrawGroup::World);
  ASSERT_EQ(commands.size(), 2u);
  // World x 1 is pixel 500 + 100 = 600, and world y 0 is pixel 500 with pixels counted downwards.
  // The body therefore spans x 550 to 650 and y 300 to 500.
  EXPECT_EQ(commands[0].rect, (engine::Rect{550, 300, 100, 200}));
  EXPECT_EQ(commands[0].color, (engine::Color{0, 0, 1, 1}));
  // The head starts 0.25 to the left of the pivot, 600 - 25 = 575, and its top is at y 2.5, 500 -
  // 250 = 250.
  EXPECT_EQ(commands[1].rect, (engine::Rect{575, 250, 50, 50}));
  // The world box covers the body (x 0.5..1.5, y 0..2) and the head above it (up to y 2.5); the
  // larger skin's body widens it.
  engine::Bounds b;
  ASSERT_TRUE(hero->GetWorldBounds(b));
  EXPECT_EQ(b.center, (engine::Vector2{1, 1.25f}));
  EXPECT_EQ(b.size, (engine::Vector2{1, 2.5f}));
  hero->skeleton().SetSkin("gold");
  ASSERT_TRUE(hero->GetWorldBounds(b));
  // The gold body is 2 wide, but the height stays at 2.5 because the head still sets the top.
  EXPECT_EQ(b.size, (engine::Vector2{2, 2.5f}));
  hero->skeleton().SetSkin("default");

  hero->SetFillPhase(1);
  hero->skeleton().color.a = 0.5f;
  commands = Commands(engine::DrawGroup::World);
  // A full fill phase replaces the skin's blue with white, while the alpha still comes from the
  // skeleton's colour.
  EXPECT_EQ(commands[0].color, (engine::Color{1, 1, 1, 0.5f}));
  hero->SetVisible(false);
  EXPECT_TRUE(Commands(engine::DrawGroup::World).empty());
}

// The world box is kept between reads: it must follow the object, its parent, a skin change and
// a data swap made after a read.
TEST_F(SkeletonComponents, WorldBounds_FollowMovesParentsSkinsAndDataSwaps) {
  SkeletonAnimation* hero = MakeHero();
  auto* parent = GameObject::Create("parent");
  engine::Bounds b;
  // Each read gives the component a chance to keep its box, so the check after the following
  // change fails if a stale box is returned.
  ASSERT_TRUE(hero->GetWorldBounds(b));
  EXPECT_EQ(b.center, (engine::Vector2{0, 1.25f}));

  hero->transform()->SetPosition({1, 0, 0});
  ASSERT_TRUE(hero->GetWorldBounds(b));
  EXPECT_EQ(b.center, (engine::Vector2{1, 1.25f}));
  hero->transform()->SetParent(parent->transform());
  parent->transform()->SetPosition({0, 3, 0});
  ASSERT_TRUE(hero->GetWorldBounds(b));
  // The parent was at the origin when the hero was attached, so the hero stays at x 1. Moving the
  // parent up by 3 lifts the centre from 1.25 to 4.25.
  EXPECT_EQ(b.center, (engine::Vector2{1, 4.25f}));
  parent->transform()->SetLocalScale({2, 2, 1});
  ASSERT_TRUE(hero->GetWorldBounds(b));
  // The parent's scale of 2 doubles the 1 by 2.5 box.
  EXPECT_EQ(b.size, (engine::Vector2{2, 5}));

  hero->skeleton().SetSkin("gold");
  ASSERT_TRUE(hero->GetWorldBounds(b));
  // The gold body is 2 wide and the parent's scale makes that 4; the head keeps the height at 5.
  EXPECT_EQ(b.size, (engine::Vector2{4, 5}));
  hero->SetSkeletonData(
      SkeletonData::FromJson(engine::Json::parse(R"({"size": [1, 1], "pivot": [0.5, 0]})"), "box"));
  ASSERT_TRUE(hero->GetWorldBounds(b));
  // The new data has no head slot, so the box is just the 1 by 1 body, doubled by the parent.
  EXPECT_EQ(b.size, (engine::Vector2{2, 2}));
  hero->SetVisible(false);
  // A hidden skeleton reports that it has no box.
  EXPECT_FALSE(hero->GetWorldBounds(b));
}

// Keeps the visibility callbacks in the order they arrive, so a missing or repeated one shows up
// in the comparison.
class VisibilityLog final : public engine::Component, public engine::VisibilityListener {
 public:
  std::vector<std::string> log;
  void OnBecameVisible() override { log.emplace_back("visible"); }
  void OnBecameInvisible() override { log.emplace_back("invisible"); }
};

// A far skeleton is not looked at again while it cannot have come into view, yet a new skin, new
// data or its renderer switched back on show it on the frame they change: after each change its
// visibility is checked against its box computed afresh.
TEST_F(SkeletonComponents, FarSkeleton_ComesIntoViewOnTheFrameItsSkinDataOrRendererChanges) {
  auto* camObject = GameObject::Create("cam");
  camObject->tag = "MainCamera";
  camObject->transform()->SetPosition({0, 0, -10});
  camObject->AddComponent<engine::Camera>()->orthographicSize = 5;
  SkeletonAnimation* hero = MakeHero();
  auto* probe = hero->gameObject()->AddComponent<VisibilityLog>();
  // The view is read once and used for every change, so the camera must not move during the test.
  const engine::Bounds view = camObject->GetComponent<engine::Camera>()->viewBounds();
  // The body is 1 wide and 0.4 off the view; the gold skin's is 2 wide, the wide data's 4.
  hero->transform()->SetPosition({view.max().x + 0.9f, 0, 0});
  const auto wide =
      SkeletonData::FromJson(engine::Json::parse(R"({"size": [4, 1], "pivot": [0.5, 0]})"), "wide");

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"nothing again", [] {}},
      {"the gold skin", [&] { hero->skeleton().SetSkin("gold"); }},
      {"the first data", [&] { hero->SetSkeletonData(Hero()); }},
      {"wide data", [&] { hero->SetSkeletonData(wide); }},
      {"the first data again", [&] { hero->SetSkeletonData(Hero()); }},
      {"its renderer off", [&] { hero->SetVisible(false); }},
      {"wide data while off", [&] { hero->SetSkeletonData(wide); }},
      {"its renderer on", [&] { hero->SetVisible(true); }},
      {"the first data once more", [&] { hero->SetSkeletonData(Hero()); }},
      {"a step towards the view",
       [&] {
         // The centre moves from 0.9 to 0.7 past the edge, still more than the half width of 0.5,
         // so no callback is expected.
         hero->transform()->Translate({-0.2f, 0, 0});
       }},
      {"another",
       [&] {
         // The centre is now 0.4 past the edge, less than the half width of 0.5, so the hero comes
         // into view.
         hero->transform()->Translate({-0.3f, 0, 0});
       }},
  };
  std::vector<std::string> expected;
  bool wasSeen = false;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    // A single step follows the change, so a visibility that catches up one frame late fails the
    // check.
    Step();
    engine::Bounds b;
    const bool seen = hero->GetWorldBounds(b) && b.Intersects(view);
    EXPECT_EQ(hero->isVisible(), seen);
    // An entry is expected only when the state flips. Swapping the data while the renderer is off,
    // for instance, adds none.
    if (seen != wasSeen) expected.emplace_back(seen ? "visible" : "invisible");
    wasSeen = seen;
  }
  // The fixed list pins the sequence itself; the comparison after it ties the same log to the
  // boxes computed in the loop.
  EXPECT_THAT(probe->log,
              ElementsAre("visible", "invisible", "visible", "invisible", "visible", "invisible", "visible"));
  EXPECT_EQ(probe->log, expected);
}

TEST_F(SkeletonComponents, SkeletonGraphic_DrawsOnItsCanvasAndAnimates) {
  world->GetSystem<engine::Renderer>().SetBackend(
      std::make_unique<engine::NullBackend>(engine::ScreenInfo{1000, 1000}));
  // The reference resolution is a project-wide setting. It is matched to the surface so that one
  // canvas unit is one pixel, and it is put back at the end.
  const engine::Vector2 savedReference = engine::Project::Settings().referenceResolution;
  engine::Project::Mutable().referenceResolution = {1000, 1000};
  auto* canvas = GameObject::Create("canvas")->AddComponent<engine::Canvas>();
  world->BeginBatch();
  auto* go = GameObject::Create("skin", canvas->transform());
  go->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
  auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
  graphic->skeletonData = Hero();
  graphic->animationName = "idle";  // starts in the setup pose
  graphic->loop = true;
  world->EndBatch();

  const auto commands = Commands(engine::DrawGroup::Canvas);
  ASSERT_EQ(commands.size(), 2u);
  // 100 canvas units per skeleton unit, feet on the element's pivot at the screen centre.
  EXPECT_EQ(commands[0].rect, (engine::Rect{450, 300, 100, 200}));
  Step(1, 0.125f);
  EXPECT_FLOAT_EQ(graphic->animationState().GetCurrent(0)->trackTime(), 0.125f);
  // The graphic is expected not to be a raycast target unless that is asked for.
  EXPECT_FALSE(graphic->raycastTarget);
  engine::Project::Mutable().referenceResolution = savedReference;
}

TEST_F(SkeletonComponents, Loading_ExampleFileKeepsOrder_MissingFileGivesAnEmptySkeleton) {
  // The cache is emptied first so that the files are really read, and again at the end so that
  // nothing loaded here reaches later tests.
  engine::Assets::ClearCache();
  auto example = engine::Assets::Get<SkeletonData>("example");
  EXPECT_THAT(example->AnimationNames(), ElementsAre("idle", "run", "jump", "shoot", "die"));
  const auto* shoot = example->FindAnimation("shoot");
  ASSERT_NE(shoot, nullptr);
  ASSERT_EQ(shoot->events.size(), 1u);
  EXPECT_EQ(shoot->events[0].stringValue, "gun");
  EXPECT_EQ(shoot->events[0].intValue, 1);
  EXPECT_NE(example->FindSkin("red"), nullptr);

  engine::LogCapture log;
  auto missing = engine::Assets::Get<SkeletonData>("no_such_skeleton");
  EXPECT_TRUE(log.Contains("no_such_skeleton"));
  EXPECT_TRUE(missing->animations.empty());
  // Even the empty skeleton has one skin, although it has no animations.
  EXPECT_EQ(missing->skins.size(), 1u);

  // Three entries are wrong here: a duration given as text, an event at time 9 and a size that is
  // not a pair. The animation is still kept, its duration becomes 0, and the event is pulled back
  // to 0 with it.
  auto malformed =
      SkeletonData::FromJson(engine::Json::parse(R"({"animations": [{"name": "a", "duration": "long",
                                              "events": [{"name": "late", "time": 9}]}], "size": 3})"),
                             "bad.json");
  EXPECT_TRUE(log.Contains("bad.json"));
  ASSERT_EQ(malformed->animations.size(), 1u);
  EXPECT_FLOAT_EQ(malformed->animations[0].duration, 0);
  EXPECT_FLOAT_EQ(malformed->animations[0].events[0].time, 0) << "clamped into the animation";
  engine::Assets::ClearCache();
}

TEST_F(SkeletonComponents, SceneJson_CreatesASkeletonFromItsDataName) {
  engine::Assets::ClearCache();
  engine::LogCapture log;
  engine::SceneLoader::Build(engine::Json::parse(R"({"objects": [{"name": "Player", "components": [
      {"type": "SkeletonAnimation", "skeletonData": "example", "initialSkin": "red", "animationName": "run",
       "loop": true, "timeScale": 1.2, "sortingOrder": 5}]}]})"),
                             "anim-scene");
  // Messages about this scene would carry its name, so a count of 0 shows that the fields were
  // accepted; the log text is printed if not.
  EXPECT_EQ(log.Count("anim-scene"), 0) << log.Text();
  auto* s = GameObject::Find("Player")->GetComponent<SkeletonAnimation>();
  ASSERT_NE(s, nullptr);
  // The skin and animation named in the scene must be in place as soon as it is built, before any
  // step.
  EXPECT_EQ(s->skeleton().skinName(), "red");
  EXPECT_EQ(s->animationState().GetCurrent(0)->animationName(), "run");
  EXPECT_EQ(s->GetSortingOrder(), 5);
  std::vector<std::string> events;
  s->animationState().onEvent.Add(
      [&](engine::TrackEntry*, const engine::SkeletonEvent& e) { events.push_back(e.name); });
  Step(5, 0.1f);  // 0.6 s of animation at 1.2x: past the footstep at 0.3 s
  // The total of 0.6 comes from 5 * 0.1 * 1.2, and the footstep must be reported exactly once
  // along the way.
  EXPECT_THAT(events, ElementsAre("footstep"));
  engine::Assets::ClearCache();
}

}  // namespace
