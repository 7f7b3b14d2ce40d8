/*
 * Runs a popup's life from Show to the end of its close animation. Show takes a sorting order from
 * the controller, which pushes the popup on its stack, then starts the animation chosen by
 * displayType. Close releases the stack entry at once, plays the matching animation backwards and
 * leaves the deactivation to FinishClose. The flags _open and _closing decide whether a Close
 * counts and whether a Show must first stop running tweens. Show has to come first, since Close
 * uses the controller and the slide position stored there.
 */
#include "game/foundation/BasePopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/PopupController.h"
#include "game/foundation/SoundManager.h"

namespace game {

namespace {
// The four directions share one path: Show picks a start position for each, and Close slides back
// to it.
bool IsSlide(PopupDisplayType type) {
  return type == PopupDisplayType::LeftToRight || type == PopupDisplayType::RightToLeft ||
         type == PopupDisplayType::UptoBottom || type == PopupDisplayType::BottomToUp;
}
}  // namespace

// Looked up on first use and then cached; while the component is missing, each call searches again
// and may return null.
engine::Canvas* BasePopup::canvas() {
  if (!_canvas) _canvas = GetComponent<engine::Canvas>();
  return _canvas.get();
}

engine::CanvasGroup* BasePopup::canvasGroup() {
  if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
  return _canvasGroup.get();
}

engine::RectTransform* BasePopup::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.get();
}

void BasePopup::SetSortingOrder(int value) {
  if (engine::Canvas* c = canvas()) {
    c->overrideSorting = true;
    c->SetSortingOrder(value);
  }
}

int BasePopup::GetSortingOrder() { return canvas() != nullptr ? canvas()->GetSortingOrder() : 0; }

// Covers the targets the open and close animations run on. The fade is a plain value tween, found
// here only because it was given the canvas group as its target.
void BasePopup::KillTweens() {
  engine::Tweens::Kill(transform());
  if (container) engine::Tweens::Kill(container.get());
  if (canvasGroup() != nullptr) engine::Tweens::Kill(canvasGroup());
}

void BasePopup::Show(PopupController* controller) {
  if (controller == nullptr) {
    engine::Debug::LogWarning("Popup {}: shown without a popup controller; nothing opens", name());
    return;
  }
  // Must run before _closing is cleared. A close tween left running would end in FinishClose and
  // deactivate the popup that has just been reopened.
  if (_closing) KillTweens();  // reopened during its close animation
  _closing = false;
  _open = true;
  _popupController = controller;
  // Each call pushes another stack entry, even for a popup that is already open.
  SetSortingOrder(controller->CalculatingSortingOrder(this));

  if (displayType == PopupDisplayType::Random) {
    // The integer upper bound is exclusive, so the + 1 keeps FadeIn in the draw. The result
    // overwrites the field, which lets Close play the same type.
    displayType = static_cast<PopupDisplayType>(engine::Random::Range(
        static_cast<int>(PopupDisplayType::Zoom), static_cast<int>(PopupDisplayType::FadeIn) + 1));
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupOpenSound();

  if (container) {
    container->SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(container.get(), 1.0f, DURATION)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
  }
  if (openAction) openAction();

  // Copied after openAction has run, so a hook set there still counts, while one assigned during
  // the animation waits for the next Show. The controller is captured too, so the callback unlocks
  // the one this opening used.
  std::function<void()> onOpened = openCompleteAction;
  engine::Ref<PopupController> shownWith = controller;
  auto opened = [shownWith, onOpened] {
    if (shownWith) shownWith->LockScene(false);
    if (onOpened) onOpened();
  };

  // Nothing to wait for: openCompleteAction runs inside Show.
  if (displayType == PopupDisplayType::None) {
    if (onOpened) onOpened();
  } else if (displayType == PopupDisplayType::Zoom) {
    transform()->SetLocalScale(engine::Vector3::zero());
    engine::Tweens::Scale(transform(), 1.0f, DURATION)
        ->SetEase(engine::Ease::OutBack)
        ->SetUpdate(true)
        ->SetOwner(this)
        ->OnComplete(opened);
  } else if (IsSlide(displayType)) {
    engine::Vector2 area;
    if (auto* rect = controller->GetComponent<engine::RectTransform>()) area = rect->size();
    // With a controller 1080 wide, w is 1180, so LeftToRight starts at x = -1180 and moves to 0.
    const float w = area.x + SLIDE_MARGIN;
    const float h = area.y + SLIDE_MARGIN;
    switch (displayType) {
      case PopupDisplayType::LeftToRight:
        _startPosition = {-w, 0, 0};
        break;
      case PopupDisplayType::RightToLeft:
        _startPosition = {w, 0, 0};
        break;
      case PopupDisplayType::UptoBottom:
        _startPosition = {0, h, 0};
        break;
      default:
        _startPosition = {0, -h, 0};
        break;
    }
    transform()->SetLocalPosition(_startPosition);
    engine::Tweens::LocalMove(transform(), engine::Vector3::zero(), DURATION)
        ->SetEase(engine::Ease::OutQuad)
        ->SetUpdate(true)
        ->SetOwner(this)
        ->OnComplete(opened);
  } else if (engine::CanvasGroup* group = canvasGroup()) {
    group->SetAlpha(0);
    // The tween callbacks hold a Ref and test it on each use, as the group may be gone before the
    // tween ends.
    engine::Ref<engine::CanvasGroup> g = group;
    engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                       [g](float a) {
                         if (g) g->SetAlpha(a);
                       },
                       1.0f, DURATION)
        ->SetEase(engine::Ease::OutBack)
        ->SetUpdate(true)
        ->SetTarget(group)
        ->SetOwner(this)
        ->OnComplete(opened);
  } else {
    opened();  // a fading popup without a canvas group has nothing to fade
  }
}

