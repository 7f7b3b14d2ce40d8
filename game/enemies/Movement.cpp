/*
 * Drives a walking enemy's body each frame from the intention held in moveDirection. Update probes
 * the ground first, then settles jumping and falling, then either waits out a push or writes the
 * horizontal velocity, and finally decides on idling. Steer, Jump and SetForce are called from
 * outside between updates and talk to it through moveState, Jumping, the push timer and
 * _lastGroundedTime. That last value is the grace timer: refilled on the ground, run down in the
 * air, and zeroed by a jump.
 */
#include "game/enemies/Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Character.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/GamePlayController.h"
#include "game/level/GroundProbe.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void Movement::Awake() {
  _collider = GetComponent<engine::Collider2D>();
  // The bounds are copied as world positions once, so markers that later move with the walker do
  // not shift them.
  if (left) leftBound = {left->position().x, left->position().y};
  if (right) rightBound = {right->position().x, right->position().y};
}

void Movement::Init(Character* controller) { Controller = controller; }

// Without a collider the box is a point of zero size at the walker's position, so the probes still
// have a place to start from.
engine::Bounds Movement::ColliderBox() const {
  if (_collider) return _collider->bounds();
  const Vector3 p = transform()->position();
  return {{p.x, p.y}, {}};
}

void Movement::Update() {
  const GamePlayController* level = GamePlayController::Instance();
  if (!Controller || Controller->IsDead() || level == nullptr || level->State != GameState::Playing) {
    if (shadow) shadow->gameObject()->SetActive(false);
    return;
  }
  if (!rigidBody) return;
  const float dt = engine::Time::deltaTime();
  const engine::Bounds box = ColliderBox();
  // Done ahead of the push's early return, so the shadow keeps following a pushed enemy.
  UpdateShadow(box);

  if (TestGround(box)) {
    _grounded = true;
    // Below zero means the grace time ran out in the air, or a jump zeroed it and the body has
    // since left the ground. On the frame after a jump, when the feet may still touch, the timer
    // is exactly 0 and the jump is not ended early.
    if (_lastGroundedTime < 0) {
      Jumping = false;
      rigidBody->SetGravityScale(normalGravityScale);
    }
    _lastGroundedTime = jumpCoyoteTime;
    // The flag starts the repeating dust once per landing; without it each grounded frame would
    // add another repetition.
    if (!_moveEffectSpawn) {
      _moveEffectSpawn = true;
      InvokeRepeating(RUN_EFFECT_METHOD, 0, RUN_EFFECT_PERIOD);
    }
  } else {
    _grounded = false;
    _moveEffectSpawn = false;
    CancelInvoke(RUN_EFFECT_METHOD);
    _lastGroundedTime -= dt;
    if (!_effectByForce && !Jumping && moveState != MoveState::Falling) StartFalling();
    const Vector2 v = rigidBody->velocity();
    if (v.y < -TERMINAL_FALL_SPEED) rigidBody->SetVelocity({v.x, -TERMINAL_FALL_SPEED});
  }

  // A jump turns into a fall at its peak, when the upward speed is used up. The branch above
  // leaves jumps out, so this is their way into Falling.
  if (Jumping && !_effectByForce && rigidBody->velocity().y <= 0 && moveState != MoveState::Falling)
    StartFalling();

  // While pushed, the velocity is left to physics, as steering would overwrite the push at once.
  // The frame on which the timer ends still returns here; steering resumes on the next.
  if (_effectByForce) {
    _effectByForceCountTime -= dt;
    if (_effectByForceCountTime <= 0) _effectByForce = false;
    return;
  }

  const Vector2 v = rigidBody->velocity();
  Animator* anim = Controller->animator.get();
  if (TestWall(box)) {
    rigidBody->SetVelocity({0, v.y});
  } else if (moveDirection != MoveDirection::None) {
    rigidBody->SetVelocity({maxSpeed * Sign(moveDirection), v.y});
    if (!Jumping && anim != nullptr) anim->PlayRun(true, 0);
  } else {
    const float step = maxSpeed * dt;
    // Brakes by maxSpeed per second, so a stop from full speed takes about one second. With
    // maxSpeed 2 and a 0.02 s frame the step is 0.04: 0.05 becomes 0.01, then exactly 0. Without
    // the clamp the speed would swing around zero and the idle test below, which compares with 0,
    // could fail.
    const float vx = std::abs(v.x) <= step ? 0.0f : v.x - std::copysign(step, v.x);
    rigidBody->SetVelocity({vx, v.y});
    if (!Jumping && !Growling && anim != nullptr) anim->PlayIdle(true, 0);
  }

  if (!Jumping && !Growling && _grounded && moveDirection == MoveDirection::None &&
      rigidBody->velocity().x == 0) {
    moveState = MoveState::Idle;
    if (anim != nullptr) anim->PlayIdle(true, 0);
  }
}

