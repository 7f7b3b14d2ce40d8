/*
 * Drives track 0 of the skeleton from trigger contacts, with the track entry's `loop` flag as the
 * only memory between enter, stay and exit. Every handler first filters the body through `Reacts`.
 */
#include "game/mechanisms/items/TriggerAnim.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Extended.h"

namespace game {

bool TriggerAnim::Reacts(const engine::Collider2D* other) const {
  return other != nullptr && Extended::IsInLayerMask(other->gameObject(), layerToTrigger);
}

void TriggerAnim::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!Reacts(other)) return;
  if (effect) effect->gameObject()->SetActive(true);
  if (skel) skel->animationState().SetAnimation(0, anim, false);
}

void TriggerAnim::OnTriggerStay2D(engine::Collider2D* other) {
  if (!Reacts(other) || !skel) return;
  // Looping is switched on in the running entry, so the animation carries on without restarting at
  // each stay contact.
  if (engine::TrackEntry* current = skel->animationState().GetCurrent(0)) current->loop = true;
}

void TriggerAnim::OnTriggerExit2D(engine::Collider2D* other) {
  if (!Reacts(other) || !skel) return;
  engine::TrackEntry* current = skel->animationState().GetCurrent(0);
  // A body that left before any stay contact set `loop` needs no settling: the single play ends by
  // itself.
  if (current != nullptr && current->loop) engine::RunTask(this, Settle());
}

engine::Task<> TriggerAnim::Settle() {
  co_await engine::Delay(SETTLE_DELAY);
  // The skeleton may have been destroyed during the delay, so it is checked again.
  if (skel) skel->animationState().SetAnimation(0, idlePose, false);
}

void TriggerAnim::Reflect(engine::TypeBuilder<TriggerAnim>& t) {
  t.Base<engine::Component>()
      .Field("layerToTrigger", &TriggerAnim::layerToTrigger)
      .Field("effect", &TriggerAnim::effect)
      .Field("skel", &TriggerAnim::skel)
      .Field("anim", &TriggerAnim::anim)
      .Field("idlePose", &TriggerAnim::idlePose);
}

ENGINE_REGISTER_TYPE(TriggerAnim)

}  // namespace game
