#pragma once
// A hazard that cycles for ever through idle, prepare and attack: the attack lunges `target` from
// `start` to `end`, the prepare pulls it back, optionally with a line drawn from `start` to the
// lunging part. It hurts nothing itself; contact damage is authored on its parts.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/Event.h"
#include "engine/tween/Ease.h"

namespace game {

class SimpleAudio;

class MovingAnim : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::SkeletonAnimation> anim;
  std::string attackAnim;
  std::string idleAnim;
  std::string prepareAnim;
  float activeDelay = 0;
  float idleDuration = 1;
  float prepareDuration = 0;
  float moveSpeed = 1;
  engine::Ease moveNextEase = engine::Ease::InQuint;
  engine::Ease moveBackEase = engine::Ease::Linear;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> start;
  engine::Ref<engine::Transform> end;
  engine::Ref<engine::LineRenderer> line;
  engine::Event<> onStartAttack;
  engine::Event<> onStartIdle;
  engine::TrackEntry* currentEntry = nullptr;
  std::vector<engine::Vector3> listPoints;
  bool isAttacking = false;
  bool isIdling = false;
  bool isPreparing = false;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> attackSound;

  void Start() override;
  void OnDestroy() override;
  // Stops the trap for good.
  virtual void DeActive();
  virtual void PlayAttackSound(float /*delay*/) {}
  virtual void Attack();
  virtual void Idle();
  virtual void Prepare();
  void Update() override;

  static void Reflect(engine::TypeBuilder<MovingAnim>& t);

 protected:
  void PlayAttack(bool loop, Callback callback);
  void PlayIdle(bool loop, Callback callback);
  void PlayPrepare(bool loop, Callback callback);

 private:
  void StopCycle();
  engine::Routine Cycle();
  void Play(const std::string& animName, bool loop, Callback callback);
  engine::RoutineHandle _cycle;
  bool _lineStarted = false;
};

}  // namespace game
