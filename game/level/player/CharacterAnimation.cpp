/*
 * Turns role requests from the player's other components into animations on a skeleton's tracks.
 * The Play methods pick a name and a time scale, mostly through PlayRole, and end in PlayAnim,
 * which decides whether the request is refused and records the body animation's name. PlayShoot
 * reads that recorded name, so what it does depends on the last body request. Init must be called
 * with the controller to start the delayed skin swap, which replaces the skeleton and empties its
 * tracks. Without a skeletonAnimation the requests do nothing.
 */
#include "game/level/player/CharacterAnimation.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/data/GameDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/level/player/CharacterController.h"

namespace game {

namespace {
// Gives the lookups that return a reference something lasting to refer to when there is no entry.
const std::string EMPTY_NAME;
const char* const TINTED_ALWAYS[] = {"head", "hand_L", "hand_R"};
const char* const TINTED_WITH_BODY[] = {"leg_L", "leg_R", "body"};
constexpr const char* BODY_SKIN_PART = "body/body_00";
}  // namespace

void CharacterAnimation::Start() {
  if (skeletonAnimation) _skeletonData = skeletonAnimation->skeleton().data();
  engine::Random::InitState(engine::Clock::UtcNow().Millisecond());
}

// Stores the controller first, so it is set even when the skin lookup stops early. With no
// character info, data manager, skin table or matching skin, the authored skeleton stays.
void CharacterAnimation::Init(CharacterController* facade) {
  controller = facade;
  if (facade == nullptr || !facade->characterInfo) return;
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr || !data->SkinData()) return;
  if (const SkinInfo* skin = data->SkinData()->GetSkinInfoByID(facade->characterInfo->id)) {
    engine::RunTask(this, SetSkin(*skin));
  }
}

// Takes the skin by value because the coroutine reads it after the delay, when the caller's
// reference may no longer hold. The skeleton is checked after the wait for the same reason.
engine::Task<> CharacterAnimation::SetSkin(SkinInfo info) {
  co_await engine::Delay(SKIN_SWAP_DELAY);
  if (!skeletonAnimation) co_return;
  if (!info.skeletonDataAsset) {
    engine::Debug::LogWarning("CharacterAnimation: skin {} has no skeleton data; the current skeleton stays",
                              info.id);
    co_return;
  }
  skeletonAnimation->skeletonData = info.skeletonDataAsset;
  skeletonAnimation->Initialize(true);
  skeletonAnimation->skeleton().SetToSetupPose();
  // The rebuilt state would start the authored starting animation; the body stays empty until the
  // next role request, so a stale currentAnimationName cannot refuse that request.
  skeletonAnimation->animationState().ClearTracks();
}

std::vector<std::string> CharacterAnimation::GetAllAnimationName() {
  // Covers a call made before Start has stored the data. With no skeleton data at all the result
  // is an empty list.
  if (!_skeletonData && skeletonAnimation && skeletonAnimation->skeletonData) {
    _skeletonData = skeletonAnimation->skeletonData;
  }
  return _skeletonData ? _skeletonData->AnimationNames() : std::vector<std::string>{};
}

// Refusal is decided before the sound, the name change and the new entry, so a refused request
// leaves all three alone. The name is recorded for the body track only; an overlay such as hurt
// must not change what PlayShoot and the next body request compare against.
engine::TrackEntry* CharacterAnimation::PlayAnim(const std::string& animName, int trackIndex, bool loop,
                                                 const std::shared_ptr<engine::AudioClip>& sfx,
                                                 const Callback& callback) {
  if (!skeletonAnimation) return nullptr;
  engine::AnimationState& state = skeletonAnimation->animationState();
  if (trackIndex == BODY_TRACK) {
    const engine::TrackEntry* current = state.GetCurrent(BODY_TRACK);
    // The name alone is not enough: the entry now on the track must also loop. Asking for "run"
    // again while it loops returns null, but a one-shot "attack" asked for twice starts over. The
    // requested loop flag plays no part, so a one-shot request for the animation already looping
    // is refused too.
    if (!currentAnimationName.empty() && current != nullptr && currentAnimationName == animName &&
        current->loop) {
      return nullptr;
    }
    currentAnimationName = animName;
  }
  if (sfx) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sfx, false, 0, nullptr);
  }
  engine::TrackEntry* entry = state.SetAnimation(trackIndex, animName, loop);
  if (entry != nullptr && callback) {
    entry->onComplete.Add([callback](engine::TrackEntry*) { callback(); }, this);
  }
  return entry;
}

// The time scale is set before PlayAnim can refuse, so even a refused request changes the speed.
// It covers the whole skeleton, not one track: after PlayRun sets 1.2, PlayHurt on the overlay
// brings the body back to 1. A role request also ends a pause made with PauseAnim.
engine::TrackEntry* CharacterAnimation::PlayRole(float timeScale, const std::string& animName, int trackIndex,
                                                 bool loop, const Callback& callback) {
  SetTimeScale(timeScale);
  return PlayAnim(animName, trackIndex, loop, nullptr, callback);
}

const std::string& CharacterAnimation::RandomEntry(const std::vector<std::string>& list) const {
  if (list.empty()) return EMPTY_NAME;
  // Relies on Range leaving out its upper bound: with three entries the index has to be 0, 1 or 2.
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

const std::string& CharacterAnimation::IdleName(int index) const {
  // The negative test comes first, since the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= idleAnimations.size()) {
    engine::Debug::LogWarning("CharacterAnimation on \"{}\": idleAnimations has no entry {}", name(), index);
    return EMPTY_NAME;
  }
  return idleAnimations[static_cast<size_t>(index)];
}

