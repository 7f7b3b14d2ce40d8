/*
 * Answers a collision with the player by punching the coil or pad, launching the player through
 * the level controller and playing a sound. The three parts are independent, so a missing
 * reference drops just its own part.
 */
#include "game/mechanisms/launchers/Spring.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void Spring::OnObjectCollision(const engine::Collision2D& coll) {
  if (!coll.gameObject || !coll.gameObject->CompareTag(PLAYER_TAG)) return;
  if (spring) {
    // A punch starts from the current scale. Finishing the previous one first returns the coil to
    // rest, so quick repeated bounces do not build up a lasting distortion.
    engine::Tweens::Complete(spring.get());
    engine::Tweens::PunchScale(spring.get(), {0, PUNCH, 0}, PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        ->SetEase(engine::Ease::OutBounce);
  } else if (obj) {
    engine::Tweens::Complete(obj.get());
    // With no coil the pad itself dips by 0.3 instead of stretching.
    engine::Tweens::PunchPosition(obj.get(), {0, -PUNCH, 0}, PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        ->SetEase(engine::Ease::OutBounce);
  }
  // With `forceJump` off the spring still moves and sounds but gives no launch.
  if (forceJump) {
    GamePlayController* level = GamePlayController::Instance();
    if (level != nullptr && level->player) level->player->SetForceInstant(force, true);
  }
  if (springSound && simpleAudio) simpleAudio->Play(springSound, false);
}

void Spring::Reflect(engine::TypeBuilder<Spring>& t) {
  t.Base<engine::Component>()
      .Field("force", &Spring::force)
      .Field("obj", &Spring::obj)
      .Field("spring", &Spring::spring)
      .Field("forceJump", &Spring::forceJump)
      .Field("simpleAudio", &Spring::simpleAudio)
      .Field("springSound", &Spring::springSound)
      .Method("OnObjectCollision", &Spring::OnObjectCollision);
}

ENGINE_REGISTER_TYPE(Spring)

}  // namespace game
