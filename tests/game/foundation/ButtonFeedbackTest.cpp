// Button feedback: press shrink, haptic and sound, the idle pulse and its resumed ease, the custom
// button's click on press, and the cut-out image material.

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ButtonEffect.h"
#include "game/foundation/CustomButton.h"
#include "game/foundation/CutoutMaskUi.h"
#include "game/foundation/SoundManager.h"
#include "tests/support/TestSupport.h"

namespace foundation_tests {
namespace {

// At 0.02 s a frame, the eight-frame waits below cover 0.16 s, enough for a press or release tween
// to end, and fifteen frames cover 0.3 s, half of one pulse.
constexpr float FRAME = 0.02f;

// Builds a sound manager entirely in memory, so a test can count plays by the clip name "click"
// without any asset on disk.
class Buttons : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The haptic history is static and outlives a test, so entries from an earlier one would break
    // the exact comparisons below.
    engine::Haptics::ClearHistory();
    engine::GameObject* soundObject = engine::GameObject::Create("Sound");
    sound = soundObject->AddComponent<game::SoundManager>();
    sound->sfxTemplate = std::make_shared<engine::Prefab>();
    sound->sfxTemplate->root = engine::Json::parse(
        R"({"name":"sfx","components":[{"type":"AudioSource","playOnAwake":false},{"type":"Sfx"}]})");
    sound->buttonSound = engine::AudioClip::Create("click", 0.1f);
  }

  game::ButtonEffect* MakeEffectButton(bool floatButton) {
    engine::GameObject* go = engine::GameObject::Create("Play");
    // Keeping the object inactive until floatButton is set means the effect first becomes active
    // with its final value.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Image>();
    button = go->AddComponent<engine::Button>();
    auto* effect = go->AddComponent<game::ButtonEffect>();
    effect->floatButton = floatButton;
    go->SetActive(true);
    return effect;
  }

  // Reads x alone. Tests look at z separately, because the press shrink changes z and the idle
  // pulse does not.
  float ScaleX(engine::Component* c) const { return c->transform()->localScale().x; }

  engine::PointerEventData pointer;
  game::SoundManager* sound = nullptr;
  // Null until MakeEffectButton runs, which replaces it on each call.
  engine::Button* button = nullptr;
};

TEST_F(Buttons, Press_GivesHapticSoundAndShrink_EvenWhilePaused) {
  game::ButtonEffect* effect = MakeEffectButton(false);
  Step();
  // With game time stopped the scale still reaches 0.95 and returns to 1, so both tweens must run
  // on unscaled time. The haptic is checked before any frame passes, so it has to fire inside
  // OnPointerDown.
  engine::Time::SetTimeScale(0);
  effect->OnPointerDown(pointer);
  EXPECT_EQ(engine::Haptics::History(), (std::vector<std::string>{"Selection"}));
  Step(8, FRAME);
  EXPECT_EQ(engine::AudioDevice::CountPlays("click"), 1);
  EXPECT_FLOAT_EQ(ScaleX(effect), 0.95f);
  EXPECT_FLOAT_EQ(effect->transform()->localScale().z, 0.95f);
  effect->OnPointerUp(pointer);
  Step(8, FRAME);
  EXPECT_FLOAT_EQ(ScaleX(effect), 1);

  // Time is still paused here. A second press adds a second haptic entry while the click count
  // stays at 1, so haveSound silences the sound alone.
  effect->haveSound = false;
  effect->OnPointerDown(pointer);
  EXPECT_EQ(engine::Haptics::History().size(), 2u) << "the haptic plays without the sound";
  Step(8, FRAME);
  EXPECT_EQ(engine::AudioDevice::CountPlays("click"), 1);
}

TEST_F(Buttons, NotInteractable_NoFeedbackOnPress_ButReleaseStillRestores) {
  game::ButtonEffect* effect = MakeEffectButton(true);
  Step();
  button->SetInteractable(false);
  Step(10, FRAME);
  effect->OnPointerDown(pointer);
  effect->OnPointerEnter(pointer);
  EXPECT_TRUE(engine::Haptics::History().empty());
  // Sets a known scale above 1 by hand, so that the return to about 1 can be put down to
  // OnPointerExit, which has to restore the scale even on a button that takes no presses.
  effect->transform()->SetLocalScale({1.05f, 1.05f, 1});
  effect->OnPointerExit(pointer);
  Step(6, FRAME);
  // The tolerance leaves room for the first moments of the resumed pulse, which may already have
  // begun within these six frames.
  EXPECT_NEAR(ScaleX(effect), 1, 0.005f) << "back to scale 1";
  Step(15, FRAME);
  EXPECT_GT(ScaleX(effect), 1) << "and the pulse resumes";
  EXPECT_EQ(engine::AudioDevice::CountPlays("click"), 0);
}

