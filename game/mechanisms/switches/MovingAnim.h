#pragma once
// A lunging trap: its skeletal animation cycles for ever through idle, prepare and attack. In the
// attack it lunges `target` from `start` to `end`, in the prepare it pulls it back, optionally with
// a line drawn from `start` to the lunging part. The cycle runs on the scheduler in scaled time, so
// it freezes while the game is paused. It hurts nothing itself: scene data puts contact damage on
// the lunging part. Subclasses (a carnivorous plant) override the phase steps and DeActive.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Ease.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class MovingAnim : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::SkeletonAnimation> anim;
  std::string attackAnim = "attack";
  std::string idleAnim = "idle";
  std::string prepareAnim = "prepare";
  float activeDelay = 0;
  float idleDuration = 1;
  float prepareDuration = 0.5f;
  float moveSpeed = 5;
  engine::Ease moveNextEase = engine::Ease::InQuint;
  engine::Ease moveBackEase = engine::Ease::Linear;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> start;
  engine::Ref<engine::Transform> end;
  engine::Ref<engine::LineRenderer> line;
  engine::Event<> onStartAttack;
  engine::Event<> onStartIdle;
  std::vector<engine::Vector3> listPoints;
  bool isAttacking = false;
  bool isIdling = false;
  bool isPreparing = false;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> attackSound;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Stops the trap for good and hides the lunging part.
  virtual void DeActive();
  virtual void PlayAttackSound(float delay) { (void)delay; }
  virtual void Attack();
  virtual void Idle();
  virtual void Prepare();

  static void Reflect(engine::TypeBuilder<MovingAnim>& t);

 protected:
  engine::TrackEntry* PlayAttack(bool loop, const Callback& callback);
  engine::TrackEntry* PlayIdle(bool loop, const Callback& callback);
  engine::TrackEntry* PlayPrepare(bool loop, const Callback& callback);

  engine::TrackEntry* currentEntry = nullptr;

 private:
  engine::Routine Cycle();
  engine::TrackEntry* Play(const std::string& name, bool loop, const Callback& callback);

  engine::Scheduler::Handle _cycle;
  bool _lineFilled = false;
};

}  // namespace game
