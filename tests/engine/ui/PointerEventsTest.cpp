// Hit tests through overlapping canvases, canvas groups and the pointer event order.

#include <gmock/gmock.h>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OutsideClickBlocker.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ui_test::EventLog;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::Recorder;

namespace {

class PointerEvents : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    EventLog().clear();
  }
  // Name of the object the UI hits at a pixel, or "" for none.
  std::string HitAt(Vector2 pixel) {
    ui().UpdateLayout();
    engine::Graphic* g = ui().Raycast(pixel);
    return g != nullptr ? g->gameObject()->name : "";
  }
};

constexpr Vector2 CENTRE{500, 1000};

TEST_F(PointerEvents, Raycast_TopmostBySortingOrderThenHierarchy) {
  auto* low = MakeCanvas("low", 0);
  auto* high = MakeCanvas("high", 5);
  MakeElement("lowImage", low->gameObject(), {0, 0}, {400, 400});
  MakeElement("highImage", high->gameObject(), {0, 0}, {200, 200});
  Step();

  EXPECT_EQ(HitAt(CENTRE), "highImage");
  // Only the lower canvas covers this point.
  EXPECT_EQ(HitAt({500 + 150, 1000}), "lowImage");
  EXPECT_EQ(HitAt({10, 10}), "");

  // Equal orders: the later root in the hierarchy draws on top.
  high->sortingOrder = 0;
  EXPECT_EQ(HitAt(CENTRE), "highImage");
  high->sortingOrder = -1;
  EXPECT_EQ(HitAt(CENTRE), "lowImage");

  // A nested canvas sorts by its own order only with overrideSorting.
  auto* nested = MakeCanvas("nested", 10, high->gameObject());
  MakeElement("nestedImage", nested->gameObject(), {0, 0}, {100, 100});
  EXPECT_EQ(HitAt(CENTRE), "lowImage");
  nested->overrideSorting = true;
  EXPECT_EQ(HitAt(CENTRE), "nestedImage");

  // Inside one canvas, later siblings and children draw above their parents.
  auto* parent = MakeElement("parent", low->gameObject(), {0, 300}, {200, 200});
  MakeElement("child", parent->gameObject(), {0, 0}, {50, 50});
  MakeElement("sibling", low->gameObject(), {60, 300}, {50, 50});
  EXPECT_EQ(HitAt({500, 1000 - 300}), "child");
  EXPECT_EQ(HitAt({560, 1000 - 300}), "sibling");
  const auto order = ui().drawOrder();
  std::vector<std::string> names;
  for (auto* g : order) names.push_back(g->gameObject()->name);
  EXPECT_THAT(names, ElementsAre("highImage", "lowImage", "parent", "child", "sibling", "nestedImage"));
}

TEST_F(PointerEvents, CanvasGroup_NonBlockingGroupLetsHitsThrough_AlphaZeroStillBlocks) {
  auto* below = MakeCanvas("below", 0);
  auto* above = MakeCanvas("above", 1);
  MakeElement("back", below->gameObject(), {0, 0}, {400, 400});
  auto* panel = MakeElement("panel", above->gameObject(), {0, 0}, {400, 400});
  auto* front = MakeElement("front", panel->gameObject(), {0, 0}, {100, 100});
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  Step();

  group->SetAlpha(0);
  EXPECT_EQ(HitAt(CENTRE), "front");
  group->blocksRaycasts = false;
  EXPECT_EQ(HitAt(CENTRE), "back");
  // A child group that ignores its parents blocks again, for its own subtree only.
  auto* inner = front->gameObject()->AddComponent<engine::CanvasGroup>();
  inner->ignoreParentGroups = true;
  EXPECT_EQ(HitAt(CENTRE), "front");
  EXPECT_EQ(HitAt({500 + 150, 1000}), "back");
  // Targets that are not raycast targets are skipped.
  front->raycastTarget = false;
  EXPECT_EQ(HitAt(CENTRE), "back");
}