void BasePopup::Close() {
  if (!_popupController) {
    engine::Debug::LogWarning("Popup {}: Close of a popup that was never shown; ignored", name());
    return;
  }
  if (!_open) {
    engine::Debug::LogVerbose(
        fmt::format("Popup {}: already closing or closed; the second Close is ignored", name()));
    return;
  }
  // Cleared before the hooks run, so a Close called from closeAction is ignored instead of
  // releasing a second stack entry.
  _open = false;
  _closing = true;
  // Comes before closeAction so that a popup opened by that hook takes the freed depth: at depth 2
  // this popup drops to 19 and the new one gets 20.
  _popupController->ReleaseStack();
  if (closeAction) closeAction();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupCloseSound();

  if (container) {
    engine::Tweens::Scale(container.get(), 0.0f, DURATION)->SetEase(engine::Ease::InBack)->SetUpdate(true);
  }

  auto finish = [this] { FinishClose(); };
  // Without a display type or a canvas group to fade, the close finishes at once.
  engine::CanvasGroup* group = displayType == PopupDisplayType::None ? nullptr : canvasGroup();
  if (displayType == PopupDisplayType::Zoom) {
    // The shrink starts from full size, whatever scale the popup has at this moment.
    transform()->SetLocalScale(engine::Vector3::one());
    engine::Tweens::Scale(transform(), 0.0f, DURATION)
        ->SetEase(engine::Ease::InBack)
        ->SetUpdate(true)
        ->SetOwner(this)
        ->OnComplete(finish);
  } else if (IsSlide(displayType)) {
    engine::Tweens::LocalMove(transform(), _startPosition, DURATION)
        ->SetEase(engine::Ease::InQuad)
        ->SetUpdate(true)
        ->SetOwner(this)
        ->OnComplete(finish);
  } else if (group != nullptr) {
    engine::Ref<engine::CanvasGroup> g = group;
    engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                       [g](float a) {
                         if (g) g->SetAlpha(a);
                       },
                       0.0f, DURATION)
        ->SetEase(engine::Ease::InBack)
        ->SetUpdate(true)
        ->SetTarget(group)
        ->SetOwner(this)
        ->OnComplete(finish);
  } else {
    FinishClose();
  }
}

// State and object are settled before the hook runs, so closeCompleteAction may show the popup
// again without this method hiding it afterwards.
void BasePopup::FinishClose() {
  _closing = false;
  gameObject()->SetActive(false);
  if (closeCompleteAction) closeCompleteAction();
}

void BasePopup::Reflect(engine::TypeBuilder<BasePopup>& t) {
  t.Base<engine::Component>()
      .Field("displayType", &BasePopup::displayType)
      .Field("container", &BasePopup::container)
      .Method("Close", &BasePopup::Close);
}

ENGINE_REGISTER_TYPE(BasePopup)

}  // namespace game
