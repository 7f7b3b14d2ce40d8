// Toggles with groups and scrollbars: values, events and pointer input.

#include <gmock/gmock.h>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Vector2;
using ::testing::ElementsAre;
using ui_test::MakeCanvas;
using ui_test::MakeElement;

namespace {

// Builds small UI trees, runs frames with Step and checks toggle and scrollbar state together with
// the events they raise. Listeners append to a list, so the expectations cover the order of events
// and their absence as well as the final values. Pointer positions are screen pixels with y
// growing downwards, and canvas position (0, 0) lies at pixel (500, 1000). Input reaches the
// controls when a frame runs, while calls such as SetValue and SetIsOn are checked straight after
// they return.
class Controls : public ui_test::UiTest {};

// Holds plain pointers to components that live on game objects, so it frees nothing. The events
// list stays empty until a test adds listeners that write to it.
struct Tabs {
  engine::ToggleGroup* group = nullptr;
  std::vector<engine::Toggle*> toggles;
  std::vector<std::string> events;
};

// Three toggles side by side at canvas x -300, 0, 300.
Tabs MakeTabs(bool allowSwitchOff) {
  Tabs tabs;
  auto* canvas = MakeCanvas("canvas", 0);
  tabs.group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
  tabs.group->allowSwitchOff = allowSwitchOff;
  // Each tab is 200 wide at a spacing of 300, which leaves gaps of 100. Tab 2 is centred on canvas
  // x 300, so it covers pixels 700 to 900.
  for (int i = 0; i < 3; ++i) {
    auto* image =
        MakeElement("tab" + std::to_string(i), canvas->gameObject(), {-300.0f + 300.0f * i, 0}, {200, 200});
    auto* check = MakeElement("check" + std::to_string(i), image->gameObject(), {0, 0}, {50, 50});
    // The check mark lies over the middle of its tab. Taking it out of hit tests lets a tap there
    // land on the tab image, which carries the toggle.
    check->raycastTarget = false;
    auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    toggle->SetGroup(tabs.group);
    tabs.toggles.push_back(toggle);
  }
  return tabs;
}

std::vector<bool> States(const Tabs& tabs) {
  std::vector<bool> out;
  for (auto* t : tabs.toggles) out.push_back(t->isOn());
  return out;
}

TEST_F(Controls, ToggleGroup_OneOnAtATime_FirstOnAtStartWhenSwitchOffIsNotAllowed) {
  Tabs tabs = MakeTabs(false);
  for (size_t i = 0; i < tabs.toggles.size(); ++i) {
    tabs.toggles[i]->onValueChanged.AddListener(
        [&tabs, i](bool on) { tabs.events.push_back(std::to_string(i) + (on ? "+" : "-")); });
  }
  // All toggles are still off here. The first frame starts the group, which turns on toggle 0
  // because switching off is not allowed.
  Step();
  EXPECT_THAT(States(tabs), ElementsAre(true, false, false));
  EXPECT_TRUE(tabs.toggles[0]->graphic->enabled());
  EXPECT_FALSE(tabs.toggles[1]->graphic->enabled());

  // Drops whatever the start-up selection reported, so the next check sees the tap's events alone.
  tabs.events.clear();
  Tap({800, 1000});  // the third tab
  EXPECT_THAT(States(tabs), ElementsAre(false, false, true));
  // The old toggle reports off before the new one reports on.
  EXPECT_THAT(tabs.events, ElementsAre("0-", "2+"));
  EXPECT_TRUE(tabs.toggles[2]->graphic->enabled());
  EXPECT_FALSE(tabs.toggles[0]->graphic->enabled());

  // Clicking the toggle that is on keeps it on and reports it on again.
  tabs.events.clear();
  Tap({800, 1000});
  EXPECT_THAT(States(tabs), ElementsAre(false, false, true));
  EXPECT_THAT(tabs.events, ElementsAre("2+"));

  // From code: the same rules, and SetIsOnWithoutNotify stays silent for the toggle itself.
  tabs.events.clear();
  tabs.toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_THAT(States(tabs), ElementsAre(false, true, false));
  // The empty list covers toggle 2 as well: it is switched off by this call and reports nothing
  // either.
  EXPECT_THAT(tabs.events, ElementsAre());
}

TEST_F(Controls, ToggleGroup_AllowSwitchOff_LetsTheLastToggleGoOff) {
  Tabs tabs = MakeTabs(true);
  Step();
  // With allowSwitchOff the group accepts having no toggle on, so starting it selects none.
  EXPECT_THAT(States(tabs), ElementsAre(false, false, false));
  Tap({500, 1000});
  EXPECT_THAT(States(tabs), ElementsAre(false, true, false));
  Tap({500, 1000});
  EXPECT_THAT(States(tabs), ElementsAre(false, false, false));
  // Two toggles turned on by data before the group starts: only the first stays on.
  Tabs more = MakeTabs(true);
  // Outside a group the two toggles don't exclude each other, so both can be on at once before
  // they rejoin.
  more.toggles[1]->SetGroup(nullptr);
  more.toggles[2]->SetGroup(nullptr);
  more.toggles[1]->SetIsOn(true);
  more.toggles[2]->SetIsOn(true);
  more.toggles[1]->SetGroup(more.group);
  more.toggles[2]->SetGroup(more.group);
  // Toggle 2 joined last while on, and it is the one that remains on; its joining switched toggle
  // 1 off. No frame runs in between, so SetGroup itself must settle this.
  EXPECT_THAT(States(more), ElementsAre(false, false, true));
}

TEST_F(Controls, Scrollbar_ValueFromCodeRaisesEvent_UnchangedValueDoesNot_ClampsAndSteps) {
  auto* canvas = MakeCanvas("canvas", 0);
  auto* bar = MakeElement("bar", canvas->gameObject(), {0, 0}, {1000, 100});
  auto* scrollbar = bar->gameObject()->AddComponent<engine::Scrollbar>();
  auto* handle = MakeElement("handle", bar->gameObject(), {0, 0}, {0, 0});
  scrollbar->handleRect = handle->rectTransform();
  // With a handle size of 0 the value equals the fraction of the bar's length, which the anchor
  // and pointer checks below rely on.
  scrollbar->SetSize(0);
  std::vector<float> values;
  scrollbar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Step();

  scrollbar->SetValue(0.25f);
  scrollbar->SetValue(0.25f);
  scrollbar->SetValue(3);
  scrollbar->SetValueWithoutNotify(0.5f);
  // Four calls give two events: the repeated 0.25 changes nothing, 3 is clamped to 1, and the last
  // call is silent.
  EXPECT_THAT(values, ElementsAre(0.25f, 1.0f));
  EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f);
  EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMin.x, 0.5f);

  // Five steps put the allowed values at 0, 0.25, 0.5, 0.75 and 1. For 0.7 the nearest is 0.75, as
  // 0.7 * 4 = 2.8 rounds to 3.
  scrollbar->numberOfSteps = 5;
  scrollbar->SetValue(0.6f);
  EXPECT_FLOAT_EQ(scrollbar->value(), 0.5f) << "0.6 snaps to the 0.5 step: no change";
  scrollbar->SetValue(0.7f);
  EXPECT_FLOAT_EQ(scrollbar->value(), 0.75f);
  // Zero turns snapping off. With five steps the drag below would give 0 and 1 instead of 0.1 and
  // 0.9.
  scrollbar->numberOfSteps = 0;

  // Pressing and dragging along the bar sets the value from the pointer.
  values.clear();
  engine::Input::PointerDown({100, 1000});
  Step();
  engine::Input::PointerMove({900, 1000});
  Step();
  engine::Input::PointerUp({900, 1000});
  Step();
  // The bar spans pixels 0 to 1000, so x 100 gives 0.1 and x 900 gives 0.9. Releasing where the
  // drag ended adds no third event.
  EXPECT_THAT(values, ElementsAre(0.1f, 0.9f));
  scrollbar->interactable = false;
  Tap({300, 1000});
  // The tap at x 300 would have set 0.3 on an interactable bar.
  EXPECT_FLOAT_EQ(scrollbar->value(), 0.9f);
}

}  // namespace
