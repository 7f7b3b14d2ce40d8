/*
 * Moves a floor piece between two heights fixed at Start, in answer to collision and trigger
 * contacts alike. Each contact goes through MovesMe, and those that pass start a tween to the
 * offset height on entry or to the starting one on exit.
 */
#include "game/level/BossDragonGround.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"
#include "game/level/GroundMoverState.h"

namespace game {

void BossDragonGround::Start() {
  _initStart = transform()->position().y;
  // A piece at height 2 with an offset of 1 travels between 2 and 3.
  _target = _initStart + moveOffset;
}

bool BossDragonGround::MovesMe(const engine::GameObject* other) const {
  if (other == nullptr || !Extended::IsInLayerMask(other, layerHit)) return false;
  const GroundMoverState* mover = other->GetComponent<GroundMoverState>();
  // The state is read at the moment of each contact, so it must be Running on entry and again on
  // exit.
  return mover != nullptr && mover->CurrentMoveState() == MoveState::Running;
}

void BossDragonGround::MoveTo(float y) {
  // Ends a move still under way, so that two tweens do not pull on the same height.
  engine::Tweens::Kill(transform());
  engine::Tweens::MoveY(transform(), y, moveTime);
}

void BossDragonGround::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider && MovesMe(collision.collider->gameObject())) MoveTo(_target);
}

void BossDragonGround::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (collision.collider && MovesMe(collision.collider->gameObject())) MoveTo(_initStart);
}

void BossDragonGround::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other != nullptr && MovesMe(other->gameObject())) MoveTo(_target);
}

void BossDragonGround::OnTriggerExit2D(engine::Collider2D* other) {
  if (other != nullptr && MovesMe(other->gameObject())) MoveTo(_initStart);
}

void BossDragonGround::Reflect(engine::TypeBuilder<BossDragonGround>& t) {
  t.Base<engine::Component>()
      .Field("layerHit", &BossDragonGround::layerHit)
      .Field("moveOffset", &BossDragonGround::moveOffset)
      .Field("moveTime", &BossDragonGround::moveTime);
}

ENGINE_REGISTER_TYPE(BossDragonGround)

}  // namespace game
