/*
 * Takes a hit from the first checks to its outcome. Damage filters it, lowers the points, sets the
 * knock-back and then chooses between SetDamaged and Die. Survival and revival share InviolableFx,
 * a timed flash that blocks hits and attacks and then runs the caller's clean-up. Death runs
 * through an animation and a hop before the level is told, and isDead stays set from Die until the
 * flash started by Revive ends. Callbacks hold a Ref to the component and check it, because they
 * can fire after it is gone.
 */
#include "game/level/player/CharacterHealth.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Haptics.h"
#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"
#include "game/level/player/CharacterAnimation.h"
#include "game/level/player/CharacterAttack.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterMovement.h"

namespace game {

namespace {
// Effect objects are optional: an unset reference is skipped.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void ReportHp(int hp) {
  if (GamePlayController* level = GamePlayController::Instance()) level->OnCharacterDamaged(hp);
}
}  // namespace

// The player starts one point below the maximum, 2 of 3 by default, which leaves room for a heal.
// It has to happen before Init, which reports this value to the level.
void CharacterHealth::Awake() { currentHp = maxHp - 1; }

void CharacterHealth::Init(CharacterController* controller) {
  _controller = controller;
  ReportHp(currentHp);
  // The skin's sounds replace the ones set on the component; without a character entry those stay
  // in use. This must precede the enter sound below.
  if (controller != nullptr && controller->characterInfo) {
    hitSound = controller->characterInfo->hitSound;
    enterLevelSound = controller->characterInfo->normalSound;
  }
  PlayLevelSound(enterLevelSound);
}

void CharacterHealth::PlayLevelSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlaySfx(clip, false, "", false);
}

void CharacterHealth::Damage(DamageType damageType, int damage, engine::Transform* damageObj, bool lostLife) {
  // Also covers the revive flash, so even Hole and Water, which pass the invulnerability check
  // below, cannot kill a player twice.
  if (isDead) return;
  // The attempt is over (the frozen winner, or an exit): nothing hurts any more.
  if (const GamePlayController* level = GamePlayController::Instance();
      level != nullptr && level->State == GameState::End) {
    return;
  }
  if (_inviolable && !IgnoresInviolable(damageType)) return;
  currentHp -= damage;
  ReportHp(currentHp);
  engine::Haptics::Vibrate();

  // Away from the source; a source straight above or below pushes to the left.
  const float sourceX = damageObj != nullptr ? damageObj->position().x : transform()->position().x;
  // Only the size of damageForce.x counts, as the side comes from the positions. With a force of
  // (-5, 8), a source at x 3 and the player at x 4, the push is (5, 8). Without a source the
  // player's own x is used, which gives a push to the left.
  const float push = std::abs(damageForce.x);
  const engine::Vector2 force{sourceX < transform()->position().x ? push : -push, damageForce.y};
  if (_controller) _controller->SetForce(force, true);

  // The points are not clamped, so a hit of 3 on 2 points leaves -1 and must count as death too.
  if (currentHp < 1) {
    Die(damageType, lostLife);
    return;
  }
  if (_controller && _controller->animation) {
    _controller->animation->PlayHurt(true, CharacterAnimation::OVERLAY_TRACK);
  }
  SetDamaged();
}

void CharacterHealth::SetDamaged() {
  ShowObject(damageEffect, true);
  PlayLevelSound(hitSound);
  if (_controller && _controller->animation) {
    _controller->animation->PlayHurt(true, CharacterAnimation::OVERLAY_TRACK);
  }
  // The clean-up waits for the end of the flash, so the hurt animation and the damage effect last
  // exactly as long as the invulnerability.
  engine::Ref<CharacterHealth> self = this;
  InviolableFx([self] {
    if (!self) return;
    if (self->_controller && self->_controller->animation) {
      self->_controller->animation->ClearTrack(CharacterAnimation::OVERLAY_TRACK, nullptr);
    }
    ShowObject(self->damageEffect, false);
  });
}

// Ties the flash to the movement's knock-back time, with half a second when there is no movement.
float CharacterHealth::FlashTime() const {
  return _controller && _controller->movement ? _controller->movement->effectByForceTime : 0.5f;
}

void CharacterHealth::SetFillPhase(float value) {
  if (_controller && _controller->animation && _controller->animation->skeletonAnimation) {
    _controller->animation->skeletonAnimation->SetPropertyFloat(FILL_PHASE, value);
  }
}

// Closes hits and attacks together and opens both again on completion. The callback comes last, so
// it finds the player vulnerable and able to attack.
void CharacterHealth::InviolableFx(const Callback& callback) {
  _inviolable = true;
  CharacterAttack* attack = _controller ? _controller->attack.get() : nullptr;
  if (attack != nullptr) attack->SetCanAttack(false);
  SetFillPhase(0);

  const float t = FlashTime();
  engine::Ref<CharacterHealth> self = this;
  auto write = [self](float value) {
    if (self) self->SetFillPhase(value);
  };
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(engine::Tweens::Value(0.0f, 1.0f, t / 2, write)->SetEase(engine::Ease::InSine));
  // The fade back takes t/6, so the whole flash lasts two thirds of t: with t = 0.5 it is 0.25 s
  // up and about 0.083 s down, roughly 0.33 s in all.
  sequence->Append(engine::Tweens::Value(1.0f, 0.0f, t / 2 - t / 3, write)->SetEase(engine::Ease::OutSine));
  sequence->SetOwner(this)->OnComplete([self, callback] {
    if (!self) return;
    self->_inviolable = false;
    if (self->_controller && self->_controller->attack) self->_controller->attack->SetCanAttack(true);
    if (callback) callback();
  });
  _flash = sequence;
}

