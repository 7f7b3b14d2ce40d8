// UI objects built from scene data: fields, enums, references and bound events.

#include <gmock/gmock.h>

#include "engine/core/Debug.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Haptics.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::GameObject;

namespace {

// Builds a small UI from inline scene JSON and checks it in two stages: first the loaded component
// fields and object references, then their behaviour when a tap, a key press and a toggle change
// drive them. SceneLoader places the objects in the fixture's world, whose screen and reference
// resolution are both 1000 by 2000, so scene units can be read as pixels. A shorter test covers
// the haptics history, which is reached through static calls and is therefore cleared at both
// ends.
class SceneData : public ui_test::UiTest {};

TEST_F(SceneData, SceneJson_CreatesTheUiWithReferencesAndBoundEvents) {
  const engine::Json scene = engine::Json::parse(R"({"objects": [
    {"id": "hud", "name": "Hud", "components": [
      {"type": "Canvas", "sortingOrder": 3},
      {"type": "CanvasGroup", "alpha": 1}],
     "children": [
      {"id": "play", "name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 200], "sizeDelta": [300, 120]},
        {"type": "Image", "color": "#336699", "fillMethod": "Vertical", "fillAmount": 0.5},
        {"type": "Button", "keys": ["Return"], "buttonName": "play",
         "onClick": [{"target": "hud", "component": "CanvasGroup", "method": "SetAlpha", "arg": 0.25}]}],
       "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "PLAY", "fontSize": 48, "alignment": "MiddleCenter", "raycastTarget": false}]}]},
      {"id": "tabs", "name": "Tabs", "components": [{"type": "ToggleGroup", "allowSwitchOff": false},
                                                    {"type": "HorizontalLayoutGroup", "spacing": 8}],
       "children": [
        {"id": "t1", "name": "T1", "components": [{"type": "Image"}, {"type": "Toggle", "group": "tabs", "isOn": true}]},
        {"id": "t2", "name": "T2", "components": [{"type": "Image"}, {"type": "Toggle", "group": "tabs"}]}]},
      {"id": "volume", "name": "Volume", "components": [{"type": "Image"},
        {"type": "Scrollbar", "value": 0.75, "direction": "BottomToTop", "handleRect": "handle"}],
       "children": [{"id": "handle", "name": "Handle", "components": [{"type": "RectTransform"}]}]}]}]})");
  engine::LogCapture log;
  // The capture must already exist here, because the check below counts log lines that carry this
  // label. The scrollbar names "handle", an object that comes later in the JSON, so references
  // cannot be bound in plain reading order.
  engine::SceneLoader::Build(scene, "ui-scene");
  EXPECT_EQ(log.Count("ui-scene"), 0) << log.Text();

  auto* hud = GameObject::Find("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->GetComponent<engine::Canvas>()->sortingOrder, 3);
  auto* play = GameObject::Find("Play");
  auto* image = play->GetComponent<engine::Image>();
  EXPECT_EQ(image->fillMethod, engine::FillMethod::Vertical);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  auto* button = play->GetComponent<engine::Button>();
  // The scene names no target graphic; the button is expected to take the Image on its own object.
  EXPECT_EQ(button->targetGraphic.get(), image);
  EXPECT_EQ(GameObject::Find("Label")->GetComponent<engine::Text>()->alignment,
            engine::TextAnchor::MiddleCenter);
  auto* t1 = GameObject::Find("T1")->GetComponent<engine::Toggle>();
  auto* t2 = GameObject::Find("T2")->GetComponent<engine::Toggle>();
  EXPECT_EQ(t1->group.get(), GameObject::Find("Tabs")->GetComponent<engine::ToggleGroup>());
  auto* scrollbar = GameObject::Find("Volume")->GetComponent<engine::Scrollbar>();
  EXPECT_EQ(scrollbar->direction, engine::ScrollbarDirection::BottomToTop);
  // Bottom to top, the handle's lower anchor is value times free travel: 0.75 * 0.8 = 0.6. The
  // scene gives no handle size, so the 0.8 rests on the scrollbar's default.
  EXPECT_FLOAT_EQ(GameObject::Find("Handle")->GetComponent<engine::RectTransform>()->anchorMin.y,
                  0.75f * 0.8f);

  // The bound click runs the persistent call; the key binding presses the same button.
  Step();
  // The button's centre is 200 units above the bottom edge, while pixel y counts down from the
  // top, hence 1800.
  Tap({500, 2000 - 200});
  EXPECT_FLOAT_EQ(hud->GetComponent<engine::CanvasGroup>()->alpha(), 0.25f);
  // Back to 1, or the second 0.25 check would pass without the key doing anything.
  hud->GetComponent<engine::CanvasGroup>()->SetAlpha(1);
  // Down and up both arrive before one Step, so a press shorter than a frame must still click.
  engine::Input::KeyDown("Return");
  engine::Input::KeyUp("Return");
  Step();
  EXPECT_FLOAT_EQ(hud->GetComponent<engine::CanvasGroup>()->alpha(), 0.25f);
  // T1 starts on from the scene; the shared group has to switch it off when T2 goes on.
  t2->SetIsOn(true);
  EXPECT_FALSE(t1->isOn());
}

TEST_F(SceneData, Haptics_AreLoggedAndKept) {
  engine::Haptics::ClearHistory();
  engine::LogCapture log;
  engine::Haptics::Selection();
  engine::Haptics::Vibrate();
  EXPECT_THAT(engine::Haptics::History(), ::testing::ElementsAre("Selection", "Vibrate"));
  EXPECT_TRUE(log.Contains("Haptics: Selection"));
  engine::Haptics::ClearHistory();
}

}  // namespace
