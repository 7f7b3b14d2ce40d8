/*
 * Drives the player's two attacks: shooting a bullet and bouncing off an enemy with a moment of
 * slow motion. Init chooses the bullet and whether ammunition is infinite. Shoot runs as a task
 * through the wind-up, then hands over to Reload, which opens the canShoot gate again.
 * OnAttackEnemy pushes the player through the controller and starts AfterDamage, which changes the
 * global time scale and then asks the level what to restore.
 */
#include "game/level/player/CharacterAttack.h"

#include "engine/async/Wait.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"
#include "game/level/player/CharacterAnimation.h"
#include "game/level/player/CharacterBullet.h"
#include "game/level/player/CharacterController.h"

namespace game {

namespace {
// Plays uncached, so the empty tag is not used and quick repeats do not share one channel. Silent
// when the scene has no SoundIngame.
void PlayLevelSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlaySfx(clip, false, "", false);
}
}  // namespace

void CharacterAttack::Init(CharacterController* facade) {
  controller = facade;
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) {
    // Without a data manager there is no currency to read, so shooting is unlimited and the
    // authored bullet stays.
    infiniteBullet = true;
    return;
  }
  if (facade != nullptr && facade->characterInfo) {
    if (facade->characterInfo->bulletTemplate) {
      bullet = facade->characterInfo->bulletTemplate;
    } else {
      engine::Debug::LogWarning(
          "CharacterAttack: character {} has no bullet template; the authored one stays",
          facade->characterInfo->id);
    }
  }
  // Read once here; a later change of the currency does not reach this flag by itself.
  infiniteBullet = data->GetCurrency(Currency::InfinityBullet) > 0;
}

engine::Task<> CharacterAttack::Shoot() {
  if (!canShoot) co_return;
  // Closed before the first wait, so a second call during the wind-up or the reload returns at
  // once. It stays closed for WIND_UP_TIME plus reloadTime.
  canShoot = false;
  isShooting = true;
  if (controller && controller->animation)
    controller->animation->PlayShoot(false, CharacterAnimation::BODY_TRACK);
  PlayLevelSound(shootSfx);

  // The bullet is created before the wind-up but launched after it. A missing bullet does not stop
  // the sequence, so the reload still runs and shooting opens again.
  engine::Ref<CharacterBullet> shot;
  if (bullet) {
    engine::GameObject* created = engine::Instantiate(bullet);
    if (created != nullptr) shot = created->GetComponent<CharacterBullet>();
    if (!shot) {
      engine::Debug::LogError("CharacterAttack: bullet template \"{}\" has no CharacterBullet",
                              bullet->assetName);
    }
  }

  co_await engine::Delay(WIND_UP_TIME);

  if (shot && shootTransform) {
    // Position and facing are read after the wind-up, so a player who turns during it fires in the
    // new direction.
    const FacingDirection facing = controller ? controller->FacingDir() : FacingDirection::Right;
    shot->Spawn(shootTransform->position(), facing, bulletSpeed);
  }
  engine::Scheduler::Run(this, Reload());
}

// Clears isShooting as soon as the wind-up is over, while canShoot waits for the reload, so the
// two flags do not change together.
engine::Routine CharacterAttack::Reload() {
  isShooting = false;
  co_await engine::Scheduler::WaitForSeconds(reloadTime);
  canShoot = true;
}

void CharacterAttack::OnAttackEnemy() {
  if (!canAttack) return;
  if (controller) controller->SetForce(jumpOnEnemyForce, false);
  PlayLevelSound(jumpOnEnemySfx);
  // An engine routine, not a scheduler one: pausing the level must not hold the end of the slow
  // motion, which runs on real time.
  engine::StartCoroutine(this, AfterDamage());
}

engine::Routine CharacterAttack::AfterDamage() {
  engine::Time::SetTimeScale(timeScale);
  // Waiting on scaled time would stretch the pause: 0.2 seconds at a time scale of 0.1 would last
  // 2 real seconds, and at 0 it would not end.
  co_await engine::WaitForSecondsRealtime(pauseDuration);
  // Back to what the level wants now: 0 when the pause popup opened meanwhile.
  const GamePlayController* level = GamePlayController::Instance();
  engine::Time::SetTimeScale(level != nullptr ? level->ExpectedTimeScale() : 1.0f);
}

void CharacterAttack::ActiveFireball(bool active) {
  if (fireBall) fireBall->SetActive(active);
}

void CharacterAttack::Reflect(engine::TypeBuilder<CharacterAttack>& t) {
  t.Base<engine::Component>()
      .Field("pauseDuration", &CharacterAttack::pauseDuration)
      .Field("timeScale", &CharacterAttack::timeScale)
      .Field("jumpOnEnemyForce", &CharacterAttack::jumpOnEnemyForce)
      .Field("fireBall", &CharacterAttack::fireBall)
      .Field("shootTransform", &CharacterAttack::shootTransform)
      .Field("bullet", &CharacterAttack::bullet)
      .Field("reloadTime", &CharacterAttack::reloadTime)
      .Field("bulletSpeed", &CharacterAttack::bulletSpeed)
      .Field("shootSfx", &CharacterAttack::shootSfx)
      .Field("jumpOnEnemySfx", &CharacterAttack::jumpOnEnemySfx)
      .Method("OnAttackEnemy", &CharacterAttack::OnAttackEnemy)
      .Method("SetCanAttack", &CharacterAttack::SetCanAttack)
      .Method("ActiveFireball", &CharacterAttack::ActiveFireball)
      .Method("ActiveInfiniteBullet", &CharacterAttack::ActiveInfiniteBullet);
}

ENGINE_REGISTER_TYPE(CharacterAttack)

}  // namespace game
