#include "game/mechanisms/switches/MovingAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

void MovingAnim::Start() { _cycle = engine::StartCoroutine(this, Cycle()); }

void MovingAnim::OnDestroy() { StopCycle(); }

void MovingAnim::StopCycle() {
  if (_cycle.IsValid()) engine::StopCoroutine(_cycle);
  _cycle = {};
}

engine::Routine MovingAnim::Cycle() {
  co_await engine::WaitForSeconds(activeDelay);
  for (;;) {
    isAttacking = false;
    isIdling = true;
    Idle();
    co_await engine::WaitForSeconds(idleDuration);
    isIdling = false;
    isPreparing = true;
    Prepare();
    co_await engine::WaitWhile([this] { return isPreparing; });
    co_await engine::WaitForSeconds(prepareDuration);
    isAttacking = true;
    isIdling = false;
    Attack();
    co_await engine::WaitWhile([this] { return isAttacking; });
  }
}

void MovingAnim::Play(const std::string& animName, bool loop, Callback callback) {
  if (!anim) {
    if (callback) callback();
    return;
  }
  currentEntry = anim->animationState().SetAnimation(0, animName, loop);
  if (currentEntry != nullptr && callback) {
    currentEntry->onComplete.Add([callback](engine::TrackEntry*) { callback(); }, this);
  } else if (currentEntry == nullptr && callback) {
    callback();
  }
}

void MovingAnim::PlayAttack(bool loop, Callback callback) { Play(attackAnim, loop, std::move(callback)); }
void MovingAnim::PlayIdle(bool loop, Callback callback) { Play(idleAnim, loop, std::move(callback)); }
void MovingAnim::PlayPrepare(bool loop, Callback callback) { Play(prepareAnim, loop, std::move(callback)); }

void MovingAnim::Idle() {
  onStartIdle.Invoke();
  PlayIdle(true, nullptr);
}

void MovingAnim::Prepare() {
  onStartIdle.Invoke();
  engine::Ref<MovingAnim> self = this;
  if (target && start) {
    PlayPrepare(true, nullptr);
    engine::Tweens::LocalMove(target.get(), start->localPosition(), moveSpeed)
        ->SetSpeedBased()
        ->SetEase(moveBackEase)
        ->SetOwner(this)
        ->OnComplete([self] {
          if (!self) return;
          self->isPreparing = false;
          self->PlayIdle(true, nullptr);
        });
    return;
  }
  PlayPrepare(false, [self] {
    if (self) self->isPreparing = false;
  });
}

void MovingAnim::Attack() {
  onStartAttack.Invoke();
  engine::Ref<MovingAnim> self = this;
  if (target && end) {
    PlayAttack(true, nullptr);
    engine::Tweens::LocalMove(target.get(), end->localPosition(), moveSpeed)
        ->SetSpeedBased()
        ->SetEase(moveNextEase)
        ->SetOwner(this)
        ->OnComplete([self] {
          if (self) self->isAttacking = false;
        });
  } else {
    PlayAttack(false, [self] {
      if (self) self->isAttacking = false;
    });
  }
  if (simpleAudio && attackSound) simpleAudio->Play(attackSound, false);
}

void MovingAnim::Update() {
  if (!line || !start) return;
  if (!_lineStarted) {
    _lineStarted = true;
    listPoints = {start->localPosition(), end ? end->localPosition() : start->localPosition()};
  } else {
    listPoints = {start->position(), target ? target->position() : start->position()};
  }
  line->SetPositions(listPoints);
}

void MovingAnim::DeActive() {
  if (target) engine::Tweens::Kill(target.get());
  StopCycle();
  if (target) target->gameObject()->SetActive(false);
}

void MovingAnim::Reflect(engine::TypeBuilder<MovingAnim>& t) {
  t.Base<engine::Component>()
      .Field("anim", &MovingAnim::anim)
      .Field("attackAnim", &MovingAnim::attackAnim)
      .Field("idleAnim", &MovingAnim::idleAnim)
      .Field("prepareAnim", &MovingAnim::prepareAnim)
      .Field("activeDelay", &MovingAnim::activeDelay)
      .Field("idleDuration", &MovingAnim::idleDuration)
      .Field("prepareDuration", &MovingAnim::prepareDuration)
      .Field("moveSpeed", &MovingAnim::moveSpeed)
      .Field("moveNextEase", &MovingAnim::moveNextEase)
      .Field("moveBackEase", &MovingAnim::moveBackEase)
      .Field("target", &MovingAnim::target)
      .Field("start", &MovingAnim::start)
      .Field("end", &MovingAnim::end)
      .Field("line", &MovingAnim::line)
      .Field("onStartAttack", &MovingAnim::onStartAttack)
      .Field("onStartIdle", &MovingAnim::onStartIdle)
      .Field("simpleAudio", &MovingAnim::simpleAudio)
      .Field("attackSound", &MovingAnim::attackSound)
      .Method("DeActive", &MovingAnim::DeActive);
}

ENGINE_REGISTER_TYPE(MovingAnim)

}  // namespace game
