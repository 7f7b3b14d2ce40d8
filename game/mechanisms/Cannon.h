#pragma once
// A cannon that swallows the player and fires it along a straight or ballistic path. A body on
// `layerCollider` entering its trigger is loaded: parented to the mouth, put into ride mode and
// moved onto the mouth; the player's jump button then fires, and the ride launches at the shoot
// animation's "fire" event.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/player/CannonLauncher.h"

namespace game {

class CharacterController;

class Cannon final : public CannonLauncher {
 public:
  static constexpr float LOAD_TIME = 0.15f;
  static constexpr float FACE_LEFT_ANGLE = 90;
  static constexpr const char* FIRE_EVENT = "fire";

  engine::Ref<engine::Transform> icon;
  engine::Ref<engine::Transform> characterContainer;
  bool curvePath = false;
  float startAngle = 0;
  float shootForce = 10;
  engine::LayerMask layerCollider;
  engine::Ref<engine::SkeletonAnimation> animation;
  std::string idle = "idle";
  std::string prepare = "prepare";
  std::string shoot = "shoot";
  int32_t numberOfStep = 500;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> shootSound;
  engine::Ref<CharacterController> player;
  engine::Ref<engine::Rigidbody2D> rb;

  void Awake() override;

  void OnTrigger(engine::Collider2D* coll);
  void OnExit(engine::Collider2D* /*coll*/) {}
  void Shoot(const std::function<void()>& shootEvent) override;
  void UpdateDirection();
  // The barrel's firing direction: its right-pointing axis.
  engine::Vector2 Direction() const;

  static void Reflect(engine::TypeBuilder<Cannon>& t);

 private:
  void SendToPlayer();
};

}  // namespace game
