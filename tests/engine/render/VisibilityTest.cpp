// Became-visible / became-invisible notices as the camera moves and the renderer changes state.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VisibilityListener.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Camera;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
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

// Drawables found far out of view are not looked at again while they cannot have come into
// view; every input of a sprite's box must still bring it back on the frame it changes. After
// each change the notices and the drawn sprites are checked against boxes computed afresh.
TEST_F(Visibility, FarSpritesComeIntoViewOnTheFrameAnyInputOfTheirBoxChanges) {
  MoveCamera(0);
  std::vector<SpriteRenderer*> sprites{renderer};  // at x = 30
  auto add = [&](const char* name, GameObject* parent, engine::Vector3 local) {
    GameObject* go = GameObject::Create(name);
    if (parent != nullptr) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = engine::Assets::Get<engine::Sprite>("hero");
    r->sortingOrder = static_cast<int>(sprites.size());
    sprites.push_back(r);
    return go;
  };
  GameObject* left = GameObject::Create("Left");
  left->transform()->SetPosition({-40, 0, 0});
  add("LeftChild", left, {2, 0, 0});
  GameObject* high = GameObject::Create("High");
  high->transform()->SetPosition({0, 30, 0});
  high->transform()->SetLocalScale({3, 3, 1});
  GameObject* highChild = add("HighChild", high, {0, -2, 0});
  GameObject* turner = GameObject::Create("Turner");
  turner->transform()->SetPosition({6, 12, 0});
  GameObject* arm = add("Arm", turner, {0, 3, 0});
  add("Hand", arm, {0, 6, 0});
  auto own = std::make_shared<engine::Sprite>();
  own->size = {1, 1};
  add("Low", nullptr, {0, -12, 0});
  sprites.back()->sprite = own;
  auto big = std::make_shared<engine::Sprite>();
  big->size = {40, 2};

  // Each change is applied before each of its frames.
  struct Change {
    const char* what;
    std::function<void()> apply;
    int frames = 1;
  };
  Transform* leftT = left->transform();
  Transform* highT = high->transform();
  Camera* cam = camObject->GetComponent<Camera>();
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"a parent moves in by steps",
       [&] {
         leftT->Translate({4, 0, 0});
       },
       6},
      {"it jumps away",
       [&] {
         leftT->SetPosition({-60, 0, 0});
       }},
      {"a parent grows towards the view", [&] { highT->SetLocalScale(highT->localScale() * 2); }, 2},
      {"and shrinks",
       [&] {
         highT->SetLocalScale({3, 3, 1});
       }},
      {"its child moves less than the gap, scaled more",
       [&] {
         highChild->transform()->SetLocalPosition({0, -8.5f, 0});
       }},
      {"and back",
       [&] {
         highChild->transform()->SetLocalPosition({0, -2, 0});
       }},
      {"a grandparent turns the chain down", [&] { turner->transform()->Rotate(60); }, 3},
      {"and back", [&] { turner->transform()->SetLocalRotation(0); }},
      {"a sprite grows in place",
       [&] {
         own->size = {1, 16};
       }},
      {"and shrinks",
       [&] {
         own->size = {1, 1};
       }},
      {"its pivot moves",
       [&] {
         own->pivot = {0.5f, -6.5f};
       }},
      {"and back",
       [&] {
         own->pivot = {0.5f, 0.5f};
       }},
      {"another sprite", [&] { renderer->sprite = big; }},
      {"the first again", [&] { renderer->sprite = engine::Assets::Get<engine::Sprite>("hero"); }},
      {"the camera moves by steps",
       [&] {
         camObject->transform()->Translate({6, 0, 0});
       },
       4},
      {"and back past the start", [&] { MoveCamera(-50); }},
      {"to the start", [&] { MoveCamera(0); }},
      {"the camera zooms out", [&] { cam->orthographicSize = 16; }},
      {"and in", [&] { cam->orthographicSize = 5; }},
      {"a far sprite is re-parented under a near object",
       [&] { target->transform()->SetParent(highT, false); }},
      {"the near object moves on",
       [&] {
         highT->SetPosition({0, 3, 0});
       }},
      {"a second camera looks far away",
       [&] {
         GameObject* second = GameObject::Create("Second");
         second->transform()->SetPosition({-60, 0, -10});
         second->AddComponent<Camera>();
       }},
      {"the main camera goes off", [&] { cam->SetEnabled(false); }},
      {"and on", [&] { cam->SetEnabled(true); }},
  };
  auto& frameRenderer = world->GetSystem<engine::Renderer>();
  std::vector<std::string> expectedLog;  // the first sprite's notices, from its computed boxes
  bool targetSeen = false;
  std::vector<int> timesSeen(sprites.size(), 0);
  // Visibility and drawing against boxes computed afresh for every sprite.
  const auto checkAgainstFreshBoxes = [&] {
    std::vector<engine::Bounds> views;
    for (Camera* c : world->FindObjectsOfType<Camera>()) {
      if (c->enabled()) views.push_back(c->viewBounds());
    }
    const engine::Bounds mainView = Camera::main()->viewBounds();
    std::set<int> expectedDrawn;
    for (size_t i = 0; i < sprites.size(); ++i) {
      engine::Bounds b;
      ASSERT_TRUE(sprites[i]->GetWorldBounds(b));
      bool seen = false;
      for (const engine::Bounds& v : views) seen = seen || v.Intersects(b);
      EXPECT_EQ(sprites[i]->isVisible(), seen) << sprites[i]->gameObject()->name;
      if (i == 0 && seen != targetSeen) expectedLog.emplace_back(seen ? "visible" : "invisible");
      if (i == 0) targetSeen = seen;
      timesSeen[i] += seen ? 1 : 0;
      if (b.Intersects(mainView)) expectedDrawn.insert(sprites[i]->sortingOrder);
    }
    std::set<int> drawn;
    for (const auto& cmd : frameRenderer.BuildFrame().commands()) drawn.insert(cmd.key.order);
    EXPECT_EQ(drawn, expectedDrawn);
  };
  int frames = 0;
  for (const Change& change : changes) {
    for (int f = 0; f < change.frames; ++f, ++frames) {
      SCOPED_TRACE(::testing::Message() << change.what << ", frame " << f);
      change.apply();
      Step();
      checkAgainstFreshBoxes();
    }
  }
  EXPECT_EQ(probe->log, expectedLog);
  // Every sprite was in and out of view along the way.
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_GT(timesSeen[i], 0) << i;
    EXPECT_LT(timesSeen[i], frames) << i;
  }
}