engine::TrackEntry* CharacterAnimation::PlayIdle(bool loop, int trackIndex, const Callback& callback) {
  return PlayRole(1, IdleName(IDLE_INDEX), trackIndex, loop, callback);
}

engine::TrackEntry* CharacterAnimation::PlayIdleRelax(bool loop, int trackIndex, const Callback& callback) {
  return PlayRole(1, IdleName(RELAX_INDEX), trackIndex, loop, callback);
}

engine::TrackEntry* CharacterAnimation::PlayRun(bool loop, int trackIndex, const Callback& callback) {
  return PlayRole(RUN_TIME_SCALE, run, trackIndex, loop, callback);
}

engine::TrackEntry* CharacterAnimation::PlayJumpUp(bool loop, const Callback& callback) {
  return PlayRole(1, RandomEntry(jumpUpAnimations), BODY_TRACK, loop, callback);
}

engine::TrackEntry* CharacterAnimation::PlayFall(bool loop, const Callback& callback) {
  return PlayRole(1, RandomEntry(fallAnimations), BODY_TRACK, loop, callback);
}

engine::TrackEntry* CharacterAnimation::PlayHurt(bool loop, int trackIndex, const Callback& callback) {
  return PlayRole(1, getHit, trackIndex, loop, callback);
}

// Bypasses PlayRole because the idle check must come between the time scale and the request. On
// the body track a successful shot records the attack's name, so another is refused until the
// first idle is requested again. The empty check guards the index after it.
engine::TrackEntry* CharacterAnimation::PlayShoot(bool loop, int trackIndex, const Callback& callback) {
  SetTimeScale(1);
  if (idleAnimations.empty() || currentAnimationName != idleAnimations[IDLE_INDEX]) return nullptr;
  return PlayAnim(attack, trackIndex, loop, nullptr, callback);
}

engine::TrackEntry* CharacterAnimation::PlayDie(bool loop, int trackIndex, const Callback& callback) {
  return PlayRole(1, die, trackIndex, loop, callback);
}

engine::TrackEntry* CharacterAnimation::PlayWin(bool loop, int trackIndex, const Callback& callback) {
  return PlayRole(1, win, trackIndex, loop, callback);
}

// The callback runs once on each path: immediately when there is nothing to mix out or no empty
// entry was made, otherwise on the empty entry's completion. Callers must therefore expect it
// before this method returns.
void CharacterAnimation::ClearTrack(int trackIndex, const Callback& callback) {
  engine::TrackEntry* current =
      skeletonAnimation ? skeletonAnimation->animationState().GetCurrent(trackIndex) : nullptr;
  if (current == nullptr) {
    if (callback) callback();
    return;
  }
  engine::TrackEntry* empty =
      skeletonAnimation->animationState().SetEmptyAnimation(trackIndex, current->mixDuration);
  if (empty == nullptr) {
    if (callback) callback();
    return;
  }
  if (callback) empty->onComplete.Add([callback](engine::TrackEntry*) { callback(); }, this);
}

void CharacterAnimation::SetSkinColor(engine::Color color) {
  // Stored before the loops because ChangeSlotColor reads the color from here.
  _color = color;
  for (const char* slot : TINTED_ALWAYS) ChangeSlotColor(slot);
  if (std::find(_skinList.begin(), _skinList.end(), BODY_SKIN_PART) != _skinList.end()) {
    for (const char* slot : TINTED_WITH_BODY) ChangeSlotColor(slot);
  }
}

void CharacterAnimation::ChangeSlotColor(const std::string& slotName) {
  if (!skeletonAnimation) return;
  if (engine::Slot* slot = skeletonAnimation->skeleton().FindSlot(slotName)) {
    // The slot keeps its own alpha: a tint of (1, 0, 0, 0.5) on a slot with alpha 1 gives (1, 0,
    // 0, 1). A slot missing from the skeleton is skipped.
    slot->color = {_color.r, _color.g, _color.b, slot->color.a};
  }
}

void CharacterAnimation::SetVisible(bool visible) {
  if (skeletonAnimation) skeletonAnimation->SetVisible(visible);
}

void CharacterAnimation::SetTimeScale(float timescale) {
  if (skeletonAnimation) skeletonAnimation->SetTimeScale(timescale);
}

int CharacterAnimation::GetSortingOrder() const {
  return skeletonAnimation ? skeletonAnimation->GetSortingOrder() : 0;
}

void CharacterAnimation::Reflect(engine::TypeBuilder<CharacterAnimation>& t) {
  t.Base<engine::Component>()
      .Field("skeletonAnimation", &CharacterAnimation::skeletonAnimation)
      .Field("win", &CharacterAnimation::win)
      .Field("die", &CharacterAnimation::die)
      .Field("attack", &CharacterAnimation::attack)
      .Field("getHit", &CharacterAnimation::getHit)
      .Field("run", &CharacterAnimation::run)
      .Field("jumpUpAnimations", &CharacterAnimation::jumpUpAnimations)
      .Field("fallAnimations", &CharacterAnimation::fallAnimations)
      .Field("idleAnimations", &CharacterAnimation::idleAnimations)
      .Method("SetSkinColor", &CharacterAnimation::SetSkinColor)
      .Method("ChangeSlotColor", &CharacterAnimation::ChangeSlotColor)
      .Method("SetVisible", &CharacterAnimation::SetVisible)
      .Method("SetTimeScale", &CharacterAnimation::SetTimeScale)
      .Method("PauseAnim", &CharacterAnimation::PauseAnim);
}

ENGINE_REGISTER_TYPE(CharacterAnimation)

}  // namespace game
