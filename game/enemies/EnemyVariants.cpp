/*
 * Gives the plant and the mushroom their own ways of being hurt and dying on top of the shared
 * parts. The plant's Die replaces the base death with a tweened hop and fall, while the mushroom's
 * overrides call the base and add level sounds. A mushroom's touch damages the player first and
 * then usually ends in that same Die.
 */
#include "game/enemies/EnemyVariants.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Character.h"
#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"
#include "game/level/player/CharacterController.h"

namespace game {

namespace {
constexpr float HOP_HEIGHT = 2;
constexpr float HOP_TIME = 0.2f;
constexpr float FALL_DEPTH = 20;
constexpr float FALL_TIME = 1;

// Stays silent without a clip or a level sound player, so callers need no checks of their own.
void PlayLevelSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlaySfx(clip, false, "", false);
}
}  // namespace

void CarnivorousHealth::Die() {
  if (isDead) return;
  if (rigidBody) {
    rigidBody->SetVelocity(engine::Vector2::zero());
    rigidBody->SetIsKinematic(false);
  }
  // Both moves are measured from this one height: a plant at y 5 rises to 7 in 0.2 seconds, then
  // falls to -15 in one second, 22 units from the top.
  const float y0 = transform()->position().y;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(
      engine::Tweens::MoveY(transform(), y0 + HOP_HEIGHT, HOP_TIME)->SetEase(engine::Ease::OutSine));
  sequence->Append(
      engine::Tweens::MoveY(transform(), y0 - FALL_DEPTH, FALL_TIME)->SetEase(engine::Ease::InSine));
  sequence->SetUpdate(true)->SetOwner(this);
  onDead.Invoke();
  isDead = true;
  PlayDeadFeedback();
  if (collider) collider->SetEnabled(false);
  PlayOwnSound(dieSound);
  StartDeathFade(false);
}

void CarnivorousHealth::Reflect(engine::TypeBuilder<CarnivorousHealth>& t) {
  t.Base<Health>().Field("rigidBody", &CarnivorousHealth::rigidBody);
}

void MushroomHealth::OnDamaged() {
  // Checked before the sound, so a mushroom already dead makes no hurt noise.
  if (isDead) return;
  PlayLevelSound(hurtSound);
  Health::OnDamaged();
}

void MushroomHealth::Die() {
  // The base call below may set isDead, so the test comes first; it keeps a second call from
  // repeating the sound.
  if (isDead) return;
  Health::Die();
  PlayLevelSound(dieSound);
}

void MushroomDamageOnTouch::OnTriggerEnter2D(engine::Collider2D* other) {
  Touch(other != nullptr ? other->gameObject() : nullptr);
}

void MushroomDamageOnTouch::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Touch(collision.gameObject.get());
}

void MushroomDamageOnTouch::Touch(engine::GameObject* other) {
  if (!ShouldDamage(other)) return;
  DamagePlayer();
  GamePlayController* level = GamePlayController::Instance();
  // Without a level or a player the touch counts as unshielded, and the mushroom dies.
  const bool shielded = level != nullptr && level->player && level->player->IsShielded();
  if (shielded) return;
  if (auto* health = GetComponentInParent<Health>()) health->Die();
}

void MovingAnimCarnivorous::DeActive() {
  // Kept in a local because target is pointed at the end point below, while the lunger still has
  // to be shown and detached.
  engine::Transform* lunger = target.get();
  // The trap's own stop kills the part's tweens and the cycle; the plant's part stays in sight,
  // loose where it is, and the trap goes on with its end point.
  MovingAnim::DeActive();
  if (lunger != nullptr) {
    lunger->gameObject()->SetActive(true);
    // Detached from its parent, the lunger no longer follows the trap's movement or its active
    // state.
    lunger->SetParent(nullptr, true);
  }
  target = end;
}

ENGINE_REGISTER_TYPE(CarnivorousHealth)
ENGINE_REGISTER_TYPE(MushroomHealth)
ENGINE_REGISTER_TYPE(MushroomDamageOnTouch)
ENGINE_REGISTER_TYPE(MovingAnimCarnivorous)

}  // namespace game
