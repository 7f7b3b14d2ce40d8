/*
 * Holds the pick-up steps shared by the items. TriggerEnter and CollisionEnter, exposed by name in
 * Reflect, pass a contact through Accept and then on to Triggered or Collide, which item classes
 * override. The versions here only play the effects.
 */
#include "game/mechanisms/items/Item.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"
#include "game/level/GamePlayController.h"

namespace game {

void Item::Awake() { collider = GetComponent<engine::Collider2D>(); }

// Moves the item up by BOB_HEIGHT and back without end; a bouncy item is left out.
void Item::FirstFrame() {
  if (bouncy) return;
  engine::Transform* t = transform();
  engine::Tweens::MoveY(t, t->position().y + BOB_HEIGHT, BOB_TIME)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}

void Item::TriggerEnter(engine::Collider2D* other) {
  if (other == nullptr || !Accept(other->gameObject())) return;
  Triggered(other);
}

void Item::CollisionEnter(const engine::Collision2D& coll) {
  if (!Accept(coll.gameObject.get())) return;
  Collide(coll);
}

bool Item::Accept(const engine::GameObject* other) {
  if (other == nullptr || !Extended::IsInLayerMask(other, triggerLayer)) return false;
  // A disabled collider means the item is already taken or switched off, so a contact that still
  // arrives is refused.
  if (collider && !collider->enabled()) return false;
  // Disabled before the handlers run, so one item is not collected twice when several contacts
  // arrive together.
  if (collider) collider->SetEnabled(false);
  return true;
}

void Item::Triggered(engine::Collider2D* /*other*/) { PickUpEffects(); }

void Item::Collide(const engine::Collision2D& /*coll*/) { PickUpEffects(); }

void Item::PickUpEffects() {
  if (icon) icon->SetActive(false);
  if (triggeredFx) triggeredFx->SetActive(true);
  if (collectSound && simpleAudio) simpleAudio->Play(collectSound, false);
}

GamePlayController* Item::Level() { return GamePlayController::Instance(); }

void Item::Reflect(engine::TypeBuilder<Item>& t) {
  t.Base<engine::Component>()
      .Field("bouncy", &Item::bouncy)
      .Field("value", &Item::value)
      .Field("icon", &Item::icon)
      .Field("triggeredFx", &Item::triggeredFx)
      .Field("triggerLayer", &Item::triggerLayer)
      .Field("simpleAudio", &Item::simpleAudio)
      .Field("collectSound", &Item::collectSound)
      .Method("TriggerEnter", &Item::TriggerEnter)
      .Method("CollisionEnter", &Item::CollisionEnter);
}

}  // namespace game
