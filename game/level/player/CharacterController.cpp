/*
 * Passes calls from buttons, level and mechanisms on to six linked components, and answers
 * questions about the player from their state. Links are checked before use, so without a
 * component its commands do nothing and its queries return a fixed default. Steering is the
 * exception to direct forwarding: the touch methods only store a direction, which Update hands to
 * the movement each frame while control is allowed. Start runs Init, which hands each component
 * its pointer back to this object.
 */
#include "game/level/player/CharacterController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterAnimation.h"
#include "game/level/player/CharacterAsCanonBullet.h"
#include "game/level/player/CharacterAttack.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/CharacterMagnet.h"
#include "game/level/player/CharacterMovement.h"

namespace game {

void CharacterController::Start() { Init(); }

// The character entry is looked up before any component is initialised, because
// CharacterHealth::Init takes its sounds from characterInfo. The reset makes a repeated call start
// without the previous skin's entry.
void CharacterController::Init() {
  characterInfo.reset();
  if (GameDataManager* data = GameDataManager::Instance()) {
    if (data->CharacterData()) {
      if (const CharacterInfo* info = data->CharacterData()->GetCharacterInfoByID(data->GetCurrentSkinId())) {
        characterInfo = *info;
      }
    }
  }
  // A missing link is reported but does not stop the setup; the components that are present still
  // get initialised.
  if (!animation || !movement || !health || !attack || !canonBullet || !magnet) {
    engine::Debug::LogError("CharacterController on \"{}\": a link to a sibling component is missing",
                            name());
  }
  if (animation) animation->Init(this);
  if (movement) movement->Init(this);
  if (health) health->Init(this);
  if (attack) attack->Init(this);
  if (magnet) magnet->Init(this);
  if (canonBullet) canonBullet->Init(this);
}

void CharacterController::Update() {
  if (!movement) return;
  const bool riding = canonBullet && canonBullet->bulletActive;
  // The stored direction is dropped as well, so a button held through a pause, a death or a cannon
  // ride does not resume steering by itself: MoveLeft or MoveRight has to be called again.
  if (!CanControl() || riding) {
    _touchDirection = MoveDirection::None;
    movement->moveDirection = MoveDirection::None;
    return;
  }
  switch (_touchDirection) {
    case MoveDirection::Left:
      movement->MoveLeft(false);
      break;
    case MoveDirection::Right:
      movement->MoveRight(false);
      break;
    case MoveDirection::None:
      // Written directly because there is no release call to make: the movement keeps its last
      // direction until it is overwritten here.
      movement->moveDirection = MoveDirection::None;
      break;
  }
}

// The latest press wins, and a release clears the direction whichever button had set it.
void CharacterController::MoveLeft(bool release) {
  _touchDirection = release ? MoveDirection::None : MoveDirection::Left;
}

void CharacterController::MoveRight(bool release) {
  _touchDirection = release ? MoveDirection::None : MoveDirection::Right;
}

void CharacterController::Jump() {
  // Checked before the cannon branch, so a dead player or a level that is not playing can fire no
  // cannon shot from this button either.
  if (!CanControl()) return;
  if (canonBullet && canonBullet->bulletActive) {
    canonBullet->Shoot();
    return;
  }
  if (movement) movement->Jump();
}

// The attack's task is not awaited, so this returns without waiting for the wind-up; IsShooting
// tells whether the bullet is still to come.
void CharacterController::Shoot() {
  if (movement) movement->ResetRelaxTimeCount();
  if (attack) attack->Shoot();
}

// Without a level instance there is no control at all. A revived player stays uncontrollable until
// the revive flash ends, since IsDead holds until then.
bool CharacterController::CanControl() const {
  const GamePlayController* level = GamePlayController::Instance();
  return level != nullptr && level->State == GameState::Playing && !IsDead();
}

void CharacterController::OnDamaged(DamageType damageType, int damage, engine::Transform* damageObj,
                                    bool lostLife) {
  if (health) health->Damage(damageType, damage, damageObj, lostLife);
}

void CharacterController::OnAttack() {
  if (attack) attack->OnAttackEnemy();
}

// Without a health component the player counts as alive.
bool CharacterController::IsDead() const { return health && health->isDead; }

bool CharacterController::IsShielded() const { return health && health->IsShielded(); }

void CharacterController::SetInviolable(bool active) {
  if (health) health->_inviolable = active;
}

// Concerns the damage the player deals: it switches attacking and shooting together. Whether the
// player can be hurt is SetInviolable's business.
void CharacterController::SetCanDamage(bool value) {
  if (attack) attack->SetCanAttack(value);
}

void CharacterController::Win() {
  if (movement) {
    movement->SetCanControl(false);
    // A player already thrown (knock-back, bounce) keeps its velocity.
    if (movement->moveState != MoveState::EffectByForce) {
      // A zero force in the forced state brings a walking or standing winner to rest.
      movement->moveState = MoveState::EffectByForce;
      movement->SetForceInstant(engine::Vector2::zero(), false);
    }
  }
  if (animation) animation->PlayWin(true, CharacterAnimation::BODY_TRACK);
}

// Health goes first and starts the revive flash. The player is then detached from its parent, so
// it no longer moves with that object, and taken out of cannon mode before the motor is reset.
// Control returns only later, when the flash completes and clears isDead.
void CharacterController::Revive() {
  if (health) health->Revive();
  transform()->SetParent(nullptr);
  if (canonBullet) canonBullet->SetAsBullet(false);
  if (movement) movement->ResetMotor();
}

void CharacterController::Heal(int amount) {
  if (health) health->Heal(amount);
}

void CharacterController::Shield(bool active) {
  if (!health) return;
  // Two separate things make up the shield: this flag blocks the hits, while the effect object is
  // what IsShielded reads. Both are switched here, so ActiveShield alone would show a shield that
  // stops nothing.
  health->_inviolable = active;
  health->ActiveShield(active);
}

void CharacterController::ActiveFireball(bool active) {
  if (attack) attack->ActiveFireball(active);
}

void CharacterController::ActiveInfiniteBullet(bool active) {
  if (attack) attack->ActiveInfiniteBullet(active);
}

void CharacterController::ActiveMagnet(bool active) {
  if (magnet) magnet->ActiveMagnet(active);
}

bool CharacterController::IsMagnetActive() const { return magnet && magnet->IsActive(); }

void CharacterController::CollectingCoin() {
  if (magnet) magnet->CollectingCoin();
}

void CharacterController::Collected() {
  if (magnet) magnet->Collected();
}

void CharacterController::ActiveBoostSpeed(bool active) {
  if (movement) movement->ActiveBoostSpeed(active);
}

// While canonBullet reports bulletActive, Update stops steering and Jump fires the cannon instead.
// The flip does not depend on the cannon component and happens even without it.
void CharacterController::SetOnCannon(CannonLauncher* cannon, engine::Vector2 direction, float range,
                                      bool curve, bool facingLeft) {
  if (canonBullet) {
    canonBullet->SetAsBullet(true);
    canonBullet->SetDirectionAndRange(direction, range, curve);
    canonBullet->SetCannon(cannon);
  }
  if (movement) movement->Flip(facingLeft);
}

void CharacterController::SetCanonCanShoot() {
  if (canonBullet) canonBullet->SetCanShoot();
}

void CharacterController::CanonShoot() {
  if (canonBullet) canonBullet->Shoot();
}

// Without a movement component the numeric queries give 0, IsGrounded gives false and FacingDir
// gives Right.
float CharacterController::JumpGravityScale() const { return movement ? movement->jumpGravityScale : 0.0f; }

bool CharacterController::IsGrounded() const { return movement && movement->Grounded(); }

void CharacterController::SetForce(engine::Vector2 force, bool special) {
  if (movement) movement->SetForce(force, special);
}

void CharacterController::SetForceInstant(engine::Vector2 force, bool special) {
  if (movement) movement->SetForceInstant(force, special);
}

FacingDirection CharacterController::FacingDir() const {
  return movement ? movement->facingDirection : FacingDirection::Right;
}

float CharacterController::FxByForceTime() const { return movement ? movement->effectByForceTime : 0.0f; }

bool CharacterController::IsShooting() const { return attack && attack->isShooting; }

void CharacterController::SetCanControl(bool active) {
  if (movement) movement->SetCanControl(active);
}

void CharacterController::SetKinematicBody(bool active) {
  if (movement) movement->SetKinematicBody(active);
}

void CharacterController::ActiveCollider(bool active) {
  if (movement) movement->ActiveCollider(active);
}

void CharacterController::ActiveShadow(bool active) {
  if (movement) movement->ActiveShadow(active);
}

// The strings are the names under which members are registered, so they are separate from the C++
// names and must be kept in step with whatever refers to them. Operations such as Win, Revive and
// Heal are not registered and are reached from C++ only.
void CharacterController::Reflect(engine::TypeBuilder<CharacterController>& t) {
  t.Base<engine::Component>()
      .ExecutionOrder(-200)
      .Field("animation", &CharacterController::animation)
      .Field("movement", &CharacterController::movement)
      .Field("health", &CharacterController::health)
      .Field("attack", &CharacterController::attack)
      .Field("canonBullet", &CharacterController::canonBullet)
      .Field("magnet", &CharacterController::magnet)
      .Method("MoveLeft", &CharacterController::MoveLeft)
      .Method("MoveRight", &CharacterController::MoveRight)
      .Method("CancelAllMove", &CharacterController::CancelAllMove)
      .Method("Jump", &CharacterController::Jump)
      .Method("Shoot", &CharacterController::Shoot)
      .Method("OnAttack", &CharacterController::OnAttack)
      .Method("JumpOnEnemy", &CharacterController::JumpOnEnemy)
      .Method("SetInviolable", &CharacterController::SetInviolable)
      .Method("SetCanDamage", &CharacterController::SetCanDamage)
      .Method("SetCanonCanShoot", &CharacterController::SetCanonCanShoot)
      .Method("CanonShoot", &CharacterController::CanonShoot)
      .Method("SetCanControl", &CharacterController::SetCanControl)
      .Method("SetKinematicBody", &CharacterController::SetKinematicBody)
      .Method("ActiveCollider", &CharacterController::ActiveCollider)
      .Method("ActiveShadow", &CharacterController::ActiveShadow);
}

ENGINE_REGISTER_TYPE(CharacterController)

}  // namespace game
