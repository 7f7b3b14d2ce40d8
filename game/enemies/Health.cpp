/*
 * Turns contacts into damage and damage into either a hurt flash or death. Init must come first,
 * since it fills the hit points and subscribes to the level's respawn signal. TriggerEnter sorts
 * contacts and leads to OnDamaged, at once or later through a brick's break callback; OnDamaged
 * then starts HurtFlash or calls Die. isDead is the latch shared by these paths: once it is set,
 * further hits do nothing and a flash still waiting ends without reviving the enemy's behaviour.
 */
#include "game/enemies/Health.h"

#include "engine/anim/Skeleton.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Boss.h"
#include "game/enemies/Character.h"
#include "game/enemies/FeedBack.h"
#include "game/enemies/Fly.h"
#include "game/enemies/Movement.h"
#include "game/foundation/Extended.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"
#include "game/mechanisms/blocks/Brick.h"

namespace game {

// Until this runs _currentHp is 0, so a single hit would kill whatever maxHp says. Without a level
// instance the enemy gets no respawn signal.
void Health::Init(Character* owner) {
  main = owner;
  _currentHp = maxHp;
  if (GamePlayController* level = GamePlayController::Instance()) {
    engine::Ref<Health> self = this;
    level->playerRevive.Add(
        [self] {
          if (self) self->OnPlayerRevive();
        },
        this);
  }
}

void Health::TriggerEnter(engine::Collider2D* other) {
  // unkillable is consulted for contacts alone; OnDamaged, Die and OnPlayerRevive do not look at
  // it.
  if (isDead || unkillable || other == nullptr) return;
  engine::GameObject* object = other->gameObject();
  // The bullet layer matters only for objects outside layerCauseDamage; an object in both takes
  // the player or brick path below.
  if (!Extended::IsInLayerMask(object, layerCauseDamage)) {
    if (Extended::IsInLayerMask(object, bulletLayer)) OnDamaged();
    return;
  }
  if (!object->CompareTag(PLAYER_TAG)) {
    if (Brick* brick = BrickOf(object)) {
      _currentBrickStandOn = brick;
      engine::Ref<Health> self = this;
      // The brick may break long after this contact, so the callback holds a Ref and checks it
      // instead of relying on the enemy still being there.
      brick->SetOnBreakCallback([self] {
        if (self) self->OnDamaged();
      });
    }
    return;
  }
  if (!collider) return;
  const engine::Bounds box = collider->bounds();
  // A stomp needs the player's position, not its collider's edge, at or above the top of the box
  // while moving down. With a box centred at y 1 and 2 high, top is 2: a player at 2.1 falling at
  // -3 hurts the enemy, one at 1.9 or one rising does not.
  const float top = box.center.y + box.size.y / 2;
  const engine::Rigidbody2D* body = other->attachedRigidbody();
  const bool fallingOnto =
      object->transform()->position().y >= top && body != nullptr && body->velocity().y < 0;
  if (!fallingOnto) return;
  OnDamaged();
  if (GamePlayController* level = GamePlayController::Instance(); level != nullptr && level->player) {
    level->player->OnAttack();
  }
}

Brick* Health::BrickOf(const engine::GameObject* object) {
  const engine::Transform* parent = object->transform()->parent();
  return parent != nullptr ? parent->gameObject()->GetComponent<Brick>() : nullptr;
}

void Health::TriggerExit(engine::Collider2D* other) {
  if (other == nullptr) return;
  const engine::GameObject* object = other->gameObject();
  if (!Extended::IsInLayerMask(object, layerCauseDamage)) return;
  // Whoever set the brick's callback, leaving the brick clears it.
  Brick* brick = BrickOf(object);
  if (brick == nullptr) return;
  brick->SetOnBreakCallback(nullptr);
  _currentBrickStandOn = nullptr;
}

void Health::PlayOwnSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && main && main->simpleAudio) main->simpleAudio->Play(clip, false);
}

void Health::OnDamaged() {
  if (isDead) return;
  --_currentHp;
  PlayOwnSound(hurtSound);
  // Runs after the hit point is taken and before the death check, so a boss hears of the killing
  // hit too and CurrentHP is already lowered.
  if (auto* boss = dynamic_cast<Boss*>(main.get())) boss->OnHit();
  if (_currentHp <= 0) {
    Die();
    return;
  }
  Movement* move = main ? main->move.get() : nullptr;
  Fly* fly = main ? main->fly.get() : nullptr;
  if (fly != nullptr) {
    if (fly->currentTween) fly->currentTween->TogglePause();
    fly->_started = false;
  }
  if (move != nullptr && _flashes == 0) {
    // Only the first of overlapping flashes remembers the walk: a second hit must not remember the
    // stop the first one made.
    _rememberedDirection = move->moveDirection;
  }
  if (move != nullptr) move->moveDirection = MoveDirection::None;
  engine::RunTask(this, HurtFlash());
  if (main && main->animator) main->animator->PlayHurt(false, 0);
}

// A walker flashes for half its push time, 0.25 s with the default 0.5, so the flash is over
// before a push begun by the same hit; others use FLASH_TIME.
float Health::FlashLength() const {
  return main && main->move ? main->move->effectByForceTime / 2 : FLASH_TIME;
}

