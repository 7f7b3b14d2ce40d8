/*
 * Plays the enemy's named animations on the skeleton's tracks and reports their completion. Most
 * role methods go through Role, which restores normal speed, to PlayAnim, which starts the entry
 * and files the callback in its track's slot. OnTrackComplete later runs that callback if the slot
 * still belongs to the same play.
 */
#include "game/enemies/Animator.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/foundation/SoundManager.h"

namespace game {

namespace {
// An object with static lifetime, so PlayFall can bind a reference to it or to a list entry
// without copying.
const std::string EMPTY_NAME;
}

// GetAllAnimationName returns nothing until this has stored the skeleton data. The seed is the
// millisecond part of the time, 0 to 999, and feeds the generator PlayFall draws from.
void Animator::Start() {
  if (skeletonAnimation) _skeletonData = skeletonAnimation->skeletonData;
  engine::Random::InitState(engine::Clock::UtcNow().Millisecond());
}

// Returns null, and drops the callback uncalled, when there is no skeleton, when track 0 already
// loops the animation, or when an empty name clears track 0.
engine::TrackEntry* Animator::PlayAnim(const std::string& animName, int trackIndex, bool loop,
                                       const std::shared_ptr<engine::AudioClip>& sfx, Callback callback) {
  if (!skeletonAnimation) return nullptr;
  engine::AnimationState& state = skeletonAnimation->animationState();
  auto playSfx = [&sfx] {
    if (!sfx) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sfx, false, 0, nullptr);
  };
  engine::TrackEntry* entry = nullptr;
  // Only track 0 is checked for a running loop and recorded in _currentAnimationName; on other
  // tracks each call sets the animation anew.
  if (trackIndex != 0) {
    playSfx();
    entry = state.SetAnimation(trackIndex, animName, loop);
  } else {
    // Tested before the sound, so a refused request is also silent.
    if (LoopsOnBase(state, animName)) return nullptr;
    playSfx();
    // An empty name on track 0 fades the body out over CLEAR_MIX. PlayFall ends up here when
    // fallAnimations is empty.
    if (animName.empty()) {
      state.SetEmptyAnimation(0, CLEAR_MIX);
      return nullptr;
    }
    _currentAnimationName = animName;
    entry = state.SetAnimation(0, animName, loop);
  }
  // A negative track would turn into a huge index in the cast below, so its entry is returned
  // without a callback.
  if (entry == nullptr || trackIndex < 0) return entry;
  const auto track = static_cast<size_t>(trackIndex);
  // Slots are made on demand: a first play on track 2 makes slots 0 to 2.
  if (track >= _trackCallbacks.size()) _trackCallbacks.resize(track + 1);
  TrackCallback& slot = _trackCallbacks[track];
  slot.callback = std::move(callback);
  // Counted even without a callback, so that handlers of earlier plays stop matching. If play 5
  // has taken the slot, a completion from play 4 does nothing.
  const uint32_t play = ++slot.play;
  if (slot.callback) {
    entry->onComplete.Add(
        [this, trackIndex, play](engine::TrackEntry*) { OnTrackComplete(trackIndex, play); }, this);
  }
  return entry;
}

// A non-looping entry does not count, so a one-shot can be restarted while it runs. The caller's
// own loop flag is not looked at: a one-shot request for an animation that already loops is
// refused too.
bool Animator::LoopsOnBase(engine::AnimationState& state, const std::string& animName) const {
  const engine::TrackEntry* current = state.GetCurrent(0);
  return !_currentAnimationName.empty() && current != nullptr && _currentAnimationName == animName &&
         current->loop;
}

void Animator::OnTrackComplete(int trackIndex, uint32_t play) {
  const auto track = static_cast<size_t>(trackIndex);
  if (_trackCallbacks[track].play != play) return;
  // Run from a moved-out copy: the callback may play the next animation on this track, which
  // takes the slot; a looping entry keeps its callback for its next completion otherwise.
  Callback run = std::exchange(_trackCallbacks[track].callback, nullptr);
  // The callback may destroy this animator, so `self` is tested before the slots are touched
  // again. If the callback started another play on this track, the numbers differ and the newer
  // callback stays in place.
  const engine::Ref<Animator> self(this);
  run();
  if (self && _trackCallbacks[track].play == play) _trackCallbacks[track].callback = std::move(run);
}

