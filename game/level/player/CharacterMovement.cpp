/*
 * Turns held directions, jumps and outside forces into velocity changes on one rigid body. Steer
 * only records a direction, while Jump and the force operations act on the body at once; Update
 * then works on from the state they leave. Its order matters: the ground test refreshes the timers
 * and may end a jump, the steering lock comes next, and walls and run speed last. Jump and Update
 * share `_jumping`, `_jumpCount` and the two jump timers, which a landing or ResetMotor sets back.
 * Init must run once maxSpeed has its normal value, because both speeds come from it.
 */
#include "game/level/player/CharacterMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/GroundProbe.h"
#include "game/level/SoundIngame.h"
#include "game/level/player/CharacterAnimation.h"
#include "game/level/player/CharacterAttack.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/Pushable.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void CharacterMovement::Awake() {
  _countRelaxTime = maxTimeIdleRelax;
  _collider = GetComponent<engine::Collider2D>();
  if (!_collider) engine::Debug::LogError("CharacterMovement on \"{}\": no collider on the object", name());
}

void CharacterMovement::Init(CharacterController* controller) {
  _controller = controller;
  // Derived from maxSpeed as it stands: 6 gives a boost of 12 and a normal speed of 6. Running
  // Init again during a boost would take 12 as the normal speed.
  _boostSpeed = 2 * maxSpeed;
  _normalSpeed = maxSpeed;
}

// Without a collider this is a box of no size at the object's position, so the effect methods
// still get a usable place.
engine::Bounds CharacterMovement::ColliderBox() const {
  return _collider ? _collider->bounds()
                   : engine::Bounds{{transform()->position().x, transform()->position().y}, {}};
}

void CharacterMovement::Update() {
  if (!rigidBody || !_collider) return;
  const float dt = engine::Time::deltaTime();
  const engine::Bounds box = ColliderBox();

  CharacterController* controller = _controller.get();
  // The shadow stays hidden from the death until the revive gives control back.
  if (controller == nullptr || !controller->IsDead()) UpdateShadow(box);

  // With control off, the timers, flags and body are left alone from here on, though the shadow
  // above still follows a living player.
  if (controller == nullptr || controller->IsDead() || !_canControl) return;

  if (TestGround(box)) {
    _grounded = true;
    // Must be read before the next line refills the timer. Losing the ground for 0.1 s of a 0.3 s
    // coyote time leaves 0.2, so a small bump is no landing; a value below zero is.
    if (_lastGroundedTime < 0) RegisterLanding();
    _lastGroundedTime = jumpCoyoteTime;
    // The flag allows one repeating call per stay on the ground. OnAirborne cancels the call and
    // clears the flag.
    if (!_moveEffectSpawn) {
      _moveEffectSpawn = true;
      InvokeRepeating(RUN_EFFECT_METHOD, 0, RUN_EFFECT_PERIOD);
    }
  } else {
    _grounded = false;
    _lastGroundedTime -= dt;
    OnAirborne();
  }

  _countRelaxTime -= dt;

  const engine::Bounds space = ProbeSpace(box);
  ProbeBox(box, space);

  if (_jumping) {
    // Jump allows an air jump only once this has run below zero.
    _lastJumpTime -= dt;
    // The top of a jump is where the vertical speed stops being positive. Forced motion is left
    // out so that its own move state is not overwritten.
    if (!_effectByForce && rigidBody->velocity().y <= 0 && moveState != MoveState::Falling) StartFalling();
  }

  // Returning here keeps the wall stop, running and braking from eating into the impulse. The
  // frame in which the time runs out still returns, so steering is back on the next one.
  if (_effectByForce) {
    StopRunSound();
    _effectByForceCountTime -= dt;
    if (_effectByForceCountTime <= 0) _effectByForce = false;
    return;
  }

  const float direction = Sign(moveDirection);
  const Vector2 velocity = rigidBody->velocity();
  if (TestWall(box, space)) {
    // Only the horizontal part is dropped, so a player pressed against a wall goes on rising or
    // falling.
    rigidBody->SetVelocity({0, velocity.y});
  } else if (moveDirection != MoveDirection::None) {
    if (_grounded) {
      if (audio) audio->Play(runSound, true);
    } else {
      StopRunSound();
    }
    // Refilled while a direction is held, so a release starts braking with the full time.
    _countDeccelTime = deccelTime;
    // The speed compared with the cap is the one towards the held side: moving left at 4 with
    // right held counts as -4, so turning round accelerates at once.
    const float cap = _isCollidingBox ? maxSpeed / 2 : maxSpeed;
    // No clamp after the step, and a body already past the cap keeps its speed.
    if (velocity.x * direction < cap)
      rigidBody->SetVelocity({velocity.x + acceleration * direction * dt, velocity.y});
  } else {
    StopRunSound();
    _countDeccelTime -= dt;
    // Braking lasts for deccelTime at most; after that this code leaves the remaining speed to the
    // physics.
    if (_countDeccelTime > 0) {
      const float step = deceleration * dt;
      // A step that would cross zero ends at zero, or the body would jitter from side to side.
      // With a step of 0.5, a speed of 0.3 becomes 0 and -2 becomes -1.5.
      const float vx = std::abs(velocity.x) <= step ? 0.0f : velocity.x - std::copysign(step, velocity.x);
      rigidBody->SetVelocity({vx, velocity.y});
    }
  }

  // `controller` cannot be null here, thanks to the early return above.
  const bool shooting = controller->attack && controller->attack->isShooting;
  // Idle waits until braking is over, by time or by standstill. A shooting player is left out, so
  // the idle does not replace what the attack plays.
  if (!_jumping && _grounded && !shooting && moveDirection == MoveDirection::None &&
      (_countDeccelTime <= 0 || rigidBody->velocity().x == 0)) {
    if (CharacterAnimation* anim = controller->animation.get()) {
      // Below zero once maxTimeIdleRelax has passed without steering, a jump, a force or a fall,
      // each of which refills it.
      if (_countRelaxTime < 0) {
        anim->PlayIdleRelax(true, 0);
      } else {
        anim->PlayIdle(true, 0);
      }
    }
    moveState = MoveState::Idle;
  }
}