void Movement::UpdateShadow(const engine::Bounds& box) {
  _probe.DropShadow(shadow.get(), box, distanceCheckShadow, landLayer);
}

void Movement::StartFalling() {
  moveState = MoveState::Falling;
  if (Controller && Controller->animator) Controller->animator->PlayFall(true);
}

void Movement::PlayIdle() {
  if (Controller && Controller->animator) Controller->animator->PlayIdle(true, 0);
}

void Movement::MoveLeft() { Steer(MoveDirection::Left); }
void Movement::MoveRight() { Steer(MoveDirection::Right); }

void Movement::Steer(MoveDirection direction) {
  moveDirection = direction;
  // During a push the new direction is stored but the enemy keeps facing as it did.
  if (!_effectByForce) {
    facingDirection = direction == MoveDirection::Left ? FacingDirection::Left : FacingDirection::Right;
    if (display) {
      const Vector3 s = display->localScale();
      // Takes the size from the old scale and the sign from the direction: 1.5 turned left becomes
      // -1.5, and stays so on repeated calls.
      display->SetLocalScale({std::abs(s.x) * Sign(direction), s.y, s.z});
    }
  }
  if (!Jumping && CheckGround() && moveState != MoveState::Running) {
    if (Controller && Controller->animator) Controller->animator->PlayRun(true, 0);
    moveState = MoveState::Running;
  }
  // Steer may be called again and again, so the sound starts only when the source is silent, not
  // from the beginning each time.
  if (moveSound && Controller && !Controller->IsDead() && Controller->simpleAudio &&
      !Controller->simpleAudio->IsPlaying()) {
    Controller->simpleAudio->Play(moveSound, false);
  }
}

void Movement::SetDisplaySign(float sign) {
  if (!display) return;
  const Vector3 s = display->localScale();
  display->SetLocalScale({sign, s.y, s.z});
}

void Movement::SetForce(Vector2 force, bool special) {
  // Refuses a new push while the state of the last one stands. The timer running out does not
  // change moveState; a run, jump, fall or idle does.
  if (moveState == MoveState::EffectByForce) return;
  moveState = MoveState::EffectByForce;
  SetForceInstant(force, special);
  if (special) {
    _effectByForce = true;
    _effectByForceCountTime = effectByForceTime;
  }
}

void Movement::SetForceInstant(Vector2 force, bool special) {
  if (!rigidBody) return;
  if (!special) {
    rigidBody->SetVelocity(force);
    return;
  }
  // The heavier gravity stays until Update sees a landing. Clearing the velocity first makes the
  // push the same whether the enemy was running or falling.
  rigidBody->SetGravityScale(jumpGravityScale);
  rigidBody->SetVelocity(Vector2::zero());
  rigidBody->AddForce(force, engine::ForceMode2D::Impulse);
}

void Movement::SetKinematicBody(bool active) {
  if (!rigidBody) return;
  rigidBody->SetVelocity(Vector2::zero());
  rigidBody->SetIsKinematic(active);
}

bool Movement::DetectTwoSide(float distance, engine::LayerMask layerToCheck) {
  const Vector3 p = transform()->position();
  const Vector2 origin{p.x, p.y};
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, Vector2::left(), distance, layerToCheck);
  // The right side is tried only when the left ray hits nothing. A failed look also clears the
  // remembered target, so PlayerPos is null after a false result.
  if (!hit) hit = engine::Physics2D::Raycast(origin, Vector2::right(), distance, layerToCheck);
  if (!hit || hit.isTrigger) {
    _playerPos.reset();
    return false;
  }
  _playerPos = hit.transform();
  return true;
}

// True means there is nothing solid below: the ray found no collider, or found a trigger. Callers
// get a hole test, not a ground test.
bool Movement::DetectUnder(Vector2 origin, float distance, engine::LayerMask layerToCheck) const {
  return _under.Ask({origin.x, origin.y, distance}, layerToCheck, [&] {
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, Vector2::down(), distance, layerToCheck);
    return !hit || hit.isTrigger;
  });
}

bool Movement::CheckGround() const { return TestGround(ColliderBox()); }

bool Movement::TestGround(const engine::Bounds& box) const {
  // Without a groundCheck the walker counts as airborne, so the grace timer is never refilled and
  // Jump refuses.
  if (!groundCheck) return false;
  const Vector3 p = groundCheck->position();
  return _probe.Ground({p.x, p.y}, box, GROUND_RADIUS_INSET, groundLayer);
}

bool Movement::CheckCollideWall() const { return TestWall(ColliderBox()); }

bool Movement::TestWall(const engine::Bounds& box) const {
  const float distance = moveDirection == MoveDirection::None ? 0 : WALL_CAST_DISTANCE;
  return _probe.Wall(box, Sign(moveDirection), distance, groundLayer);
}

