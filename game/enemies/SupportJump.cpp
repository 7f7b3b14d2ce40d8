/*
 * Adds extra gravity on each physics step, with one multiplier for falling and another for rising,
 * to shape a jump's arc.
 */
#include "game/enemies/SupportJump.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace game {

void SupportJump::Awake() { _rgBd = GetComponent<engine::Rigidbody2D>(); }

void SupportJump::FixedUpdate() {
  if (!_rgBd) return;
  const engine::Vector2 v = _rgBd->velocity();
  const float g = engine::Physics2D::gravity().y * engine::Time::fixedDeltaTime();
  if (v.y < 0) {
    // The body already receives gravity once, hence the minus 1: a multiplier of 1 changes
    // nothing, 3 adds two more shares.
    _rgBd->SetVelocity({v.x, v.y + g * (fallMultiplier - 1)});
  } else if (v.y > 0) {
    _rgBd->SetVelocity({v.x, v.y + g * (lowJumpMultiplier - 1)});
  }
}

void SupportJump::Reflect(engine::TypeBuilder<SupportJump>& t) {
  t.Base<engine::Component>()
      .Field("fallMultiplier", &SupportJump::fallMultiplier)
      .Field("lowJumpMultiplier", &SupportJump::lowJumpMultiplier);
}

ENGINE_REGISTER_TYPE(SupportJump)

}  // namespace game