// Update calls this on each airborne frame it handles, not just on leaving the ground, so the fall
// limit keeps holding against gravity.
void CharacterMovement::OnAirborne() {
  _moveEffectSpawn = false;
  CancelInvoke(RUN_EFFECT_METHOD);
  StopRunSound();
  // This is the walk off a ledge. A jump gets its fall from the check in Update instead, once it
  // stops rising.
  if (!_effectByForce && !_jumping) {
    _countRelaxTime = maxTimeIdleRelax;
    if (moveState != MoveState::Falling) StartFalling();
  }
  const Vector2 velocity = rigidBody->velocity();
  // The y axis points up: -18 is cut to -15, while a rise of 18 is left alone.
  if (velocity.y < 0 && -velocity.y > TERMINAL_FALL_SPEED) {
    rigidBody->SetVelocity({velocity.x, -TERMINAL_FALL_SPEED});
  }
}

void CharacterMovement::UpdateShadow(const engine::Bounds& box) {
  _probe.DropShadow(shadow.get(), box, distanceCheckShadow, landLayer);
}

// Without a groundCheck the player counts as airborne, so the coyote timer is never refilled and
// Jump finds no ground to start from.
bool CharacterMovement::TestGround(const engine::Bounds& box) const {
  if (!groundCheck) return false;
  const Vector3 p = groundCheck->position();
  return _probe.Ground({p.x, p.y}, box, GROUND_RADIUS_INSET, groundLayer);
}

bool CharacterMovement::TestWall(const engine::Bounds& box, const engine::Bounds& space) const {
  return _probe.Wall(box, Sign(moveDirection), WALL_CAST_DISTANCE, groundLayer, &space);
}

// The box is centred on the player, so its width is twice the ray: 2 units for left or right, and
// 0 with no direction. A ray needs no height.
engine::Bounds CharacterMovement::BoxProbeReach(const engine::Bounds& box, float direction) {
  return {box.center, {2 * std::abs(direction) * BOX_PROBE_LENGTH, 0}};
}

// Takes the wider of the two reaches and the wall's height, so that the space holds both probes. A
// longer probe must be counted in here too.
engine::Bounds CharacterMovement::ProbeSpace(const engine::Bounds& box) const {
  const engine::Bounds wall = GroundProbe::WallReach(box, WALL_CAST_DISTANCE);
  const float halfWidth = std::max(wall.size.x / 2, BOX_PROBE_LENGTH);
  return GroundProbe::ProbeSpace({box.center, {2 * halfWidth, wall.size.y}}, rigidBody->velocity());
}

