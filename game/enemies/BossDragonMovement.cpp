/*
 * Starts and stops the roll's dust by setting its emission rate to 30 or 0; a missing particle
 * system is ignored.
 */
#include "game/enemies/BossDragonMovement.h"

namespace game {

void BossDragonMovement::BossRollEffect(bool toggle) {
  if (groundEffect) groundEffect->emissionRate = toggle ? ROLL_DUST_RATE : 0;
}

void BossDragonMovement::Reflect(engine::TypeBuilder<BossDragonMovement>& t) {
  t.Base<Movement>().Field("groundEffect", &BossDragonMovement::groundEffect);
}

ENGINE_REGISTER_TYPE(BossDragonMovement)

}  // namespace game
