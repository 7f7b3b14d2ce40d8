/*
 * Turns visibility reports into alpha fades on the child sprites. Start takes the fade settings
 * from the level and hooks OnVisible to the detector, so without a detector nothing here starts a
 * fade. OnVisible then starts one tween per sprite.
 */
#include "game/mechanisms/ForeGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/level/GamePlayController.h"
#include "game/mechanisms/OnVisibleFeedback.h"

namespace game {

void ForeGround::Start() {
  ChildCount = transform()->childCount();
  // The level's settings overwrite the authored ones; without a level the authored values stay.
  if (const GamePlayController* level = GamePlayController::Instance()) {
    fadeOutTime = level->fadeOutTime;
    fadeInTime = level->fadeInTime;
    fadeOutEase = level->fadeOutEase;
    fadeInEase = level->fadeInEase;
  }
  if (detect) {
    // The detector keeps this callback, so it holds a Ref that is tested before use instead of a
    // bare pointer.
    engine::Ref<ForeGround> self = this;
    detect->Init([self](bool visible) {
      if (self) self->OnVisible(visible);
    });
  }
}

// Being seen means alpha 0, being out of sight alpha 1. With ChildCount 4, children 1, 2 and 3
// fade; the loop also checks the current count, as children may have gone since Start.
void ForeGround::OnVisible(bool visible) {
  const float alpha = visible ? 0.0f : 1.0f;
  const float time = visible ? fadeOutTime : fadeInTime;
  const engine::Ease ease = visible ? fadeOutEase : fadeInEase;
  // The first child keeps its alpha.
  for (int i = 1; i < ChildCount && i < transform()->childCount(); ++i) {
    engine::SpriteRenderer* sprite =
        transform()->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) continue;
    engine::Ref<engine::SpriteRenderer> target = sprite;
    engine::Tweens::Fade([target] { return target ? target->color : engine::Color{}; },
                         [target](engine::Color c) {
                           if (target) target->color = c;
                         },
                         alpha, time)
        ->SetEase(ease)
        ->SetOwner(sprite);
  }
}

void ForeGround::Reflect(engine::TypeBuilder<ForeGround>& t) {
  t.Base<engine::Component>()
      .Field("detect", &ForeGround::detect)
      .Field("fadeOutTime", &ForeGround::fadeOutTime)
      .Field("fadeInTime", &ForeGround::fadeInTime)
      .Field("fadeOutEase", &ForeGround::fadeOutEase)
      .Field("fadeInEase", &ForeGround::fadeInEase);
}

ENGINE_REGISTER_TYPE(ForeGround)

}  // namespace game