void CharacterMovement::ProbeBox(const engine::Bounds& box, const engine::Bounds& space) {
  const float direction = Sign(moveDirection);
  engine::Collider2D* ahead = nullptr;
  if (!_probe.Clear(BoxProbeReach(box, direction), space, groundLayer)) {
    // Centre, direction and mask are what the ray depends on apart from its constant length; a new
    // input to the ray belongs in this key as well.
    ahead = _boxAhead.Ask({box.center.x, box.center.y, direction}, groundLayer, [&] {
      return engine::Ref<engine::Collider2D>(
          engine::Physics2D::Raycast(box.center, {direction, 0}, BOX_PROBE_LENGTH, groundLayer).collider);
    });
  }
  if (ahead == nullptr) {
    _isCollidingBox = false;
    return;
  }
  if (ahead->GetComponent<Pushable>() == nullptr) return;
  // Set before the body is looked up, so a pushable without a body still halves the run cap in
  // Update.
  _isCollidingBox = true;
  // With maxSpeed 6 and equal masses the box is driven at 6 / 3 = 2, and its vertical speed is set
  // to 0.
  engine::Rigidbody2D* boxBody = ahead->attachedRigidbody();
  if (boxBody == nullptr) return;
  // The box's mass over the player's: a heavier box is driven faster.
  boxBody->SetVelocity({maxSpeed * direction / BOX_PUSH_DIVISOR * boxBody->mass() / rigidBody->mass(), 0});
}

// Makes the next ground jump and its air jumps possible again, and ends the stronger gravity that
// a jump or a special force left on.
void CharacterMovement::RegisterLanding() {
  SpawnLandingEffect();
  _jumping = false;
  _jumpCount = 0;
  rigidBody->SetGravityScale(normalGravityScale);
  PlayLevelSound(landSound);
}

// Both callers check moveState first, so the animation starts once per fall and not on each frame.
void CharacterMovement::StartFalling() {
  moveState = MoveState::Falling;
  if (_controller && _controller->animation) _controller->animation->PlayFall(true);
}

void CharacterMovement::MoveLeft(bool release) { Steer(MoveDirection::Left, release); }
void CharacterMovement::MoveRight(bool release) { Steer(MoveDirection::Right, release); }

// A release just clears the direction; braking and the idle animation follow from that in Update.
void CharacterMovement::Steer(MoveDirection direction, bool release) {
  if (release) {
    moveDirection = MoveDirection::None;
    return;
  }
  moveDirection = direction;
  _countRelaxTime = maxTimeIdleRelax;
  // Under the steering lock the direction is remembered but the player does not turn, so a
  // knocked-back player keeps its facing.
  if (!_effectByForce) {
    facingDirection = direction == MoveDirection::Left ? FacingDirection::Left : FacingDirection::Right;
    if (display) {
      Vector3 s = display->localScale();
      // Taking the absolute value first makes repeated calls harmless: a scale of -2 steered right
      // becomes 2 and stays 2.
      display->SetLocalScale({std::abs(s.x) * Sign(direction), s.y, s.z});
    }
  }
  // The state check keeps a direction held over many frames from restarting the run animation.
  if (!_jumping && _grounded && moveState != MoveState::Running) {
    if (_controller && _controller->animation) _controller->animation->PlayRun(true, 0);
    moveState = MoveState::Running;
  }
}

// Turns the player without moving it and, unlike Steer, also under the steering lock.
void CharacterMovement::Flip(bool left) {
  facingDirection = left ? FacingDirection::Left : FacingDirection::Right;
  if (display) {
    Vector3 s = display->localScale();
    display->SetLocalScale({std::abs(s.x) * Sign(facingDirection), s.y, s.z});
  }
}

