/*
 * Remembers where the body stood on waking and puts it back there at the level's revive event; the
 * sprite's sorting layer changes with revive and water.
 */
#include "game/mechanisms/Box.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GamePlayController.h"

namespace game {

void Box::Awake() {
  _rigidBody = GetComponent<engine::Rigidbody2D>();
  // Taken before Start subscribes, so a revive finds the position already stored.
  if (_rigidBody) _cachePos = _rigidBody->position();
}

void Box::Start() {
  if (GamePlayController* level = GamePlayController::Instance()) {
    level->playerRevive.Add([this] { OnPlayerRevive(); }, this);
  }
}

void Box::OnPlayerRevive() {
  if (_rigidBody) _rigidBody->SetPosition(_cachePos);
  SetSortingLayer(FRONT_LAYER);
}

void Box::PushBox(engine::Vector2 pushForce) {
  // Sets the velocity outright, so repeated calls do not add up and mass plays no part.
  if (_rigidBody) _rigidBody->SetVelocity(pushForce);
}

void Box::OnWaterEnter() { SetSortingLayer(BEHIND_LAYER); }

void Box::SetSortingLayer(const char* layer) {
  if (auto* sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>()) {
    sprite->SetSortingLayerName(layer);
  }
}

void Box::Reflect(engine::TypeBuilder<Box>& t) {
  t.Base<Pushable>()
      .Method("OnPlayerRevive", &Box::OnPlayerRevive)
      .Method("OnWaterEnter", &Box::OnWaterEnter);
}

ENGINE_REGISTER_TYPE(Box)

}  // namespace game
