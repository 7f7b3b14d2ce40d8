#pragma once
// The player's skeletal animation by role (idle, relax idle, run, jump-up, fall, hurt, shoot, die,
// win) on two tracks: track 0 carries the body, track 1 the hurt overlay. A looping body animation
// that already plays on track 0 is never restarted, and a refused request never calls back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/SkinData.h"

namespace game {

class CharacterController;

class CharacterAnimation final : public engine::Component {
 public:
  static constexpr int BODY_TRACK = 0;
  static constexpr int OVERLAY_TRACK = 1;
  static constexpr float RUN_TIME_SCALE = 1.2f;
  static constexpr float SKIN_SWAP_DELAY = 0.1f;  // seconds of scaled time
  static constexpr int IDLE_INDEX = 0;
  static constexpr int RELAX_INDEX = 1;

  using Callback = std::function<void()>;

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string win;
  std::string die;
  std::string attack;
  std::string getHit;
  std::string run;
  std::vector<std::string> jumpUpAnimations;
  std::vector<std::string> fallAnimations;
  std::vector<std::string> idleAnimations;
  // The animation last started on track 0.
  std::string currentAnimationName;
  engine::Ref<CharacterController> controller;

  void Start() override;

  void Init(CharacterController* controller);
  engine::Task<> SetSkin(SkinInfo info);
  engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation.get(); }
  std::vector<std::string> GetAllAnimationName();

  // Plays `animName` on the track (replacing what plays there) and attaches `callback` to the
  // entry's completion; none when refused (the looping animation already plays on track 0).
  engine::TrackEntry* PlayAnim(const std::string& animName, int trackIndex, bool loop,
                               const std::shared_ptr<engine::AudioClip>& sfx, const Callback& callback);

  engine::TrackEntry* PlayIdle(bool loop, int trackIndex, const Callback& callback = {});
  engine::TrackEntry* PlayIdleRelax(bool loop, int trackIndex, const Callback& callback = {});
  engine::TrackEntry* PlayRun(bool loop, int trackIndex, const Callback& callback = {});
  engine::TrackEntry* PlayJumpUp(bool loop, const Callback& callback = {});
  engine::TrackEntry* PlayFall(bool loop, const Callback& callback = {});
  engine::TrackEntry* PlayHurt(bool loop, int trackIndex, const Callback& callback = {});
  // Only over the first idle; none (and nothing played) otherwise.
  engine::TrackEntry* PlayShoot(bool loop, int trackIndex, const Callback& callback = {});
  engine::TrackEntry* PlayDie(bool loop, int trackIndex, const Callback& callback = {});
  engine::TrackEntry* PlayWin(bool loop, int trackIndex, const Callback& callback = {});

  // Mixes the track out with its entry's mix duration, then calls back (at once when empty).
  void ClearTrack(int trackIndex, const Callback& callback);
  void SetSkinColor(engine::Color color);
  void ChangeSlotColor(const std::string& slotName);
  void SetVisible(bool visible);
  void SetTimeScale(float timescale);
  void PauseAnim(bool pause) { SetTimeScale(pause ? 0.0f : 1.0f); }
  int GetSortingOrder() const;

  static void Reflect(engine::TypeBuilder<CharacterAnimation>& t);

 private:
  engine::TrackEntry* PlayRole(float timeScale, const std::string& animName, int trackIndex, bool loop,
                               const Callback& callback);
  const std::string& RandomEntry(const std::vector<std::string>& list) const;
  const std::string& IdleName(int index) const;

  std::shared_ptr<const engine::SkeletonData> _skeletonData;
  std::vector<std::string> _skinList;
  engine::Color _color = engine::Color::white();
};

}  // namespace game