TEST_F(Buttons, Pulse_StopsOnPress_ResumesWithTheInOutEaseAfterRelease) {
  game::ButtonEffect* effect = MakeEffectButton(true);
  Step();
  Step(15, FRAME);  // 0.3 s of a linear 0.6 s pulse: half way
  // Half of the way from 1 to 1.1. The tolerance of 0.01 equals 0.06 s of the linear pulse, or
  // three frames.
  EXPECT_NEAR(ScaleX(effect), 1.05f, 0.01f);
  EXPECT_FLOAT_EQ(effect->transform()->localScale().z, 1) << "the pulse leaves z alone";
  effect->OnPointerDown(pointer);
  // Thirty frames last 0.6 s, a whole pulse, so a pulse still running would have moved the scale
  // away from 0.95.
  Step(30, FRAME);
  EXPECT_FLOAT_EQ(ScaleX(effect), 0.95f) << "the press killed the pulse";
  effect->OnPointerUp(pointer);
  Step(6, FRAME);  // the release tween ends, the pulse starts
  float start = ScaleX(effect);
  Step(15, FRAME);
  // In-out quad at half time gives 2 * 0.5 * 0.5 = 0.5, hence 1 + 0.5 * 0.1 = 1.05.
  EXPECT_NEAR(ScaleX(effect), 1.05f, 0.01f) << "in-out quad is half way at half time";
  Step(4, FRAME);
  EXPECT_GT(ScaleX(effect), start);
}

TEST_F(Buttons, CustomButton_ClicksOnPress_ReturnsOnlyOnExit) {
  engine::GameObject* go = engine::GameObject::Create("Custom");
  engine::GameObject* graphic = engine::GameObject::Create("Graphic", go->transform());
  go->SetActive(false);
  auto* custom = go->AddComponent<game::CustomButton>();
  // The tween acts on this child and not on the button's own object, so the scale checks below
  // read the graphic.
  custom->targetGraphic = graphic->transform();
  go->SetActive(true);
  int clicks = 0, enters = 0, exits = 0;
  custom->onClick.AddListener([&] { ++clicks; });
  custom->onEnter.AddListener([&] { ++enters; });
  custom->onExit.AddListener([&] { ++exits; });

  // The listener has run by the time the call returns, as the count is checked before any frame
  // passes.
  custom->OnPointerDown(pointer);
  EXPECT_EQ(clicks, 1) << "on press, not on release";
  Step(8, FRAME);
  EXPECT_EQ(graphic->transform()->localScale(), (engine::Vector3{0.95f, 0.95f, 0.95f}));
  Step(20, FRAME);
  EXPECT_EQ(graphic->transform()->localScale(), (engine::Vector3{0.95f, 0.95f, 0.95f}))
      << "no release handling";
  // Leaving is what brings the graphic back to full scale. Enter and exit each raise their own
  // event once.
  custom->OnPointerEnter(pointer);
  custom->OnPointerExit(pointer);
  Step(8, FRAME);
  EXPECT_EQ(graphic->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);

  // One flag blocks press, enter and exit together: the three counters stay at 1 and the graphic
  // keeps its full scale.
  custom->interactive = false;
  custom->OnPointerDown(pointer);
  custom->OnPointerEnter(pointer);
  custom->OnPointerExit(pointer);
  Step(8, FRAME);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(graphic->transform()->localScale(), engine::Vector3::one());
}

TEST_F(Buttons, CutoutMask_HandsOutAFreshNotEqualStencilCopy) {
  engine::GameObject* go = engine::GameObject::Create("Hole");
  auto* cutout = go->AddComponent<game::CutoutMaskUi>();
  cutout->material = std::make_shared<engine::Material>();
  cutout->material->shader = "Grayscale";
  auto first = cutout->GetMaterialForRendering();
  auto second = cutout->GetMaterialForRendering();
  // Every call hands out a new material, so a caller can't rely on pointer equality between two
  // calls.
  EXPECT_NE(first, second);
  EXPECT_NE(first, cutout->material);
  EXPECT_EQ(first->GetInt("_StencilComp"), 6);
  EXPECT_EQ(first->shader, "Grayscale");
  // The stencil setting must land on the copy alone, since a write to the source would show in
  // whatever else shares that material.
  EXPECT_FALSE(cutout->material->HasProperty("_StencilComp"));
}

}  // namespace
}  // namespace foundation_tests