// The speed is reset before the request is judged, so even a refused play ends a pause set by
// PauseAnim.
engine::TrackEntry* Animator::Role(const std::string& animName, int trackIndex, bool loop,
                                   Callback callback) {
  SetTimeScale(1);
  return PlayAnim(animName, trackIndex, loop, nullptr, std::move(callback));
}

engine::TrackEntry* Animator::PlayIdle(bool loop, int trackIndex, Callback callback) {
  return Role(idle, trackIndex, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayAttack(bool loop, int trackIndex, Callback callback) {
  return Role(attack, trackIndex, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayDie(bool loop, int trackIndex, Callback callback) {
  return Role(die, trackIndex, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayHurt(bool loop, int trackIndex, Callback callback) {
  return Role(getHit, trackIndex, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayMoveDown(bool loop, int trackIndex, Callback callback) {
  return Role(moveDown, trackIndex, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayRun(bool loop, int trackIndex, Callback callback) {
  // A walker asks for its run every frame: the common answer, already running, comes first.
  if (trackIndex == 0 && skeletonAnimation && LoopsOnBase(skeletonAnimation->animationState(), run))
    return nullptr;
  // Bypasses Role, so a time scale set earlier stays in force while running.
  return PlayAnim(run, trackIndex, loop, nullptr, std::move(callback));
}
engine::TrackEntry* Animator::PlayFall(bool loop, Callback callback) {
  const std::string& name = fallAnimations.empty() ? EMPTY_NAME
                                                   : fallAnimations[static_cast<size_t>(engine::Random::Range(
                                                         0, static_cast<int>(fallAnimations.size())))];
  return Role(name, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayJumpUp(bool loop, Callback callback) {
  return Role(jump, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayWakeUp(bool loop, Callback callback) {
  return Role(wakeUp, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayLayDown(bool loop, Callback callback) {
  return Role(layDown, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayPrepareShoot(bool loop, Callback callback) {
  return Role(prepareShoot, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayPrepareRoll(bool loop, Callback callback) {
  return Role(prepareRoll, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayStun(bool loop, Callback callback) {
  return Role(stun, 0, loop, std::move(callback));
}
engine::TrackEntry* Animator::PlayIdle2(bool loop, Callback callback) {
  return Role(idle2, 0, loop, std::move(callback));
}

void Animator::SetTimeScale(float scale) {
  if (skeletonAnimation) skeletonAnimation->SetTimeScale(scale);
}

// Also empty while the game object is inactive in the hierarchy.
std::vector<std::string> Animator::GetAllAnimationName() const {
  if (!gameObject()->activeInHierarchy() || !_skeletonData) return {};
  return _skeletonData->AnimationNames();
}

// `controller` and the playback state are not listed, so authored data does not set them.
void Animator::Reflect(engine::TypeBuilder<Animator>& t) {
  t.Base<engine::Component>()
      .Field("skeletonAnimation", &Animator::skeletonAnimation)
      .Field("die", &Animator::die)
      .Field("attack", &Animator::attack)
      .Field("getHit", &Animator::getHit)
      .Field("run", &Animator::run)
      .Field("idle", &Animator::idle)
      .Field("jump", &Animator::jump)
      .Field("moveDown", &Animator::moveDown)
      .Field("wakeUp", &Animator::wakeUp)
      .Field("layDown", &Animator::layDown)
      .Field("prepareShoot", &Animator::prepareShoot)
      .Field("prepareRoll", &Animator::prepareRoll)
      .Field("stun", &Animator::stun)
      .Field("idle2", &Animator::idle2)
      .Field("fallAnimations", &Animator::fallAnimations);
}

ENGINE_REGISTER_TYPE(Animator)

}  // namespace game
