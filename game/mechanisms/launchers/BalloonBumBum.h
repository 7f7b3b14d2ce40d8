#pragma once
// A balloon on a spring joint that pops when a body lands on it (after `blownDelayTime`) or at once
// when shot, and grows back after `respawnTime` when `canRespawn`. Its waits run in scaled time.

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class BalloonBumBum final : public engine::Component {
 public:
  static constexpr const char* BREAK_ANIMATION = "break";
  static constexpr const char* BASE_ANIMATION = "base";
  static constexpr float GROW_TIME = 1;

  engine::LayerMask layerToCollide;
  engine::LayerMask bulletLayer;
  bool canRespawn = true;
  engine::Ref<engine::SkeletonAnimation> anim;
  engine::Ref<engine::ParticleSystem> bumBumFx;
  engine::Ref<engine::GameObject> icon;
  float respawnTime = 3;
  float blownDelayTime = 0.1f;
  float DampingRatio = 0.2f;
  float Frequency = 2;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> breakSound;
  std::shared_ptr<engine::AudioClip> collideSound;

  void OnCharacterJumpOn(const engine::Collision2D& coll);
  void OnCharacterCollide(const engine::Collision2D& coll);
  void OnBulletHit(const engine::Collision2D& coll);
  bool popping() const { return _isBumBum; }
  bool respawning() const { return _isRespawning; }

  static void Reflect(engine::TypeBuilder<BalloonBumBum>& t);

 private:
  void Bum();
  void InstantBum();
  engine::Routine DelayedPop();
  engine::Routine InstantPop();
  engine::Routine Comeback();
  void HideBalloon();
  void ShowPop();
  engine::GameObject* Visual() const;
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

  bool _isBumBum = false;
  bool _isRespawning = false;
};

}  // namespace game
