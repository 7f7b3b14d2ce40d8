/*
 * Turns the player's first touch into the level's respawn point. The contact writes this object
 * into currentCheckPoint, which AttemptFlows::Respawn later reads to place the player and call
 * ShowEffect; the sound and animation are extras whose absence stops nothing.
 */
#include "game/level/CheckPoint.h"

#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"

namespace game {

void CheckPoint::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !other->gameObject()->CompareTag(PLAYER_TAG)) return;
  // A contact that still arrives after the trigger was switched off is dropped, so an old
  // checkpoint cannot become current again.
  if (collider && !collider->enabled()) return;
  if (GamePlayController* level = GamePlayController::Instance()) level->currentCheckPoint = this;
  if (sfx) {
    if (SoundIngame* sound = SoundIngame::Instance()) sound->PlaySfx(sfx, false, "", false);
  }
  // Reached once: the trigger goes quiet for the rest of the scene.
  if (collider) collider->SetEnabled(false);
  PlayReached();
}

void CheckPoint::PlayReached() {
  if (!animation || check.empty()) return;
  engine::TrackEntry* entry = animation->animationState().SetAnimation(0, check, false);
  // Without a follow-up name, the one-shot animation is left as the last one set.
  if (entry == nullptr || on.empty()) return;
  engine::Ref<CheckPoint> self = this;
  entry->onComplete.Add(
      [self](engine::TrackEntry*) {
        if (self && self->animation) self->animation->animationState().SetAnimation(0, self->on, true);
      },
      this);
}

void CheckPoint::ShowEffect() {
  if (reviveEffect) reviveEffect->SetActive(true);
}

void CheckPoint::Reflect(engine::TypeBuilder<CheckPoint>& t) {
  t.Base<engine::Component>()
      .Field("reviveEffect", &CheckPoint::reviveEffect)
      .Field("animation", &CheckPoint::animation)
      .Field("collider", &CheckPoint::collider)
      .Field("check", &CheckPoint::check)
      .Field("on", &CheckPoint::on)
      .Field("sfx", &CheckPoint::sfx)
      .Method("ShowEffect", &CheckPoint::ShowEffect);
}

ENGINE_REGISTER_TYPE(CheckPoint)

}  // namespace game