// The first jump needs coyote time left, the later ones a jump in progress. With maxJumpCount 2
// the count goes to 1, then 2, and further presses do nothing until a landing. A player who has
// fallen off a ledge for longer than the coyote time gets no jump.
void CharacterMovement::Jump() {
  _countRelaxTime = maxTimeIdleRelax;
  if (_jumping) {
    if (_lastJumpTime < 0 && _jumpCount < maxJumpCount) {
      ++_jumpCount;
      _jumping = true;
      _lastGroundedTime = 0;
      ApplyJumpImpulse();
      SpawnLandingEffect();
      StartJumpAnimation();
      PlayLevelSound(jumpSound);
    }
  } else if (_lastGroundedTime > 0) {
    _jumping = true;
    _lastJumpTime = jumpBufferTime;
    ++_jumpCount;
    // Zero, not less: if the next ground test still touches the ground, Update sees no landing and
    // the jump goes on.
    _lastGroundedTime = 0;
    ApplyJumpImpulse();
    StartJumpAnimation();
    PlayLevelSound(jumpSound);
  }
}

void CharacterMovement::ApplyJumpImpulse() {
  if (!rigidBody) return;
  const Vector2 velocity = rigidBody->velocity();
  // Clearing the vertical speed gives an air jump its full strength even in a fast fall.
  rigidBody->SetVelocity({velocity.x, 0});
  rigidBody->SetGravityScale(jumpGravityScale);
  const float gravityY = engine::Physics2D::gravity().y;
  // Take-off speed for a height h is the root of 2gh. The gravity scale must be set first, as it
  // is read here: height 5, gravity -9.81 and scale 3 give about 17.2, the speed for a mass of 1.
  // Gravity has to point down, or the root has no real value.
  const float impulse = std::sqrt(-2 * jumpHeight * gravityY * rigidBody->gravityScale());
  rigidBody->AddForce({0, impulse}, engine::ForceMode2D::Impulse);
}

void CharacterMovement::StartJumpAnimation() {
  // An air jump made while still rising keeps the current animation; one made in a fall starts it
  // again.
  if (moveState == MoveState::Jumping) return;
  if (_controller && _controller->animation) _controller->animation->PlayJumpUp(true);
  moveState = MoveState::Jumping;
}

void CharacterMovement::SetForce(Vector2 force, bool special) {
  // The move state, not the lock, turns a second force away. It lasts until a fall, idle, run,
  // jump or reset replaces it.
  if (moveState == MoveState::EffectByForce) return;
  moveState = MoveState::EffectByForce;
  SetForceInstant(force, special);
  if (special) {
    _effectByForce = true;
    _effectByForceCountTime = effectByForceTime;
  }
}

// Without `special` the force is used directly as the velocity; with it, it is an impulse, so mass
// counts. Neither takes the steering lock, which is left to SetForce.
void CharacterMovement::SetForceInstant(Vector2 force, bool special) {
  _countRelaxTime = maxTimeIdleRelax;
  if (!rigidBody) return;
  if (!special) {
    rigidBody->SetVelocity(force);
    return;
  }
  rigidBody->SetGravityScale(jumpGravityScale);
  // Starting from rest makes the push the same whatever the player was doing before.
  rigidBody->SetVelocity(Vector2::zero());
  rigidBody->AddForce(force, engine::ForceMode2D::Impulse);
}

void CharacterMovement::SetCanControl(bool active) {
  _canControl = active;
  // Update returns early without control and would not reach its own stops, so the run loop is
  // ended here.
  StopRunSound();
}

void CharacterMovement::SetKinematicBody(bool active) {
  if (!rigidBody) return;
  // Cleared on both changes, so no earlier motion carries over into the new mode.
  rigidBody->SetVelocity(Vector2::zero());
  rigidBody->SetIsKinematic(active);
}

void CharacterMovement::ActiveCollider(bool active) {
  // Made a trigger instead of being disabled, as Update still needs the collider's bounds.
  if (_collider) _collider->SetIsTrigger(!active);
}

void CharacterMovement::ActiveShadow(bool active) {
  if (shadow) shadow->gameObject()->SetActive(active);
}

void CharacterMovement::ResetMotor() {
  _jumping = false;
  _jumpCount = 0;
  // Zero keeps the first grounded frame after a respawn from counting as a landing, with its
  // effect and sound.
  _lastGroundedTime = 0;
  _lastJumpTime = 0;
  _effectByForce = false;
  _effectByForceCountTime = 0;
  moveDirection = MoveDirection::None;
  moveState = MoveState::Idle;
  if (rigidBody) {
    rigidBody->SetGravityScale(normalGravityScale);
    rigidBody->SetVelocity(Vector2::zero());
  }
}

