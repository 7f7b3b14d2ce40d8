/*
 * Turns the player's star total into the state of a progress bar and a row of gift boxes. Init
 * loads the milestones and the star count at which the cycle began; both the bar and the boxes
 * work on the difference between the total and that start. CheckAvailableGift is the one place
 * that enables boxes and starts their shaking, and it runs after Init, after a claim and after the
 * bar has emptied. While _resetting is set, checks and taps are ignored.
 */
#include "game/frontend/StarGiftBoxController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/SoundMenu.h"

namespace game {

ENGINE_REGISTER_TYPE(StarGiftBoxController)

void StarGiftBoxController::Reflect(engine::TypeBuilder<StarGiftBoxController>& t) {
  t.Base<engine::Component>()
      .Field("progressBar", &StarGiftBoxController::progressBar)
      .Field("rewardButton", &StarGiftBoxController::rewardButton)
      .Field("easeType", &StarGiftBoxController::easeType)
      .Field("duration", &StarGiftBoxController::duration)
      .Field("strength", &StarGiftBoxController::strength)
      .Field("vibration", &StarGiftBoxController::vibration)
      .Field("randomness", &StarGiftBoxController::randomness);
}

void StarGiftBoxController::Awake() {
  // The loop stops at the shorter of the button list and BOX_COUNT. Each listener captures its own
  // i by value, so a tap reports the right box.
  for (int i = 0; i < static_cast<int>(rewardButton.size()) && i < BOX_COUNT; ++i) {
    if (engine::Button* button = Box(i)) button->onClick.AddListener([this, i] { OnRewardBoxClick(i); });
  }
}

engine::Button* StarGiftBoxController::Box(int index) const {
  // The button list is filled from outside and may be shorter than BOX_COUNT, so callers get null
  // for a missing button and have to test for it.
  if (index < 0 || index >= static_cast<int>(rewardButton.size())) return nullptr;
  return rewardButton[static_cast<size_t>(index)].get();
}

void StarGiftBoxController::Init() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr || !data->starGiftBoxData) return;
  starGiftBoxData = data->starGiftBoxData;
  starCost = starGiftBoxData->GetStarCostOrderd();
  if (static_cast<int>(starCost.size()) < BOX_COUNT) {
    engine::Debug::LogError("StarGiftBoxController: the gift-box table has {} groups, {} are needed",
                            starCost.size(), BOX_COUNT);
    // An empty starCost marks the table as unusable: CheckAvailableGift and OnRewardBoxClick test
    // for it before indexing up to BOX_COUNT - 1.
    starCost.clear();
    return;
  }
  // The last milestone is the full length of the bar.
  maxCost = starCost.back();
  currentStartSar = data->GetGiftBoxStartStar();
  UpdateProgress(data->TotalStar());
  CheckAvailableGift(data->TotalStar());
}

void StarGiftBoxController::UpdateProgress(int currentStar) {
  // maxCost stays 0 until Init succeeds, so this also prevents a division by zero. With a cycle
  // start of 40, a total of 62 and a last milestone of 30, the fill is 22 / 30, about 0.73.
  if (!progressBar || maxCost == 0) return;
  progressBar->SetFillAmount(static_cast<float>(currentStar - currentStartSar) / static_cast<float>(maxCost));
}

void StarGiftBoxController::StopShake(int index) {
  std::shared_ptr<engine::Sequence>& sequence = currentSequence[static_cast<size_t>(index)];
  if (sequence) sequence->Kill();
  sequence.reset();
}

// Shakes the box at once, then repeats a pause and a shake endlessly. With the default duration
// one round takes 3.0 + 0.6 = 3.6 seconds.
void StarGiftBoxController::StartShake(int index) {
  engine::Button* button = Box(index);
  if (button == nullptr) return;
  engine::Transform* box = button->transform();
  const engine::Vector3 shake{strength, strength, strength};
  const int vibrato = static_cast<int>(vibration);
  auto loop = engine::Tweens::CreateSequence();
  loop->AppendInterval(SHAKE_PAUSE);
  loop->Append(
      engine::Tweens::ShakeScale(box, duration, shake, vibrato, randomness, true)->SetEase(easeType));
  loop->SetLoops(-1, engine::LoopType::Restart)->SetOwner(this);
  // The loop is held until the first shake completes, so the two do not scale the box at the same
  // time. It is stored right away so that StopShake can kill it even before it has played.
  loop->Pause();
  currentSequence[static_cast<size_t>(index)] = loop;
  engine::Tweens::ShakeScale(box, duration, shake, vibrato, randomness, true)
      ->SetEase(easeType)
      ->SetOwner(this)
      ->OnComplete([loop] {
        // StopShake may have killed the loop during the first shake; a killed loop must not be
        // started.
        if (loop->IsActive()) loop->Play();
      });
}

