// The popup kit: sorting orders through open, close and reopen (the stack is last in, first out),
// the animations on unscaled time, the hooks, the ignored second close, and the toast.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/BasePopup.h"
#include "game/foundation/PopupController.h"
#include "game/foundation/Toast.h"
#include "tests/support/TestSupport.h"

namespace foundation_tests {
namespace {

using game::BasePopup;
using game::PopupController;
using game::PopupDisplayType;

constexpr float FRAME = 0.05f;
// Twelve frames of 0.05 s make 0.6 s.
constexpr int HALF_SECOND = 12;  // frames covering one popup animation and the frame it starts in

// Puts one controller on a rectangle of known size and creates popups as its children. Popups come
// out inactive, and tests bring them up through Open and advance time through Frames.
class Popups : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Popups");
    // The slide test depends on this size, as its start positions lie one full width or height
    // plus 100 away from the centre.
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
    controller = go->AddComponent<PopupController>();
  }

  BasePopup* MakePopup(const std::string& name, PopupDisplayType type = PopupDisplayType::FadeIn) {
    engine::GameObject* go = engine::GameObject::Create(name, controller->transform());
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasGroup>();
    auto* popup = go->AddComponent<BasePopup>();
    popup->displayType = type;
    // Leaves the popup closed, so Open is what first brings it into view with its display type
    // already set.
    go->SetActive(false);
    return popup;
  }

  // The facades' three steps (there is no Init of its own here).
  void Open(BasePopup* popup) {
    popup->gameObject()->SetActive(true);
    popup->Show(controller);
  }

  void Frames(int n) { Step(n, FRAME); }

  PopupController* controller = nullptr;
};

TEST_F(Popups, ClosingPopupDropsOneBelow_APopupOpenedMeanwhileDrawsAboveIt) {
  BasePopup* a = MakePopup("A");
  BasePopup* b = MakePopup("B");
  BasePopup* c = MakePopup("C");
  Open(a);
  Open(b);
  // The order is ten times the stack depth after the push: 10 for the first popup, 20 for the
  // second.
  EXPECT_EQ(a->GetSortingOrder(), 10);
  EXPECT_EQ(b->GetSortingOrder(), 20);
  b->Close();
  // Close lowers the order by one and pops the stack at once, before the animation has ended. The
  // next popup therefore gets 20 again and still draws above the closing one at 19.
  EXPECT_EQ(b->GetSortingOrder(), 19);
  EXPECT_EQ(controller->stackCount(), 1);
  EXPECT_TRUE(b->gameObject()->activeSelf()) << "visible during its close animation";
  Open(c);
  EXPECT_EQ(c->GetSortingOrder(), 20);
  Frames(HALF_SECOND);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_TRUE(c->gameObject()->activeSelf());

  // Reopening B after it closed puts it on top again.
  Open(b);
  // A and C are on the stack, so B becomes the third entry and gets 30.
  EXPECT_EQ(b->GetSortingOrder(), 30);
  EXPECT_EQ(controller->top(), b);
}

TEST_F(Popups, ClosingTheLowerPopupFirst_ReleasesTheTopEntry) {
  BasePopup* a = MakePopup("A");
  BasePopup* b = MakePopup("B");
  Open(a);
  Open(b);
  // Closing pops whatever is on top, not the popup that was asked to close. B loses one from its
  // order and leaves the stack, while A plays its close animation and its entry stays behind.
  a->Close();
  EXPECT_EQ(b->GetSortingOrder(), 19) << "the stack released B, the top";
  EXPECT_EQ(a->GetSortingOrder(), 10);
  EXPECT_EQ(controller->top(), a);
  Frames(HALF_SECOND);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf()) << "B stays visible";
  b->Close();
  EXPECT_EQ(controller->stackCount(), 0) << "a later close of B pops A";
  // The pop lowers the order of A from 10 to 9, although A is already inactive.
  EXPECT_EQ(a->GetSortingOrder(), 9);
}

TEST_F(Popups, SecondCloseOfAClosingPopup_IsIgnored) {
  BasePopup* a = MakePopup("A");
  BasePopup* b = MakePopup("B");
  Open(a);
  Open(b);
  int closeActions = 0;
  b->closeAction = [&] { ++closeActions; };
  b->Close();
  // Without the closing mark this second call would pop A, which the user never meant to close.
  b->Close();  // a double tap
  EXPECT_EQ(controller->stackCount(), 1);
  EXPECT_EQ(controller->top(), a) << "the popup underneath stays open";
  EXPECT_EQ(a->GetSortingOrder(), 10);
  EXPECT_EQ(closeActions, 1);
  Frames(HALF_SECOND);
  // The animation is over and the closing mark is cleared by now, yet closing an inactive popup
  // must still leave the stack alone.
  b->Close();  // closed already
  EXPECT_EQ(controller->stackCount(), 1);
  // Closes the top entry, A. The repeat and the direct ReleaseStack below meet an empty stack and
  // change nothing.
  controller->OutSideClick();
  EXPECT_EQ(controller->stackCount(), 0);
  controller->OutSideClick();
  controller->ReleaseStack();
  EXPECT_EQ(controller->stackCount(), 0);
}

