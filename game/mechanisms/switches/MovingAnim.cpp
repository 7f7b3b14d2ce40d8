/*
 * Runs an endless coroutine that steps through idle, prepare and attack. Idle lasts a fixed time,
 * while prepare and attack last until their flag, isPreparing or isAttacking, is cleared by a
 * finished tween or animation. With a target and its end point set, the tween ends the phase and
 * the animation merely loops; otherwise the animation plays once and ends it. Update redraws the
 * line apart from the cycle.
 */
#include "game/mechanisms/switches/MovingAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void MovingAnim::Start() { _cycle = engine::Scheduler::Run(this, Cycle()); }

// The routine uses this component's members after every wait, so it must not outlive the
// component.
void MovingAnim::OnDestroy() { engine::Scheduler::Kill(_cycle); }

engine::Routine MovingAnim::Cycle() {
  co_await engine::Scheduler::WaitForSeconds(activeDelay);
  for (;;) {
    isAttacking = false;
    isIdling = true;
    Idle();
    co_await engine::Scheduler::WaitForSeconds(idleDuration);
    isIdling = false;
    // Raised before Prepare, because Prepare may clear it at once when no animation can start.
    // Raised afterwards, it would stay set and the wait below would never end.
    isPreparing = true;
    Prepare();
    auto prepared = [this] { return !isPreparing; };
    co_await engine::Scheduler::WaitUntil(prepared);
    // This pause comes on top of the time the preparation itself took: a pull-back of 2 seconds
    // with the default 0.5 gives 2.5 seconds before the attack.
    co_await engine::Scheduler::WaitForSeconds(prepareDuration);
    isAttacking = true;
    isIdling = false;
    Attack();
    // The cycle goes on only when isAttacking is cleared, so an override of Attack must see to
    // that on every path, as an override of Prepare must for isPreparing.
    auto attacked = [this] { return !isAttacking; };
    co_await engine::Scheduler::WaitUntil(attacked);
  }
}

void MovingAnim::Idle() {
  onStartIdle.Invoke();
  PlayIdle(true, nullptr);
}

void MovingAnim::Prepare() {
  onStartIdle.Invoke();
  if (target && start) {
    PlayPrepare(true, nullptr);
    // Speed-based, so moveSpeed is units per second and the duration follows from the distance: 10
    // units at 5 take 2 seconds.
    engine::Tweens::LocalMove(target.get(), start->localPosition(), moveSpeed)
        ->SetSpeedBased()
        ->SetEase(moveBackEase)
        ->SetOwner(this)
        ->OnComplete([this] {
          isPreparing = false;
          PlayIdle(true, nullptr);
        });
    return;
  }
  // A null entry means that no completion callback will ever come, so the flag is cleared here to
  // keep the cycle from stalling.
  if (PlayPrepare(false, [this] { isPreparing = false; }) == nullptr) isPreparing = false;
}

void MovingAnim::Attack() {
  onStartAttack.Invoke();
  if (target && end) {
    PlayAttack(true, nullptr);
    engine::Tweens::LocalMove(target.get(), end->localPosition(), moveSpeed)
        ->SetSpeedBased()
        ->SetEase(moveNextEase)
        ->SetOwner(this)
        ->OnComplete([this] { isAttacking = false; });
  } else if (PlayAttack(false, [this] { isAttacking = false; }) == nullptr) {
    isAttacking = false;
  }
  if (attackSound && simpleAudio) simpleAudio->Play(attackSound, false);
}

void MovingAnim::DeActive() {
  // The tween runs apart from the cycle, so ending the routine alone would leave the part moving.
  if (target) engine::Tweens::Kill(target.get());
  engine::Scheduler::Kill(_cycle);
  if (target) target->gameObject()->SetActive(false);
}

void MovingAnim::Update() {
  if (!line || !start) return;
  if (!_lineFilled) {
    _lineFilled = true;
    listPoints = {start->localPosition(), end ? end->localPosition() : start->localPosition()};
  } else {
    listPoints = {start->position(), target ? target->position() : start->position()};
  }
  line->SetPositions(listPoints);
}

engine::TrackEntry* MovingAnim::PlayAttack(bool loop, const Callback& callback) {
  return Play(attackAnim, loop, callback);
}

engine::TrackEntry* MovingAnim::PlayIdle(bool loop, const Callback& callback) {
  return Play(idleAnim, loop, callback);
}

engine::TrackEntry* MovingAnim::PlayPrepare(bool loop, const Callback& callback) {
  return Play(prepareAnim, loop, callback);
}

engine::TrackEntry* MovingAnim::Play(const std::string& name, bool loop, const Callback& callback) {
  if (!anim) return nullptr;
  engine::TrackEntry* entry = anim->animationState().SetAnimation(0, name, loop);
  currentEntry = entry;
  // The callback is attached only to an entry that exists; callers learn from the null result that
  // it will not run.
  if (entry != nullptr && callback) {
    entry->onComplete.Add([callback](engine::TrackEntry*) { callback(); }, this);
  }
  return entry;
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
