/*
 * Finds the Box behind a collider that enters and tells it about the water.
 */
#include "game/mechanisms/blocks/Water.h"

#include "engine/core/GameObject.h"
#include "game/mechanisms/Box.h"

namespace game {

void Water::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr) return;
  Box* box = other->gameObject()->GetComponent<Box>();
  // The collider may sit on a child, so the object carrying its body is tried next.
  if (box == nullptr) {
    if (engine::Rigidbody2D* body = other->attachedRigidbody()) box = body->gameObject()->GetComponent<Box>();
  }
  if (box != nullptr) box->OnWaterEnter();
}

ENGINE_REGISTER_TYPE(Water)

}  // namespace game
