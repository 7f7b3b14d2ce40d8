#include "game/mechanisms/Gate.h"

#include "engine/core/GameObject.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void Gate::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !other->gameObject()->CompareTag(PLAYER_TAG)) return;
  const CharacterController* player = other->gameObject()->GetComponent<CharacterController>();
  if (player == nullptr || player->IsDead()) return;
  if (GamePlayController* level = GamePlayController::Instance()) level->Win();
}

ENGINE_REGISTER_TYPE(Gate)

}  // namespace game