TEST_F(PointerEvents, Events_EnterDownUpClickExit_ToTheHandlerObjectAboveTheHit) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* button = MakeElement("button", canvas->gameObject(), {0, 0}, {300, 300});
  button->gameObject()->AddComponent<Recorder>();
  // The label has no handler: its hits go to the button.
  MakeElement<engine::Text>("label", button->gameObject(), {0, 0}, {100, 100});
  Step();

  Tap(CENTRE);
  EXPECT_THAT(EventLog(),
              ElementsAre("button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"));

  // Press on the button, slide off, release elsewhere: Up but no Click.
  EventLog().clear();
  engine::Input::PointerDown(CENTRE);
  Step();
  engine::Input::PointerMove({900, 1900});
  Step();
  engine::Input::PointerUp({900, 1900});
  Step();
  EXPECT_THAT(EventLog(),
              ElementsAre("button:Enter", "button:Down", "button:Exit", "button:Drag", "button:Up"));

  // A press and release fed before one frame all land in that frame.
  EventLog().clear();
  engine::Input::PointerDown(CENTRE);
  engine::Input::PointerUp(CENTRE);
  Step();
  EXPECT_THAT(EventLog(),
              ElementsAre("button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"));
}

TEST_F(PointerEvents, Button_ClickRespectsInteractableAndGroups_HandlersOnSameObjectSeeDownAndUp) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* image = MakeElement("jump", canvas->gameObject(), {0, 0}, {300, 300});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  image->gameObject()->AddComponent<Recorder>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Step();

  engine::Input::PointerDown(CENTRE);
  Step();
  EXPECT_TRUE(button->isPressed());
  Step(3);
  EXPECT_TRUE(button->isPressed()) << "held across frames";
  engine::Input::PointerUp(CENTRE);
  Step();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(EventLog(), ElementsAre("jump:Enter", "jump:Down", "jump:Up", "jump:Click", "jump:Exit"));

  button->interactable = false;
  Tap(CENTRE);
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  Tap(CENTRE);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsInteractable());
  group->interactable = true;
  Tap(CENTRE);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, Button_KeysAndVirtualButtonsPressLikeAFinger_OnlyWhenReachable) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* image = MakeElement("jump", canvas->gameObject(), {0, -600}, {200, 200});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->keys = {"Space"};
  button->buttonName = "jump";
  image->gameObject()->AddComponent<Recorder>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Step();

  engine::Input::KeyDown("Space");
  Step();
  EXPECT_TRUE(button->isPressed());
  engine::Input::KeyUp("Space");
  Step();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(EventLog(), ElementsAre("jump:Down(key)", "jump:Up(key)", "jump:Click(key)"));

  engine::Input::PressButton("jump");
  Step(2);
  EXPECT_TRUE(button->isPressed());
  engine::Input::ReleaseButton("jump");
  Step();
  EXPECT_EQ(clicks, 2);

  // A popup covering the button takes the press away from keys too.
  auto* popup = MakeCanvas("popup", 10);
  auto* blocker = MakeElement<engine::OutsideClickBlocker>("blocker", popup->gameObject(), {0, 0}, {10, 10});
  int outside = 0;
  blocker->onClick.AddListener([&] { ++outside; });
  Step();
  engine::Input::KeyDown("Space");
  Step();
  EXPECT_FALSE(button->isPressed());
  engine::Input::KeyUp("Space");
  Step();
  EXPECT_EQ(clicks, 2);

  // The full-screen blocker takes a tap anywhere; the popup's own element does not close it.
  auto* body = MakeElement("body", popup->gameObject(), {0, 0}, {400, 400});
  body->gameObject()->AddComponent<Recorder>();
  Step();
  Tap({900, 100});
  EXPECT_EQ(outside, 1);
  Tap(CENTRE);
  EXPECT_EQ(outside, 1);
  EXPECT_EQ(clicks, 2);

  engine::LogCapture log;
  engine::Input::PressButton("nothing");
  Step();
  EXPECT_TRUE(log.Contains("no active button is named \"nothing\""));
}

// A held press ends without a click when its button goes inactive; the same name presses it again
// once it is back.
TEST_F(PointerEvents, Button_HeldVirtualPress_EndsWhenTheButtonGoesInactive) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* image = MakeElement("jump", canvas->gameObject(), {0, 0}, {200, 200});
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  button->buttonName = "jump";
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Step();

  engine::Input::PressButton("jump");
  Step(3);  // held over quiet frames
  EXPECT_TRUE(button->isPressed());
  image->gameObject()->SetActive(false);
  Step();
  image->gameObject()->SetActive(true);
  Step();
  engine::Input::ReleaseButton("jump");
  Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());

  engine::Input::PressButton("jump");
  Step();
  EXPECT_TRUE(button->isPressed());
  engine::Input::ReleaseButton("jump");
  Step();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
