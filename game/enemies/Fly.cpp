/*
 * Moves flying enemies by tweens: patrol, chase, knock-back and the fall at death. The patrol
 * feeds itself: Auto chooses a waypoint, Leg turns the display and starts the move, and the move's
 * completion calls Auto again. Chase, knock-back and death first kill the tweens on the moving
 * transform, so that two never pull at one position; this also breaks the patrol cycle until Auto
 * is called again. The variants at the end change behaviour through the virtual OnMoveStart and
 * OnTweenUpdate.
 */
#include "game/enemies/Fly.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Character.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/GamePlayController.h"

namespace game {

using engine::Vector3;

// Falls back to the component's own transform, so it also works before Init has filled target.
engine::Transform* Fly::MovingTarget() const { return target ? target.get() : transform(); }

void Fly::Init(Character* controller) {
  main = controller;
  if (!target) target = transform();
}

void Fly::OnDestroy() {
  // The target may belong to another object that outlives this component, so its tweens are
  // stopped here.
  if (target) engine::Tweens::Kill(target.get());
}

void Fly::PlayFlySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && main && main->simpleAudio) main->simpleAudio->Play(clip, false);
}

void Fly::PlayFlyAnimation(bool run) {
  if (!main || !main->animator) return;
  if (run) {
    main->animator->PlayRun(true, 0);
  } else {
    main->animator->PlayIdle(true, 0);
  }
}

void Fly::OnMoveStart() { PlayFlyAnimation(true); }

// Starts the next patrol leg, and is called again as each leg completes. It counts from
// pointIndex, which must already be the waypoint reached by then, or the same leg would be chosen
// again.
void Fly::Auto() {
  const int count = static_cast<int>(pointList.size());
  if (count < 2) {
    // A patrol needs two waypoints; anything less would step for ever on the spot.
    if (!_reportedShortPath) {
      _reportedShortPath = true;
      engine::Debug::LogWarning("Fly on \"{}\": {} waypoint(s); a patrol needs two, so it stays idle",
                                gameObject()->name, count);
    }
    _started = false;
    return;
  }
  _started = true;
  PlayFlyAnimation(false);
  PlayFlySound(flySound);
  if (!openEnd) {
    // A closed path wraps round and always runs forward: with 4 waypoints, index 3 leads to (3 +
    // 1) % 4 = 0.
    Leg((pointIndex + 1) % count, true);
    return;
  }
  // An open path goes back and forth: with 3 waypoints the order is 0, 1, 2, 1, 0. At an end the
  // direction flips and Auto calls itself once; with two or more waypoints the other direction has
  // room, so it goes no deeper.
  if (_increase) {
    if (pointIndex + 1 < count) {
      Leg(pointIndex + 1, true);
      return;
    }
    _increase = false;
    Auto();
    return;
  }
  if (pointIndex - 1 >= 0) {
    Leg(pointIndex - 1, false);
    return;
  }
  _increase = true;
  Auto();
}

void Fly::Leg(int next, bool forward) {
  nextPointIndex = next;
  // The flip is decided by where the enemy is now, not by the previous waypoint; an equal x faces
  // Right.
  CheckFlip(pointList[static_cast<size_t>(next)].x < MovingTarget()->position().x);
  // The callbacks can fire after this component is gone, so they hold a Ref and test it instead of
  // capturing this.
  engine::Ref<Fly> self = this;
  auto onStart = [self] {
    if (self) self->OnMoveStart();
  };
  auto complete = [self] {
    if (self) self->Auto();
  };
  if (forward) {
    MoveNext(next, complete, nullptr, onStart, false);
  } else {
    MoveBack(next, complete, nullptr, onStart, false);
  }
}

void Fly::OnTweenUpdate(bool /*onMoveNext*/) {
  if (!moveSinewave) return;
  engine::Transform* moving = MovingTarget();
  Vector3 p = moving->position();
  // The sine is a speed, not an offset: with rangeY 2 and a frame of 0.02 seconds, its peak adds
  // 0.04 units to that frame.
  p.y += engine::Time::deltaTime() * rangeY * std::sin(engine::Time::time() * frequency);
  moving->SetPosition(p);
}

void Fly::CheckFlip(bool flip) {
  if (display) {
    // The absolute value makes repeated calls harmless: an x of 1.5 or -1.5 becomes -1.5 when
    // flipped and 1.5 when not.
    const Vector3 s = display->localScale();
    display->SetLocalScale({flip ? -std::abs(s.x) : std::abs(s.x), s.y, 0});
  }
  facingDirection = flip ? FacingDirection::Left : FacingDirection::Right;
}

bool Fly::DetectTargetCircle() {
  const Vector3 p = MovingTarget()->position();
  engine::Collider2D* found = engine::Physics2D::OverlapCircle({p.x, p.y}, targetRadius, layerToTarget);
  // A trigger is treated like finding nothing: the old target is cleared, and ChaseTarget then
  // returns without moving.
  if (found != nullptr && !found->isTrigger()) {
    enemyTarget = found->transform();
    return true;
  }
  enemyTarget.reset();
  return false;
}

void Fly::ChaseTarget() {
  if (!enemyTarget) return;
  engine::Transform* moving = MovingTarget();
  engine::Tweens::Kill(moving);
  if (main && main->animator) main->animator->PlayAttack(true, 0);
  engine::Ref<Fly> self = this;
  auto chase = engine::Tweens::Move(moving, enemyTarget->position(), speed)
                   ->SetSpeedBased()
                   ->SetEase(engine::Ease::Linear)
                   ->SetDelay(stepStartDelay)
                   ->SetOwner(this);
  // The tween holds its own update callback, so a shared pointer captured there would keep the
  // tween alive for ever; the weak one breaks that cycle.
  std::weak_ptr<engine::Tweener<Vector3>> weak = chase;
  chase->OnUpdate([self, weak] {
    if (!self) return;
    self->OnTweenUpdate(true);
    // If the target is lost during the chase, the tween keeps the last end point it was given.
    if (!self->enemyTarget) return;
    const Vector3 aim = self->enemyTarget->position();
    self->CheckFlip(aim.x < self->MovingTarget()->position().x);
    if (auto tween = weak.lock()) tween->ChangeEndValue(aim, true, self->chasingSpeed);
  });
}

