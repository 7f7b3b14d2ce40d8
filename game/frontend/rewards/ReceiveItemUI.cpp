/*
 * Fills one reward cell and drives the animation of a skin cell. SetData picks between the skin
 * layout and the icon layout and switches the parts of the other off, so a cell can be filled
 * again with a different kind. A skin cell then keeps itself going through completion callbacks:
 * PlayVictory counts down its repeats and hands over to PlayIdle, which schedules Animation again
 * after a pause.
 */
#include "game/frontend/rewards/ReceiveItemUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"

namespace game {

// From 60 minutes on only whole hours are shown, because the integer division drops the rest: 60
// and 119 both give "1h".
std::string ReceiveItemUI::InfinityLifeText(int minutes) {
  if (minutes >= MINUTES_PER_HOUR) return std::to_string(minutes / MINUTES_PER_HOUR) + "h";
  return std::to_string(minutes) + "m";
}

void ReceiveItemUI::SetData(const RewardData& data) {
  GameDataManager* manager = Singleton<GameDataManager>::Instance();
  if (data.currency == Currency::Skin) {
    if (icon) icon->gameObject()->SetActive(false);
    if (valueText) valueText->gameObject()->SetActive(false);
    const SkinInfo* skin = manager != nullptr && manager->SkinData()
                               ? manager->SkinData()->GetSkinInfoByID(data.value)
                               : nullptr;
    // An unknown id must hide skinAnim as well, or a refilled cell would keep showing the previous
    // skin.
    if (skin == nullptr) {
      engine::Debug::LogWarning("ReceiveItemUI: no skin with id {}; the cell shows nothing", data.value);
      if (skinAnim) skinAnim->gameObject()->SetActive(false);
      return;
    }
    if (!skinAnim) return;
    skinAnim->gameObject()->SetActive(true);
    skinAnim->SetSkeletonData(skin->skeletonDataAsset);
    skinAnim->Initialize(true);
    skinAnim->skeleton().SetToSetupPose();
    Animation();
    return;
  }
  if (skinAnim) skinAnim->gameObject()->SetActive(false);
  if (icon) {
    icon->gameObject()->SetActive(true);
    if (manager != nullptr && manager->itemData) {
      // A kind without a sprite leaves the icon with the sprite it already had.
      if (auto sprite = manager->itemData->GetCurrencySprite(data.currency)) icon->SetSprite(sprite);
    }
    icon->SetNativeSize();
  }
  if (valueText) {
    valueText->gameObject()->SetActive(true);
    valueText->SetText(data.currency == Currency::InfinityLife ? InfinityLifeText(data.value)
                                                               : "x" + std::to_string(data.value));
  }
}

void ReceiveItemUI::Animation() { PlayVictory(2); }

// Each completed run calls this again with one less: 2 and 1 play the victory animation, 0 goes on
// to idle.
void ReceiveItemUI::PlayVictory(int remaining) {
  if (!skinAnim || remaining <= 0) {
    PlayIdle();
    return;
  }
  engine::TrackEntry* entry = skinAnim->animationState().SetAnimation(0, VICTORY_ANIMATION, false);
  if (entry == nullptr) {  // a skeleton without the celebration only idles
    PlayIdle();
    return;
  }
  entry->onComplete.Add([this, remaining](engine::TrackEntry*) { PlayVictory(remaining - 1); }, this);
}

void ReceiveItemUI::PlayIdle() {
  if (!skinAnim) return;
  engine::TrackEntry* entry = skinAnim->animationState().SetAnimation(0, IDLE_ANIMATION, true);
  if (entry == nullptr) return;
  engine::Ref<ReceiveItemUI> self = this;
  entry->onComplete.Add(
      [self](engine::TrackEntry*) {
        engine::Tweens::DelayedCall(
            CELEBRATION_PAUSE,
            [self] {
              // The cell may be gone or hidden when the pause ends, so both are checked before it
              // celebrates again.
              if (self && self->gameObject()->activeInHierarchy()) self->Animation();
            },
            false)
            ->SetOwner(self.get());
      },
      this);
}

void ReceiveItemUI::Reflect(engine::TypeBuilder<ReceiveItemUI>& t) {
  t.Base<engine::Component>()
      .Field("icon", &ReceiveItemUI::icon)
      .Field("valueText", &ReceiveItemUI::valueText)
      .Field("skinAnim", &ReceiveItemUI::skinAnim);
}

ENGINE_REGISTER_TYPE(ReceiveItemUI)

}  // namespace game
