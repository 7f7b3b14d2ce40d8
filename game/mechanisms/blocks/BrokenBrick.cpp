/*
 * Changes two steps of Brick: what counts as a hit and what the shake turns. The delay, break and
 * respawn stay those of the base class.
 */
#include "game/mechanisms/blocks/BrokenBrick.h"

#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Extended.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void BrokenBrick::OnCharacterCollide(const engine::Collision2D& coll) {
  if (!coll.gameObject || !Extended::IsInLayerMask(coll.gameObject.get(), layerToCollide)) return;
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr || !level->player) return;
  engine::GameObject* player = level->player->gameObject();
  const auto* playerCollider = player->GetComponent<engine::Collider2D>();
  const float halfHeight = playerCollider != nullptr ? playerCollider->bounds().size.y * 0.5f : 0;
  // Compares the player's feet with the block's origin: at y 2 with height 1 the feet are at 1.5,
  // so an origin at 1.4 starts the break and one at 1.6 does not.
  if (player->transform()->position().y - halfHeight >= transform()->position().y) {
    StartBreaking();
  }
}

engine::Transform* BrokenBrick::ShakenTransform() {
  if (!icon) return nullptr;
  for (engine::Transform* child : icon->transform()->children()) {
    if (child->gameObject()->GetComponent<engine::SpriteRenderer>() != nullptr) return child;
  }
  // StartBreaking then uses its plain timer.
  return nullptr;
}

ENGINE_REGISTER_TYPE(BrokenBrick)

}  // namespace game
