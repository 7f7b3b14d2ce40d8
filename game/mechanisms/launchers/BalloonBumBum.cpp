/*
 * Turns contacts into one of two pop sequences, each run as a routine that hides the balloon,
 * shows the burst, waits for the effect to stop and then hands over to `Comeback`. `_isBumBum`
 * covers the pop and `_isRespawning` the growth, and the entry methods test them so that two pops
 * cannot overlap.
 */
#include "game/mechanisms/launchers/BalloonBumBum.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"

namespace game {

void BalloonBumBum::OnCharacterJumpOn(const engine::Collision2D& coll) {
  if (!coll.gameObject || !Extended::IsInLayerMask(coll.gameObject.get(), layerToCollide)) return;
  // The body's origin must be above the balloon's, so touching it from the side or below does not
  // pop it.
  if (coll.transform && coll.transform->position().y > transform()->position().y) Bum();
}

void BalloonBumBum::OnCharacterCollide(const engine::Collision2D& coll) {
  if (coll.gameObject && Extended::IsInLayerMask(coll.gameObject.get(), layerToCollide))
    PlaySound(collideSound);
}

void BalloonBumBum::OnBulletHit(const engine::Collision2D& coll) {
  if (coll.gameObject && Extended::IsInLayerMask(coll.gameObject.get(), bulletLayer)) InstantBum();
}

void BalloonBumBum::Bum() {
  // Landing on a balloon that is still growing is ignored, unlike a shot.
  if (_isRespawning || _isBumBum) return;
  _isBumBum = true;
  engine::Scheduler::Run(this, DelayedPop());
}

void BalloonBumBum::InstantBum() {
  // A balloon growing back can be shot.
  if (_isBumBum) return;
  // Set before the routine starts, so a second hit is turned away. A shot during the delay of a
  // landing pop is likewise ignored.
  _isBumBum = true;
  engine::Scheduler::Run(this, InstantPop());
}

engine::Routine BalloonBumBum::DelayedPop() {
  co_await engine::Scheduler::WaitForSeconds(blownDelayTime);
  HideBalloon();
  co_await engine::WaitForEndOfFrame();
  ShowPop();
  // With no effect assigned, or once it is destroyed, this is true at once and the sequence goes
  // on instead of hanging.
  auto stopped = [this] { return !bumBumFx || !bumBumFx->isPlaying(); };
  co_await engine::Scheduler::WaitUntil(stopped);
  if (bumBumFx) bumBumFx->gameObject()->SetActive(false);
  _isBumBum = false;
  co_await Comeback();
}

engine::Routine BalloonBumBum::InstantPop() {
  HideBalloon();
  ShowPop();
  auto stopped = [this] { return !bumBumFx || !bumBumFx->isPlaying(); };
  co_await engine::Scheduler::WaitUntil(stopped);
  _isBumBum = false;
  co_await Comeback();
}

engine::Routine BalloonBumBum::Comeback() {
  if (!canRespawn) co_return;
  // The wait counts from the end of the effect, not from the hit: an effect of 1 s and the default
  // 3 s bring the balloon back about 4 s after a shot.
  co_await engine::Scheduler::WaitForSeconds(respawnTime);
  _isRespawning = true;
  engine::GameObject* visual = Visual();
  if (visual == nullptr) {
    _isRespawning = false;
    co_return;
  }
  // Shrunk before it is shown, so it never flashes at full size.
  visual->transform()->SetLocalScale({0, 0, 0});
  visual->SetActive(true);
  // Takes the skeleton out of the break animation before it grows.
  if (anim) anim->animationState().SetAnimation(0, BASE_ANIMATION, false);
  engine::Tweens::Scale(visual->transform(), engine::Vector3{1, 1, 1}, GROW_TIME)
      ->SetEase(engine::Ease::OutElastic)
      ->SetOwner(this)
      ->OnComplete([this] { _isRespawning = false; });
}

void BalloonBumBum::HideBalloon() {
  engine::GameObject* visual = Visual();
  if (visual == nullptr) return;
  // A shot can arrive in mid-growth; the scale tween must not keep enlarging a balloon that is
  // breaking.
  engine::Tweens::Kill(visual->transform());
  engine::TrackEntry* entry = anim ? anim->animationState().SetAnimation(0, BREAK_ANIMATION, false) : nullptr;
  if (entry == nullptr) {
    visual->SetActive(false);
    return;
  }
  // The break animation has to stay visible until it ends, so hiding waits for its completion. The
  // captured reference is tested then because the object may be gone.
  engine::Ref<engine::GameObject> hidden = visual;
  entry->onComplete.Add(
      [hidden](engine::TrackEntry*) {
        if (hidden) hidden->SetActive(false);
      },
      this);
}

void BalloonBumBum::ShowPop() {
  if (bumBumFx) {
    bumBumFx->gameObject()->SetActive(true);
    bumBumFx->Play(true);
  }
  PlaySound(breakSound);
}

engine::GameObject* BalloonBumBum::Visual() const {
  // The skeleton takes precedence; `icon` serves balloons without one.
  if (anim) return anim->gameObject();
  return icon.get();
}

void BalloonBumBum::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && simpleAudio) simpleAudio->Play(clip, false);
}

void BalloonBumBum::Reflect(engine::TypeBuilder<BalloonBumBum>& t) {
  t.Base<engine::Component>()
      .Field("layerToCollide", &BalloonBumBum::layerToCollide)
      .Field("bulletLayer", &BalloonBumBum::bulletLayer)
      .Field("canRespawn", &BalloonBumBum::canRespawn)
      .Field("anim", &BalloonBumBum::anim)
      .Field("bumBumFx", &BalloonBumBum::bumBumFx)
      .Field("icon", &BalloonBumBum::icon)
      .Field("respawnTime", &BalloonBumBum::respawnTime)
      .Field("blownDelayTime", &BalloonBumBum::blownDelayTime)
      .Field("DampingRatio", &BalloonBumBum::DampingRatio)
      .Field("Frequency", &BalloonBumBum::Frequency)
      .Field("simpleAudio", &BalloonBumBum::simpleAudio)
      .Field("breakSound", &BalloonBumBum::breakSound)
      .Field("collideSound", &BalloonBumBum::collideSound)
      .Method("OnCharacterJumpOn", &BalloonBumBum::OnCharacterJumpOn)
      .Method("OnCharacterCollide", &BalloonBumBum::OnCharacterCollide)
      .Method("OnBulletHit", &BalloonBumBum::OnBulletHit);
}

ENGINE_REGISTER_TYPE(BalloonBumBum)

}  // namespace game