void Health::SetFillPhase(float value) {
  if (main && main->animator && main->animator->skeletonAnimation)
    main->animator->skeletonAnimation->SetPropertyFloat(FILL_PHASE, value);
}

// Runs as a coroutine beside the game: contact damage is off for d seconds while the fill colour
// rises for d/2 and falls for d/6. With d = 0.2 the colour is back after about 0.13 s, and the
// rest of the wait passes in the normal look.
engine::Task<> Health::HurtFlash() {
  ++_flashes;
  const float d = FlashLength();
  if (main) main->SetCanDamage(false);
  SetFillPhase(0);
  engine::Ref<Health> self = this;
  auto write = [self](float value) {
    if (self) self->SetFillPhase(value);
  };
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(engine::Tweens::Value(0.0f, 1.0f, d / 2, write)->SetEase(engine::Ease::InSine));
  sequence->Append(engine::Tweens::Value(1.0f, 0.0f, d / 6, write)->SetEase(engine::Ease::OutSine));
  sequence->SetOwner(this);
  co_await engine::Delay(d);
  // Counted down before the death check so that every flash that gets here balances its own
  // increment.
  --_flashes;
  // A flash that outlives the enemy must not arm its contact damage again or set it walking.
  if (isDead) co_return;
  if (main) main->SetCanDamage(true);
  Movement* move = main ? main->move.get() : nullptr;
  Fly* fly = main ? main->fly.get() : nullptr;
  if (move != nullptr) {
    // Only the last flash restores the walk. With d = 0.25 and hits at 0 and 0.1 s, the first
    // flash ends at 0.25 with one still running, and the second restores the direction at 0.35.
    if (_flashes == 0) move->moveDirection = _rememberedDirection;
  } else if (fly != nullptr) {
    if (fly->currentTween) fly->currentTween->TogglePause();
    fly->_started = true;
  } else if (main && main->animator) {
    main->animator->PlayIdle(true, 0);
  }
}

void Health::PlayDeadFeedback() {
  for (const auto& feedback : deadFeedback) {
    if (feedback) feedback->Play();
  }
}

void Health::Die() {
  if (isDead) return;
  // Set before anything else is called, so a call back into Die or OnDamaged from the feedback or
  // the owner returns at once.
  isDead = true;
  PlayDeadFeedback();
  if (main) main->OnDie();
  if (collider) collider->SetEnabled(false);
  if (main && main->animator) main->animator->PlayDie(false, 0);
  PlayOwnSound(dieSound);
  StartDeathFade(true);
}

void Health::StartDeathFade(bool raiseOnDead) {
  if (main) main->SetCanDamage(false);
  if (dieFx) dieFx->SetActive(true);
  engine::Ref<Health> self = this;
  // Shared by both endings below. The icon is hidden before onDead is raised, so listeners find it
  // already inactive.
  auto finish = [self, raiseOnDead] {
    if (!self) return;
    if (self->icon) self->icon->SetActive(false);
    if (raiseOnDead) self->onDead.Invoke();
  };
  engine::SkeletonAnimation* skeleton = icon ? icon->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (skeleton == nullptr) {
    // With no skeleton to fade, the wait is the same 0.2 + 1.0 = 1.2 s, so onDead comes at the
    // same moment either way.
    engine::Tweens::DelayedCall(FADE_DELAY + FADE_TIME, finish, false)->SetOwner(this);
    return;
  }
  engine::Ref<engine::SkeletonAnimation> skin = skeleton;
  engine::Tweens::Fade([skin] { return skin ? skin->skeleton().color : engine::Color::white(); },
                       [skin](engine::Color c) {
                         if (skin) skin->skeleton().color = c;
                       },
                       0, FADE_TIME)
      ->SetDelay(FADE_DELAY)
      ->SetEase(engine::Ease::InSine)
      ->SetOwner(this)
      ->OnComplete(finish);
}

void Health::OnPlayerRevive() {
  if (!isDead && killOnPlayerRevive) Die();
}

// TriggerEnter and TriggerExit are registered because scene data binds the trigger relay to them.
void Health::Reflect(engine::TypeBuilder<Health>& t) {
  t.Base<engine::Component>()
      .Field("layerCauseDamage", &Health::layerCauseDamage)
      .Field("bulletLayer", &Health::bulletLayer)
      .Field("maxHp", &Health::maxHp)
      .Field("unkillable", &Health::unkillable)
      .Field("icon", &Health::icon)
      .Field("dieFx", &Health::dieFx)
      .Field("collider", &Health::collider)
      .Field("killOnPlayerRevive", &Health::killOnPlayerRevive)
      .Field("deadFeedback", &Health::deadFeedback)
      .Field("hitFeedback", &Health::hitFeedback)
      .Field("onDead", &Health::onDead)
      .Field("dieSound", &Health::dieSound)
      .Field("hurtSound", &Health::hurtSound)
      .Method("TriggerEnter", &Health::TriggerEnter)
      .Method("TriggerExit", &Health::TriggerExit)
      .Method("OnDamaged", &Health::OnDamaged)
      .Method("Die", &Health::Die);
}

ENGINE_REGISTER_TYPE(Health)

}  // namespace game