void StarGiftBoxController::CheckAvailableGift(int currentStar) {
  GameDataManager* data = GameDataManager::Instance();
  // The bar is emptying after the last box: the boxes are evaluated when it is empty.
  if (_resetting || data == nullptr || starCost.empty()) return;
  const int earned = currentStar - currentStartSar;
  for (int i = 0; i < BOX_COUNT; ++i) {
    // The costs are taken as ascending, so the first milestone not reached closes that box and
    // those after it. With costs 10, 20, 30 and 22 stars earned, boxes 0 and 1 pass and box 2 is
    // disabled.
    if (earned < starCost[static_cast<size_t>(i)]) {
      for (int later = i; later < BOX_COUNT; ++later) {
        StopShake(later);
        if (engine::Button* button = Box(later)) button->SetInteractable(false);
      }
      return;
    }
    // Killing the old loop first lets this method run repeatedly without stacking loops on one
    // box.
    StopShake(i);
    engine::Button* button = Box(i);
    if (data->IsGiftBoxClaim(i)) {
      if (button != nullptr) button->SetInteractable(false);
      continue;
    }
    if (button != nullptr) button->SetInteractable(true);
    StartShake(i);
  }
}

void StarGiftBoxController::OnRewardBoxClick(int index) {
  GameDataManager* data = GameDataManager::Instance();
  engine::Button* button = Box(index);
  if (data == nullptr || button == nullptr || _resetting || starCost.empty()) return;
  if (!button->interactable || data->IsGiftBoxClaim(index)) return;
  // The milestone is checked again against the current total rather than relying on the button
  // state alone.
  if (data->TotalStar() - currentStartSar < starCost[static_cast<size_t>(index)]) return;
  button->SetInteractable(false);
  StopShake(index);
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayStarGiftOpen();
  if (PopupMenuController* menu = PopupMenuController::Instance()) {
    // The reward is looked up by the milestone's cost, not by the box index; a cost without a
    // reward gives an empty list.
    menu->ReceiveItem(starGiftBoxData->GetAvailableReward(starCost[static_cast<size_t>(index)])
                          .value_or(std::vector<RewardData>{}));
  }
  data->SetGiftBoxClaim(index);
  const int total = data->TotalStar();
  // Boxes 0 and 1 leave the cycle running, so the boxes are simply evaluated again.
  if (index < BOX_COUNT - 1) {
    CheckAvailableGift(total);
    return;
  }
  data->ResetGiftBox();
  // The start is read again after the reset, because later checks must count from the new cycle's
  // value.
  currentStartSar = data->GetGiftBoxStartStar();
  _resetting = true;
  for (int i = 0; i < BOX_COUNT; ++i) {
    StopShake(i);
    if (engine::Button* box = Box(i)) box->SetInteractable(false);
  }
  if (!progressBar) {
    _resetting = false;
    CheckAvailableGift(total);
    return;
  }
  engine::Ref<engine::Image> bar = progressBar;
  // The getter and setter hold their own reference to the bar and test it on each use, so a bar
  // that disappears during the tween is skipped.
  engine::Tweens::To([bar] { return bar ? bar->fillAmount() : 0.0f; },
                     [bar](float fill) {
                       if (bar) bar->SetFillAmount(fill);
                     },
                     0.0f, RESET_DURATION)
      ->SetOwner(this)
      ->OnComplete([this, total] {
        // The flag has to be cleared first, since CheckAvailableGift returns immediately while it
        // is set.
        _resetting = false;
        CheckAvailableGift(total);
      });
}

}  // namespace game