// Seen drawables are not looked at again while they cannot have left the view either: one that
// edges out by small steps, one whose scaled parent does, and a view edging away from one are
// each reported on the frame the box computed afresh leaves the view.
TEST_F(Visibility, SeenSpritesLeaveTheViewOnTheFrameTheyEdgeOut) {
  MoveCamera(0);
  const float edge = camObject->GetComponent<Camera>()->viewBounds().max().x;
  target->transform()->SetPosition({edge + 0.1f, 0, 0});  // 0.3 inside
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalScale({3, 3, 1});
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(parent->transform(), false);
  child->transform()->SetLocalPosition({0, -7.1f / 3, 0});  // 4.8 tall once scaled: 0.3 inside
  auto* childRenderer = child->AddComponent<SpriteRenderer>();
  childRenderer->sprite = engine::Assets::Get<engine::Sprite>("hero");
  const auto checkAgainstFreshBoxes = [&] {
    const engine::Bounds view = camObject->GetComponent<Camera>()->viewBounds();
    for (SpriteRenderer* r : {renderer, childRenderer}) {
      engine::Bounds b;
      ASSERT_TRUE(r->GetWorldBounds(b));
      EXPECT_EQ(r->isVisible(), b.Intersects(view)) << r->gameObject()->name;
    }
  };
  Step(2);
  ASSERT_TRUE(renderer->isVisible());
  ASSERT_TRUE(childRenderer->isVisible());
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    target->transform()->Translate({0.1f, 0, 0});
    child->transform()->Translate({0, -0.05f, 0});
    Step();
    checkAgainstFreshBoxes();
  }
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_FALSE(childRenderer->isVisible());

  target->transform()->SetPosition({edge + 0.1f, 0, 0});
  Step(2);
  ASSERT_TRUE(renderer->isVisible());
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    camObject->transform()->Translate({-0.1f, 0, 0});
    Step();
    checkAgainstFreshBoxes();
  }
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_THAT(probe->log, ElementsAre("visible", "invisible", "visible", "invisible"));
}

// A listener that changes the scene while the pass runs: on becoming visible it switches on an
// object made before it and one made after it, adds a drawable and disables a seen one; on
// becoming invisible it undoes that. Drawables after it in the pass see the change on the same
// frame, those before it on the next.
class SceneChanger final : public engine::Component, public engine::VisibilityListener {
 public:
  std::function<void()> onVisible;
  std::function<void()> onInvisible;
  void OnBecameVisible() override { onVisible(); }
  void OnBecameInvisible() override { onInvisible(); }
};

class NamedProbe final : public engine::Component, public engine::VisibilityListener {
 public:
  std::vector<std::string>* log = nullptr;
  void OnBecameVisible() override { log->push_back(gameObject()->name + " visible"); }
  void OnBecameInvisible() override { log->push_back(gameObject()->name + " invisible"); }
};