TEST_F(Popups, ShowingAPopupAlreadyOnTheStack_PushesItAgain) {
  BasePopup* a = MakePopup("A", PopupDisplayType::None);
  Open(a);
  // Show doesn't look for an existing entry, so the popup now sits on the stack twice and takes
  // the order of the second place, 20.
  a->Show(controller);
  EXPECT_EQ(a->GetSortingOrder(), 20);
  EXPECT_EQ(controller->stackCount(), 2);
  a->Close();
  EXPECT_EQ(controller->stackCount(), 1) << "one close pops only the top entry";
  // The top entry still names a popup whose close has already finished, since type None closes
  // inside the call.
  EXPECT_EQ(controller->top(), a);
}

TEST_F(Popups, StaleEntryOfAPopupShownTwice_IsTakenByTheNextOutsideClick) {
  BasePopup* a = MakePopup("A");
  BasePopup* b = MakePopup("B");
  Open(a);
  // Pushes a duplicate entry. The one effective close below removes just one of the two, which
  // leaves an entry for an inactive popup.
  a->Show(controller);
  a->Close();
  a->Close();  // ignored
  Frames(HALF_SECOND);
  EXPECT_FALSE(a->isClosing()) << "a finished close clears the mark";
  EXPECT_FALSE(a->gameObject()->activeSelf());
  ASSERT_EQ(controller->stackCount(), 1);
  controller->OutSideClick();
  EXPECT_EQ(controller->stackCount(), 0) << "the stale entry goes";
  Open(b);
  // An order of 20 here would mean that the stale entry still took up a place.
  EXPECT_EQ(b->GetSortingOrder(), 10);
}

TEST_F(Popups, ReopenedDuringItsCloseAnimation_StaysOpen) {
  BasePopup* a = MakePopup("A");
  Open(a);
  Frames(HALF_SECOND);
  a->Close();
  // Three frames are 0.15 s, so the reopening falls in the middle of the close animation.
  Frames(3);
  Open(a);
  EXPECT_EQ(a->GetSortingOrder(), 10);
  // Far longer than the close would have needed. If Show left the old close running, its end would
  // deactivate the popup here.
  Frames(2 * HALF_SECOND);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(a->GetComponent<engine::CanvasGroup>()->alpha(), 1);
  EXPECT_FALSE(a->isClosing());
}

TEST_F(Popups, HooksRunInOrder_NoneDoesEverythingAtOnce) {
  std::vector<std::string> calls;
  // The inner lambda copies the name, because the outer parameter is gone once the hook has been
  // built, and it refers to the shared list so that the order across all four hooks can be
  // compared.
  auto hook = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  for (PopupDisplayType type : {PopupDisplayType::None, PopupDisplayType::Zoom, PopupDisplayType::FadeIn}) {
    SCOPED_TRACE(engine::EnumName(type));
    calls.clear();
    BasePopup* p = MakePopup("P", type);
    p->openAction = hook("open");
    p->openCompleteAction = hook("opened");
    p->closeAction = hook("close");
    p->closeCompleteAction = hook("closed");
    Open(p);
    // Type None has no animation to wait for, so both opening hooks fire within Show. The animated
    // types hold back the completion hook until their tween ends.
    if (type == PopupDisplayType::None) {
      EXPECT_EQ(calls, (std::vector<std::string>{"open", "opened"})) << "inside Show";
    } else {
      EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
      Frames(HALF_SECOND);
    }
    p->Close();
    if (type == PopupDisplayType::None) {
      EXPECT_FALSE(p->gameObject()->activeSelf()) << "inside Close";
    } else {
      EXPECT_TRUE(p->gameObject()->activeSelf());
      Frames(HALF_SECOND);
      EXPECT_FALSE(p->gameObject()->activeSelf());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "opened", "close", "closed"}));
  }
}