void CharacterHealth::Die(DamageType /*damageType*/, bool lostLife) {
  // Set first, so that further hits are ignored and CanControl is already false while the death
  // plays out.
  isDead = true;
  if (_controller && _controller->movement) {
    _controller->movement->SetCanControl(false);
    _controller->movement->ActiveShadow(false);
  }
  PlayLevelSound(dieSound);
  engine::Ref<CharacterHealth> self = this;
  auto afterDieAnimation = [self, lostLife] {
    if (self) self->StartDeathHop(lostLife);
  };
  engine::TrackEntry* entry = nullptr;
  if (_controller && _controller->animation) {
    // The hop is chained to the end of the animation; a returned entry is taken as the sign that
    // the callback will come.
    entry = _controller->animation->PlayDie(false, CharacterAnimation::BODY_TRACK, afterDieAnimation);
  }
  // Without a die animation to wait for, the hop starts at once rather than never.
  if (entry == nullptr) {
    engine::Debug::LogWarning("CharacterHealth: no die animation played; the death hop starts at once");
    afterDieAnimation();
  }
}

void CharacterHealth::StartDeathHop(bool lostLife) {
  ShowObject(dieEffect, true);
  if (_controller && _controller->movement) {
    // From here the tweens alone move the body: without a collider it can drop through the ground.
    _controller->movement->SetKinematicBody(true);
    _controller->movement->ActiveCollider(false);
  }
  // Both targets are measured from this height, not from each other. From y 5 the player rises to
  // 7 in 0.2 s and then falls to -15 in 1 s, so the level hears of the death 1.2 s after the hop
  // starts.
  const float y0 = transform()->position().y;
  engine::Ref<CharacterHealth> self = this;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(engine::Tweens::MoveY(transform(), y0 + DEATH_HOP_HEIGHT, DEATH_HOP_TIME)
                       ->SetEase(engine::Ease::OutSine));
  sequence->Append(engine::Tweens::MoveY(transform(), y0 - DEATH_FALL_DEPTH, DEATH_FALL_TIME)
                       ->SetEase(engine::Ease::InSine));
  // The hop runs on through any pause of the level, so the respawn comes on time.
  sequence->SetUpdate(true)->SetIgnoreGlobalPause()->SetOwner(this)->OnComplete([self, lostLife] {
    if (!self) return;
    if (GamePlayController* level = GamePlayController::Instance()) level->CharacterDie(lostLife);
    ShowObject(self->icon, false);
  });
}

void CharacterHealth::Revive() {
  if (_controller && _controller->movement) _controller->movement->ActiveCollider(true);
  ShowObject(icon, true);
  if (_controller && _controller->animation) {
    engine::Ref<CharacterController> controller = _controller;
    // The win animation plays once as the revive gesture, then hands the same track over to the
    // looping idle.
    _controller->animation->PlayWin(false, CharacterAnimation::BODY_TRACK, [controller] {
      if (controller && controller->animation)
        controller->animation->PlayIdle(true, CharacterAnimation::BODY_TRACK);
    });
  }
  // The same starting value as in Awake, not the full maximum.
  currentHp = maxHp - 1;
  ShowObject(dieEffect, false);
  ShowObject(reviveEffect, true);
  engine::Ref<CharacterHealth> self = this;
  InviolableFx([self] {
    if (!self) return;
    ShowObject(self->reviveEffect, false);
    // The player counts as dead until the flash is over. Control and the reported points come back
    // together with this flag, so the level sees the restored value only now.
    self->isDead = false;
    if (self->_controller && self->_controller->movement) self->_controller->movement->SetCanControl(true);
    ReportHp(self->currentHp);
  });
}

engine::Task<> CharacterHealth::Heal(int amount) {
  ShowObject(healEffect, true);
  // Capped at the maximum: 2 points of 3 healed by 2 give 3. The points count at once, and only
  // the effect waits for the delay.
  currentHp = std::min(maxHp, currentHp + amount);
  co_await engine::Delay(HEAL_EFFECT_TIME);
  ShowObject(healEffect, false);
}

void CharacterHealth::ActiveShield(bool active) { ShowObject(shieldFx, active); }

// The effect object's own active flag is the shield state; no separate variable is kept.
bool CharacterHealth::IsShielded() const { return shieldFx && shieldFx->activeSelf(); }

// currentHp, isDead and _inviolable are left out because they are running state, set by Awake and
// by the damage and revive flow.
void CharacterHealth::Reflect(engine::TypeBuilder<CharacterHealth>& t) {
  t.Base<engine::Component>()
      .Field("maxHp", &CharacterHealth::maxHp)
      .Field("enterLevelSound", &CharacterHealth::enterLevelSound)
      .Field("dieSound", &CharacterHealth::dieSound)
      .Field("hitSound", &CharacterHealth::hitSound)
      .Field("damageForce", &CharacterHealth::damageForce)
      .Field("damageEffect", &CharacterHealth::damageEffect)
      .Field("healEffect", &CharacterHealth::healEffect)
      .Field("icon", &CharacterHealth::icon)
      .Field("dieEffect", &CharacterHealth::dieEffect)
      .Field("reviveEffect", &CharacterHealth::reviveEffect)
      .Field("shieldFx", &CharacterHealth::shieldFx)
      .Method("SetInviolable", &CharacterHealth::SetInviolable)
      .Method("ActiveShield", &CharacterHealth::ActiveShield)
      .Method("Heal", &CharacterHealth::Heal);
}

ENGINE_REGISTER_TYPE(CharacterHealth)

}  // namespace game