TEST_F(Visibility, ListenersChangingTheSceneMidPass_LaterDrawablesFollowOnTheSameFrame) {
  MoveCamera(0);
  std::vector<std::string> log;
  // The notices since the last call.
  const auto taken = [&] { return std::exchange(log, {}); };
  auto make = [&](const char* name, float x, bool active) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({x, 0, 0});
    go->AddComponent<SpriteRenderer>()->sprite = engine::Assets::Get<engine::Sprite>("hero");
    go->AddComponent<NamedProbe>()->log = &log;
    go->SetActive(active);
    return go;
  };
  // The pass goes in the order the objects were made: "Early" before "Changer", the rest after.
  GameObject* early = make("Early", 31, false);
  GameObject* changer = make("Changer", 30, true);
  GameObject* late = make("Late", 29, false);
  GameObject* seen = make("Seen", 0, true);
  GameObject* spawned = nullptr;
  auto* change = changer->AddComponent<SceneChanger>();
  change->onVisible = [&] {
    early->SetActive(true);
    late->SetActive(true);
    spawned = make("Spawned", 30.5f, true);
    seen->GetComponent<SpriteRenderer>()->SetEnabled(false);
  };
  change->onInvisible = [&] {
    late->SetActive(false);
    engine::Destroy(spawned);
    seen->GetComponent<SpriteRenderer>()->SetEnabled(true);
  };
  Step();
  ASSERT_THAT(taken(), ElementsAre("Seen visible"));

  MoveCamera(30);
  Step();
  EXPECT_THAT(taken(), ElementsAre("Changer visible", "Seen invisible", "Late visible", "Spawned visible"));
  EXPECT_FALSE(early->GetComponent<SpriteRenderer>()->isVisible());
  Step();
  EXPECT_THAT(taken(), ElementsAre("Early visible"));

  MoveCamera(0);
  Step();
  EXPECT_THAT(taken(), ElementsAre("Early invisible", "Changer invisible", "Late invisible", "Seen visible"));

  // Between frames: switched off, on, added, and a far one moved into view.
  seen->SetActive(false);
  EXPECT_THAT(taken(), ElementsAre("Seen invisible"));
  seen->SetActive(true);
  make("Added", 1, true);
  early->transform()->SetPosition({2, 0, 0});
  Step();
  EXPECT_THAT(taken(), ElementsAre("Early visible", "Seen visible", "Added visible"));
}

// The frame drawn right after the visibility pass skips what the pass found far out of view, but
// not once the sprite or any transform changed in between.
TEST_F(Visibility, FrameBuiltAfterThePass_DrawsAFarSpriteThatChangedSince) {
  MoveCamera(0);
  auto& frameRenderer = world->GetSystem<engine::Renderer>();
  Step();
  ASSERT_FALSE(renderer->isVisible());
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 0u);

  target->transform()->SetPosition({1, 0, 0});
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 1u);
  EXPECT_FALSE(renderer->isVisible());  // until the next pass
  target->transform()->SetPosition({30, 0, 0});
  Step();
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 0u);

  auto wide = std::make_shared<engine::Sprite>();
  wide->size = {80, 1};
  renderer->sprite = wide;
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 1u);
  Step();
  EXPECT_TRUE(renderer->isVisible());
}

// What the pass found far before a listener ran is looked at again by the frame: here a listener
// later in the same pass widens the far sprite into view, with no transform written.
TEST_F(Visibility, FrameBuiltAfterThePass_DrawsAFarSpriteAListenerChangedLaterInThePass) {
  MoveCamera(0);
  auto& frameRenderer = world->GetSystem<engine::Renderer>();
  GameObject* changer = GameObject::Create("Changer");  // made after "Target": visited after it
  changer->transform()->SetPosition({30, 0, 0});
  changer->AddComponent<SpriteRenderer>()->sprite = renderer->sprite;
  auto* change = changer->AddComponent<SceneChanger>();
  auto wide = std::make_shared<engine::Sprite>();
  wide->size = {80, 1};
  change->onVisible = [&] { renderer->sprite = wide; };
  change->onInvisible = [] {};
  Step();
  ASSERT_EQ(frameRenderer.BuildFrame().size(), 0u);

  changer->transform()->SetPosition({1, 0, 0});
  Step();
  ASSERT_TRUE(changer->GetComponent<SpriteRenderer>()->isVisible());
  EXPECT_FALSE(renderer->isVisible());  // found far before the listener ran
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 2u);
  Step();
  EXPECT_TRUE(renderer->isVisible());
}

// The frame walks only the live, active drawables the pass kept: one switched on, enabled or made
// after the pass is drawn by the next frame all the same, and one switched off is not.
TEST_F(Visibility, FrameBuiltAfterThePass_DrawsWhatWasSwitchedOnEnabledOrMadeSince) {
  MoveCamera(30);
  auto& frameRenderer = world->GetSystem<engine::Renderer>();
  GameObject* sleeper = GameObject::Create("Sleeper");
  sleeper->transform()->SetPosition({31, 0, 0});
  sleeper->AddComponent<SpriteRenderer>()->sprite = renderer->sprite;
  sleeper->SetActive(false);
  GameObject* idle = GameObject::Create("Idle");
  idle->transform()->SetPosition({29, 0, 0});
  auto* idleRenderer = idle->AddComponent<SpriteRenderer>();
  idleRenderer->sprite = renderer->sprite;
  idleRenderer->SetEnabled(false);
  Step();
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 1u);

  sleeper->SetActive(true);
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 2u);
  idleRenderer->SetEnabled(true);
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 3u);
  GameObject* late = GameObject::Create("Late");
  late->transform()->SetPosition({30, 1, 0});
  late->AddComponent<SpriteRenderer>()->sprite = renderer->sprite;
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 4u);
  target->SetActive(false);
  EXPECT_EQ(frameRenderer.BuildFrame().size(), 3u);
}

}  // namespace
