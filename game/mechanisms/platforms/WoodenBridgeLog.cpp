/*
 * Turns trigger and collision callbacks into two flags that other code polls. All four callbacks
 * go through Note, so a solid and a trigger collider are treated alike.
 */
#include "game/mechanisms/platforms/WoodenBridgeLog.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Extended.h"

namespace game {

void WoodenBridgeLog::Note(const engine::GameObject* other, bool touching) {
  if (other == nullptr) return;
  // The masks are tested separately: an object whose layer is in both changes both flags, and one
  // in neither leaves them as they were, so its leaving can't clear a contact with water.
  if (Extended::IsInLayerMask(other, waterLayer)) TouchWater = touching;
  if (Extended::IsInLayerMask(other, playerLayer)) TouchPlayer = touching;
}

void WoodenBridgeLog::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other != nullptr) Note(other->gameObject(), true);
}

void WoodenBridgeLog::OnTriggerExit2D(engine::Collider2D* other) {
  if (other != nullptr) Note(other->gameObject(), false);
}

void WoodenBridgeLog::OnCollisionEnter2D(const engine::Collision2D& coll) {
  Note(coll.gameObject.get(), true);
}

void WoodenBridgeLog::OnCollisionExit2D(const engine::Collision2D& coll) {
  Note(coll.gameObject.get(), false);
}

void WoodenBridgeLog::Reflect(engine::TypeBuilder<WoodenBridgeLog>& t) {
  t.Base<engine::Component>()
      .Field("waterLayer", &WoodenBridgeLog::waterLayer)
      .Field("playerLayer", &WoodenBridgeLog::playerLayer);
}

ENGINE_REGISTER_TYPE(WoodenBridgeLog)

}  // namespace game
