#pragma once
// The enemy's skeletal animation by role, one authored animation name per role. Track 0 carries the
// body: a looping animation that already plays there is never restarted, and a refused request never
// calls back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class Character;

class Animator final : public engine::Component {
 public:
  static constexpr float CLEAR_MIX = 0.02f;
  using Callback = std::function<void()>;

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string die;
  std::string attack;
  std::string getHit;
  std::string run;
  std::string idle;
  std::string jump;
  std::string moveDown;
  std::string wakeUp;
  std::string layDown;
  std::string prepareShoot;
  std::string prepareRoll;
  std::string stun;
  std::string idle2;
  std::vector<std::string> fallAnimations;
  engine::Ref<Character> controller;

  void Start() override;

  engine::TrackEntry* PlayAnim(const std::string& animName, int trackIndex, bool loop,
                               const std::shared_ptr<engine::AudioClip>& sfx, Callback callback);

  engine::TrackEntry* PlayIdle(bool loop, int trackIndex = 0, Callback callback = {});
  engine::TrackEntry* PlayAttack(bool loop, int trackIndex = 0, Callback callback = {});
  engine::TrackEntry* PlayDie(bool loop, int trackIndex = 0, Callback callback = {});
  engine::TrackEntry* PlayHurt(bool loop, int trackIndex = 0, Callback callback = {});
  engine::TrackEntry* PlayMoveDown(bool loop, int trackIndex = 0, Callback callback = {});
  engine::TrackEntry* PlayRun(bool loop, int trackIndex = 0, Callback callback = {});
  engine::TrackEntry* PlayFall(bool loop, Callback callback = {});
  engine::TrackEntry* PlayJumpUp(bool loop, Callback callback = {});
  engine::TrackEntry* PlayWakeUp(bool loop, Callback callback = {});
  engine::TrackEntry* PlayLayDown(bool loop, Callback callback = {});
  engine::TrackEntry* PlayPrepareShoot(bool loop, Callback callback = {});
  engine::TrackEntry* PlayPrepareRoll(bool loop, Callback callback = {});
  engine::TrackEntry* PlayStun(bool loop, Callback callback = {});
  engine::TrackEntry* PlayIdle2(bool loop, Callback callback = {});

  void SetTimeScale(float scale);
  void PauseAnim(bool pause) { SetTimeScale(pause ? 0.0f : 1.0f); }
  std::vector<std::string> GetAllAnimationName() const;
  const std::string& currentAnimationName() const { return _currentAnimationName; }

  static void Reflect(engine::TypeBuilder<Animator>& t);

 private:
  engine::TrackEntry* Role(const std::string& animName, int trackIndex, bool loop, Callback callback);
  void OnTrackComplete(int trackIndex, uint32_t play);
  // Track 0 already loops `animName`, as played through here: playing it again changes nothing.
  bool LoopsOnBase(engine::AnimationState& state, const std::string& animName) const;

  // The callback of the entry last played on each track, with that play's number. A replaced
  // entry never completes, so one slot per track serves every play, and the handler an entry
  // gets is small enough not to allocate.
  struct TrackCallback {
    Callback callback;
    uint32_t play = 0;
  };
  std::vector<TrackCallback> _trackCallbacks;

  std::string _currentAnimationName;
  std::shared_ptr<const engine::SkeletonData> _skeletonData;
};

}  // namespace game
