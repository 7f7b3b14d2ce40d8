#pragma once
// The flying mover: a looping or ping-pong patrol over waypoints with a sine bob, a circle
// detection, a chase re-aimed at the target on every update, and a knock-back. The witch vanishes
// off screen and dies on a respawn; the banana's animation follows each leg's vertical direction.
// With fewer than two waypoints a flyer has no patrol: it says so and stays where it is.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Ease.h"
#include "game/level/player/MovementTypes.h"
#include "game/mechanisms/Respawnable.h"
#include "game/mechanisms/movers/BaseMoving.h"

namespace game {

class Character;

class Fly : public BaseMoving {
 public:
  static constexpr float KNOCK_BACK_TIME = 0.4f;

  engine::LayerMask layerToTarget;
  float chasingSpeed = 3;
  float targetRadius = 10;
  engine::Ref<engine::Transform> display;
  bool openEnd = false;
  FacingDirection facingDirection = FacingDirection::Right;
  bool moveSinewave = false;
  float rangeY = 1;
  float frequency = 5;
  engine::Ease knockBackEase = engine::Ease::OutQuad;
  float knockBackDistance = 1;
  bool _increase = true;
  bool _started = false;
  engine::Ref<Character> main;
  engine::Ref<engine::Transform> enemyTarget;
  int nextPointIndex = 0;
  std::shared_ptr<engine::AudioClip> flySound;

  void OnDestroy() override;
  void OnTweenUpdate(bool onMoveNext) override;
  virtual void Init(Character* controller);
  virtual void OnMoveStart();

  void Auto();
  void ChaseTarget();
  bool DetectTargetCircle();
  void KnockBack(Callback callback);
  void CheckFlip(bool flip);
  void Pause(bool active);
  void OnDie();
  engine::Transform* MovingTarget() const;

  static void Reflect(engine::TypeBuilder<Fly>& t);

 protected:
  void PlayFlyAnimation(bool run);
  void PlayFlySound(const std::shared_ptr<engine::AudioClip>& clip);

 private:
  void Leg(int next, bool forward);
  bool _reportedShortPath = false;
};

class WitchFly final : public Fly, public Respawnable {
 public:
  engine::Ref<engine::Drawable> visibleRenderer;

  void Init(Character* controller) override;
  void OnTweenUpdate(bool onMoveNext) override;
  void OnPlayerRevive() override;

  static void Reflect(engine::TypeBuilder<WitchFly>& t);
};

class BananaFly final : public Fly {
 public:
  std::shared_ptr<engine::AudioClip> flyDownSound;

  void OnTweenUpdate(bool onMoveNext) override;
  void OnMoveStart() override;

  static void Reflect(engine::TypeBuilder<BananaFly>& t);

 private:
  // -1 down, 0 level, +1 up: the current leg's vertical direction.
  int LegDirection() const;
};

}  // namespace game
