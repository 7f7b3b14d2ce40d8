/*
 * Pushes the boss's health fraction and portrait to the level controller at start-up, and both
 * again on BossAppear; OnHit sends the health alone. Without a level controller each push is
 * skipped.
 */
#include "game/enemies/Boss.h"

#include "game/enemies/Health.h"
#include "game/level/GamePlayController.h"

namespace game {

void Boss::StartUp() {
  Character::StartUp();
  OnHit();
  SetBossAva();
}

float Boss::HealthFraction() const {
  if (!health || health->maxHp <= 0) return 0;
  // Dividing as floats keeps the fraction: 30 of 40 gives 0.75.
  return static_cast<float>(health->CurrentHP()) / static_cast<float>(health->maxHp);
}

void Boss::OnHit() {
  if (GamePlayController* level = GamePlayController::Instance())
    level->SetBossHealth(HealthFraction(), transform());
}

void Boss::SetBossAva() {
  if (GamePlayController* level = GamePlayController::Instance()) level->SetBossAva(bossAva);
}

void Boss::BossAppear() {
  OnHit();
  SetBossAva();
}

void Boss::Reflect(engine::TypeBuilder<Boss>& t) {
  t.Base<Character>().Field("bossAva", &Boss::bossAva).Method("BossAppear", &Boss::BossAppear);
}

ENGINE_REGISTER_TYPE(Boss)

}  // namespace game