// Changes maxSpeed itself, so the halved cap at a box and the push speed scale along with the run.
void CharacterMovement::ActiveBoostSpeed(bool active) { maxSpeed = active ? _boostSpeed : _normalSpeed; }

void CharacterMovement::RunEffect() {
  // The repeating call goes on while the player stands on the ground; this check keeps it from
  // spawning anything then.
  if (moveDirection == MoveDirection::None || !moveEffect) return;
  const float feet = FeetOffset(ColliderBox());
  engine::Instantiate(moveEffect, transform()->position() + Vector3{0, feet, 0});
}

void CharacterMovement::SpawnLandingEffect() {
  if (!landingEffect) return;
  const float feet = FeetOffset(ColliderBox());
  // Placed under the player's parent, so the effect stays behind when the player moves on and the
  // player's local position is valid for it. For a box 2 high the offset is -1 + 0.2 = -0.8.
  engine::GameObject* effect = engine::Instantiate(landingEffect, transform()->parent());
  if (effect != nullptr)
    effect->transform()->SetLocalPosition(transform()->localPosition() + Vector3{0, feet, 0});
}

void CharacterMovement::StopRunSound() {
  // Only the source is stopped: the audio's own Stop would also deactivate its object, after which
  // the run loop could never play again.
  engine::AudioSource* source = audio ? audio->source() : nullptr;
  // The loop test lets a one-shot sound on the same source play to its end.
  if (source != nullptr && source->loop && source->isPlaying()) source->Stop();
}

void CharacterMovement::PlayLevelSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlaySfx(clip, false, "", false);
}

void CharacterMovement::Reflect(engine::TypeBuilder<CharacterMovement>& t) {
  t.Base<engine::Component>()
      .ExecutionOrder(-100)
      .Field("rigidBody", &CharacterMovement::rigidBody)
      .Field("groundLayer", &CharacterMovement::groundLayer)
      .Field("landLayer", &CharacterMovement::landLayer)
      .Field("groundCheck", &CharacterMovement::groundCheck)
      .Field("display", &CharacterMovement::display)
      .Field("shadow", &CharacterMovement::shadow)
      .Field("moveState", &CharacterMovement::moveState)
      .Field("facingDirection", &CharacterMovement::facingDirection)
      .Field("effectByForceTime", &CharacterMovement::effectByForceTime)
      .Field("maxTimeIdleRelax", &CharacterMovement::maxTimeIdleRelax)
      .Field("distanceCheckShadow", &CharacterMovement::distanceCheckShadow)
      .Field("acceleration", &CharacterMovement::acceleration)
      .Field("deceleration", &CharacterMovement::deceleration)
      .Field("deccelTime", &CharacterMovement::deccelTime)
      .Field("maxSpeed", &CharacterMovement::maxSpeed)
      .Field("moveDirection", &CharacterMovement::moveDirection)
      .Field("jumpCoyoteTime", &CharacterMovement::jumpCoyoteTime)
      .Field("jumpBufferTime", &CharacterMovement::jumpBufferTime)
      .Field("jumpHeight", &CharacterMovement::jumpHeight)
      .Field("maxJumpCount", &CharacterMovement::maxJumpCount)
      .Field("normalGravityScale", &CharacterMovement::normalGravityScale)
      .Field("jumpGravityScale", &CharacterMovement::jumpGravityScale)
      .Field("runSound", &CharacterMovement::runSound)
      .Field("landSound", &CharacterMovement::landSound)
      .Field("jumpSound", &CharacterMovement::jumpSound)
      .Field("audio", &CharacterMovement::audio)
      .Field("landingEffect", &CharacterMovement::landingEffect)
      .Field("moveEffect", &CharacterMovement::moveEffect)
      .Method("RunEffect", &CharacterMovement::RunEffect)
      .Method("MoveLeft", &CharacterMovement::MoveLeft)
      .Method("MoveRight", &CharacterMovement::MoveRight)
      .Method("Jump", &CharacterMovement::Jump)
      .Method("SetCanControl", &CharacterMovement::SetCanControl)
      .Method("ActiveShadow", &CharacterMovement::ActiveShadow);
}

ENGINE_REGISTER_TYPE(CharacterMovement)

}  // namespace game