void Movement::Jump() {
  // The timer allows a late jump: with 0.1 s of grace, 0.06 s after an edge 0.04 is left and the
  // jump works, after 0.12 s it does not.
  if (Jumping || _lastGroundedTime <= 0 || !rigidBody) return;
  Jumping = true;
  _lastGroundedTime = 0;
  const Vector2 v = rigidBody->velocity();
  // Clearing the vertical speed gives a jump made while already slipping off an edge its full
  // height.
  rigidBody->SetVelocity({v.x, 0});
  rigidBody->SetGravityScale(jumpGravityScale);
  // Launch speed for a rise of jumpHeight at unit mass, sqrt(2·h·g). It reads the gravity scale,
  // so that must be set first: height 5, gravity -9.81 and scale 3 give sqrt(294.3), about 17.2.
  const float impulse =
      std::sqrt(-2 * jumpHeight * engine::Physics2D::gravity().y * rigidBody->gravityScale());
  rigidBody->AddForce({0, impulse}, engine::ForceMode2D::Impulse);
  if (moveState != MoveState::Jumping) {
    if (Controller && Controller->animator) Controller->animator->PlayJumpUp(true);
    moveState = MoveState::Jumping;
  }
}

void Movement::OnDie() {
  // Made kinematic so that gravity does not fight the tweens. MushroomGroup also takes a kinematic
  // body as the sign to drop a member.
  SetKinematicBody(true);
  const float y0 = transform()->position().y;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(engine::Tweens::MoveY(transform(), y0 + DEATH_HOP_HEIGHT, DEATH_HOP_TIME)
                       ->SetEase(engine::Ease::OutSine));
  // Both targets are measured from the starting height: from y 1 the body hops to 3, then drops to
  // -19.
  sequence->Append(engine::Tweens::MoveY(transform(), y0 - DEATH_FALL_DEPTH, DEATH_FALL_TIME)
                       ->SetEase(engine::Ease::InSine));
  sequence->SetUpdate(true)->SetOwner(this);
}

void Movement::RunEffect() {
  if (!moveEffect || moveDirection == MoveDirection::None) return;
  // Offset from the walker's position: a box 2 high gives 0.2 up, one 3 high gives 0.3 down.
  const float raise = RUN_EFFECT_RAISE - ColliderBox().size.y / 2;
  engine::Instantiate(moveEffect, transform()->position() + Vector3{0, raise, 0});
}

// RunEffect is started by name from Update, so the name registered here must match
// RUN_EFFECT_METHOD.
void Movement::Reflect(engine::TypeBuilder<Movement>& t) {
  t.Base<engine::Component>()
      .Field("rigidBody", &Movement::rigidBody)
      .Field("groundLayer", &Movement::groundLayer)
      .Field("landLayer", &Movement::landLayer)
      .Field("playerLayer", &Movement::playerLayer)
      .Field("groundCheck", &Movement::groundCheck)
      .Field("holeCheck", &Movement::holeCheck)
      .Field("display", &Movement::display)
      .Field("shadow", &Movement::shadow)
      .Field("left", &Movement::left)
      .Field("right", &Movement::right)
      .Field("stunEffect", &Movement::stunEffect)
      .Field("moveEffect", &Movement::moveEffect)
      .Field("distanceCheckShadow", &Movement::distanceCheckShadow)
      .Field("distanceToDetect", &Movement::distanceToDetect)
      .Field("effectByForceTime", &Movement::effectByForceTime)
      .Field("maxSpeed", &Movement::maxSpeed)
      .Field("jumpCoyoteTime", &Movement::jumpCoyoteTime)
      .Field("jumpHeight", &Movement::jumpHeight)
      .Field("patrolJumpHeight", &Movement::patrolJumpHeight)
      .Field("jumpLength", &Movement::jumpLength)
      .Field("jumpForce", &Movement::jumpForce)
      .Field("normalGravityScale", &Movement::normalGravityScale)
      .Field("jumpGravityScale", &Movement::jumpGravityScale)
      .Field("moveSound", &Movement::moveSound)
      .Field("idleSound", &Movement::idleSound)
      .Field("undergroundSound", &Movement::undergroundSound)
      .Field("appearSound", &Movement::appearSound)
      .Field("digSound", &Movement::digSound)
      .Field("moveState", &Movement::moveState)
      .Field("facingDirection", &Movement::facingDirection)
      .Field("moveDirection", &Movement::moveDirection)
      .Method("RunEffect", &Movement::RunEffect)
      .Method("MoveLeft", &Movement::MoveLeft)
      .Method("MoveRight", &Movement::MoveRight)
      .Method("Jump", &Movement::Jump);
}

ENGINE_REGISTER_TYPE(Movement)

}  // namespace game
