#include "game/mechanisms/platforms/Platform.h"

#include "engine/core/GameObject.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void Platform::Update() {
  if (fixedRotation) transform()->SetRotation(fixedLocalEulerAngles.z);
}

void Platform::Carry(const engine::Collision2D& coll) {
  if (!coll.gameObject || !coll.gameObject->CompareTag(PLAYER_TAG)) return;
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr || !level->player) return;
  CharacterController* player = level->player.get();
  engine::Transform* rider = player->transform();
  if (rider->parent() == transform()) return;
  if (!player->IsGrounded() || rider->position().y <= transform()->position().y) return;
  // A player held by something else (a loaded cannon) stays where it is.
  if (rider->parent() != nullptr) return;
  rider->SetParent(transform(), true);
  child = rider;
}

void Platform::OnCollisionExit2D(const engine::Collision2D& coll) {
  if (!coll.gameObject || !coll.gameObject->CompareTag(PLAYER_TAG)) return;
  Release(coll.gameObject->transform());
}

void Platform::OnMoveEnd() {
  if (child) Release(child.get());
  child.reset();
}

void Platform::Release(engine::Transform* carried) {
  // Only what this platform carries itself is let go: a player that a cannon has taken meanwhile
  // stays in the cannon.
  if (carried != nullptr && carried->parent() == transform()) carried->SetParent(nullptr, true);
  if (child.get() == carried) child.reset();
}

void Platform::Reflect(engine::TypeBuilder<Platform>& t) {
  t.Base<engine::Component>()
      .Field("fixedRotation", &Platform::fixedRotation)
      .Field("fixedLocalEulerAngles", &Platform::fixedLocalEulerAngles)
      .Method("OnMoveEnd", &Platform::OnMoveEnd)
      .Method("CollisionEnter", &Platform::CollisionEnter)
      .Method("CollisionExit", &Platform::CollisionExit);
}

ENGINE_REGISTER_TYPE(Platform)

}  // namespace game