// The callback may be null. It runs only when the recoil completes, so a caller must not depend on
// it if another movement can kill this tween first.
void Fly::KnockBack(Callback callback) {
  engine::Transform* moving = MovingTarget();
  engine::Tweens::Kill(moving);
  // The step is taken against the facing sign: from local x 5 with a distance of 2, sign 1 ends at
  // 3 and sign -1 at 7.
  const float x = moving->localPosition().x - knockBackDistance * Sign(facingDirection);
  engine::Tweens::LocalMoveX(moving, x, KNOCK_BACK_TIME)
      ->SetEase(knockBackEase)
      ->SetOwner(this)
      ->OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void Fly::Pause(bool active) {
  if (currentTween) currentTween->TogglePause();
  _started = !active;
}

void Fly::OnDie() {
  engine::Transform* moving = MovingTarget();
  engine::Tweens::Kill(moving);
  // Taken once, before the hop, so both moves share a base: from y 10 the enemy rises to 12 and
  // then drops to -10.
  const float y0 = moving->position().y;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(engine::Tweens::MoveY(moving, y0 + 2, 0.2f)->SetEase(engine::Ease::OutSine));
  sequence->Append(engine::Tweens::MoveY(moving, y0 - 20, 1)->SetEase(engine::Ease::InSine));
  sequence->SetUpdate(true)->SetOwner(this);
}

void Fly::Reflect(engine::TypeBuilder<Fly>& t) {
  t.Base<BaseMoving>()
      .Field("layerToTarget", &Fly::layerToTarget)
      .Field("chasingSpeed", &Fly::chasingSpeed)
      .Field("targetRadius", &Fly::targetRadius)
      .Field("display", &Fly::display)
      .Field("openEnd", &Fly::openEnd)
      .Field("facingDirection", &Fly::facingDirection)
      .Field("moveSinewave", &Fly::moveSinewave)
      .Field("rangeY", &Fly::rangeY)
      .Field("frequency", &Fly::frequency)
      .Field("knockBackEase", &Fly::knockBackEase)
      .Field("knockBackDistance", &Fly::knockBackDistance)
      .Field("flySound", &Fly::flySound)
      .Method("Auto", &Fly::Auto)
      .Method("ChaseTarget", &Fly::ChaseTarget);
}

ENGINE_REGISTER_TYPE(Fly)

void WitchFly::Init(Character* controller) {
  Fly::Init(controller);
  if (GamePlayController* level = GamePlayController::Instance()) {
    engine::Ref<WitchFly> self = this;
    level->playerRevive.Add(
        [self] {
          if (self) self->OnPlayerRevive();
        },
        this);
  }
}

void WitchFly::OnTweenUpdate(bool onMoveNext) {
  Fly::OnTweenUpdate(onMoveNext);
  // Tested only during tween updates, so a witch that is not being moved stays active even out of
  // sight.
  if (visibleRenderer && !visibleRenderer->isVisible()) gameObject()->SetActive(false);
}

void WitchFly::OnPlayerRevive() {
  // Goes through the character, so the brain, collider and weapons are shut down as in any other
  // death.
  if (main) main->OnDie();
}

void WitchFly::Reflect(engine::TypeBuilder<WitchFly>& t) {
  t.Base<Fly>().Field("visibleRenderer", &WitchFly::visibleRenderer);
}

ENGINE_REGISTER_TYPE(WitchFly)

int BananaFly::LegDirection() const {
  if (pointList.empty()) return 0;
  // The remainder keeps both indexes inside the list; the empty list, which would divide by zero,
  // has already returned.
  const size_t next = static_cast<size_t>(nextPointIndex) % pointList.size();
  const size_t current = static_cast<size_t>(pointIndex) % pointList.size();
  const float dy = pointList[next].y - pointList[current].y;
  // Only the sign of the height change matters: from y 5 to y 3 gives -1, a climb gives 1 and a
  // level leg 0.
  return dy < 0 ? -1 : (dy > 0 ? 1 : 0);
}

// The flight sounds are started here and not in OnTweenUpdate, which picks the same animations on
// every update and would restart them each time. A level leg is silent.
void BananaFly::OnMoveStart() {
  const int direction = LegDirection();
  if (main && main->animator) {
    if (direction < 0) {
      main->animator->PlayMoveDown(true, 0);
      PlayFlySound(flyDownSound);
    } else if (direction > 0) {
      main->animator->PlayRun(true, 0);
      PlayFlySound(flySound);
    } else {
      main->animator->PlayIdle(true, 0);
    }
  }
}

void BananaFly::OnTweenUpdate(bool onMoveNext) {
  Fly::OnTweenUpdate(onMoveNext);
  if (!main || !main->animator) return;
  const int direction = LegDirection();
  if (direction < 0) {
    main->animator->PlayMoveDown(true, 0);
  } else if (direction > 0) {
    main->animator->PlayRun(true, 0);
  } else {
    main->animator->PlayIdle(true, 0);
  }
}

void BananaFly::Reflect(engine::TypeBuilder<BananaFly>& t) {
  t.Base<Fly>().Field("flyDownSound", &BananaFly::flyDownSound);
}

ENGINE_REGISTER_TYPE(BananaFly)

}  // namespace game