TEST_F(Popups, RandomTypeIsDrawnOnce) {
  // A fixed seed makes the draw the same on every run.
  engine::Random::InitState(5);
  BasePopup* p = MakePopup("P", PopupDisplayType::Random);
  Open(p);
  PopupDisplayType drawn = p->displayType;
  // Show overwrites Random in displayType with the drawn type, which must lie between Zoom and
  // FadeIn by enum value. A later opening finds a concrete type there and draws nothing, as the
  // last check confirms.
  EXPECT_GE(static_cast<int>(drawn), static_cast<int>(PopupDisplayType::Zoom));
  EXPECT_LE(static_cast<int>(drawn), static_cast<int>(PopupDisplayType::FadeIn));
  Frames(HALF_SECOND);
  p->Close();
  Frames(HALF_SECOND);
  Open(p);
  EXPECT_EQ(p->displayType, drawn);
}

TEST_F(Popups, Slides_StartOffTheControllerRectangle) {
  struct Case {
    PopupDisplayType type;
    engine::Vector3 start;
  };
  // 1180 is the controller's width of 1080 plus 100, and 2020 is its height of 1920 plus 100, so
  // the popup starts outside the rectangle.
  const Case cases[] = {{PopupDisplayType::LeftToRight, {-1180, 0, 0}},
                        {PopupDisplayType::RightToLeft, {1180, 0, 0}},
                        {PopupDisplayType::UptoBottom, {0, 2020, 0}},
                        {PopupDisplayType::BottomToUp, {0, -2020, 0}}};
  for (const Case& c : cases) {
    BasePopup* p = MakePopup("Slide", c.type);
    Open(p);
    // Checked before any frame passes: Show itself must move the popup to its start, or it would
    // flash at the centre first.
    EXPECT_EQ(p->transform()->localPosition(), c.start) << engine::EnumName(c.type);
    Frames(HALF_SECOND);
    EXPECT_EQ(p->transform()->localPosition(), engine::Vector3::zero());
    p->Close();
    Frames(HALF_SECOND);
    EXPECT_EQ(p->transform()->localPosition(), c.start) << "closes back to where it came from";
  }
}

TEST_F(Popups, WhilePaused_PopupsAnimate_TheToastWaits) {
  engine::GameObject* banner = engine::GameObject::Create("Toast", controller->transform());
  // The resting place. The toast drops from here to y = 0 and returns here afterwards.
  banner->transform()->SetLocalPosition({0, 400, 0});
  auto* toast = banner->AddComponent<game::Toast>();
  toast->descriptionTxt = banner->AddComponent<engine::Text>();
  toast->stayDuration = 1;
  controller->toast = toast;
  BasePopup* zoom = MakePopup("Zoom", PopupDisplayType::Zoom);

  // Both animations get the same twelve paused frames: the zoom reaches full scale on unscaled
  // time, while the toast takes its text at once but doesn't move.
  engine::Time::SetTimeScale(0);
  Open(zoom);
  controller->ShowToast("Saved!");
  Frames(HALF_SECOND);
  EXPECT_EQ(zoom->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(toast->descriptionTxt->text, "Saved!");
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 400) << "the toast runs on game time";
  engine::Time::SetTimeScale(1);
  // 0.45 s of running time is enough for the drop.
  Frames(9);
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 0);
  // 1.5 s covers the stay of 1 s and the way back up.
  Frames(30);
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 400);
  EXPECT_TRUE(banner->activeSelf()) << "rests out of view, still active";
}

TEST_F(Popups, SecondToast_CutsTheFirstShort_AndDropsInAgain) {
  engine::GameObject* banner = engine::GameObject::Create("Toast", controller->transform());
  banner->transform()->SetLocalPosition({0, 400, 0});
  auto* toast = banner->AddComponent<game::Toast>();
  toast->stayDuration = 2;
  controller->toast = toast;
  controller->ShowToast("first");
  Frames(10);
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 0);
  // Showing a toast first completes the running sequence, which puts the banner back at 400 within
  // the call. The new drop then starts from the resting place and not from y = 0.
  controller->ShowToast("second");
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 400) << "the first sequence completed at once";
  Frames(9);
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 0);
  // 29 frames, or 1.45 s, have passed since the second call, which is still inside its stay of 2
  // s.
  Frames(20);
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, 0) << "the second message stays its full time";
}

TEST_F(Popups, NewestControllerWins) {
  engine::Ref<engine::GameObject> older = controller->gameObject();
  engine::GameObject* go = engine::GameObject::Create("Popups 2");
  auto* newer = go->AddComponent<PopupController>();
  // The newcomer takes over as soon as it is added. The older controller's whole object goes at
  // the end of the frame, the reverse of the managers that keep their first instance.
  EXPECT_EQ(PopupController::Instance(), newer);
  Step();
  EXPECT_FALSE(older);
}

}  // namespace
}  // namespace foundation_tests
