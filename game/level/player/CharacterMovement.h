#pragma once
// The player's platformer motor. Each frame it places the drop shadow, tests the ground, keeps the
// coyote timer, clamps the fall speed, drives a box ahead, counts down the steering lock after a
// special force, stops at walls, accelerates or brakes horizontally and picks the idle animation.
// Jumps and forced motion come in through its operations. It acts only through the body's velocity,
// impulses and gravity scale, from the frame update and the operations (no fixed-step logic).
//
// The facade updates before this component in every frame, so a held direction or jump reaches the
// motor in the frame it is read.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/GroundProbe.h"
#include "game/level/player/MovementTypes.h"

namespace game {

class CharacterController;
class SimpleAudio;

class CharacterMovement final : public engine::Component {
 public:
  static constexpr float TERMINAL_FALL_SPEED = 15;
  static constexpr float FEET_HEIGHT = 0.2f;           // above the bottom of the collider's box
  static constexpr float GROUND_RADIUS_INSET = 0.05f;  // from half the box width
  static constexpr float BOX_PROBE_LENGTH = 1.0f;
  static constexpr float BOX_PUSH_DIVISOR = 3;
  static constexpr float WALL_CAST_DISTANCE = 0.05f;
  static constexpr float RUN_EFFECT_PERIOD = 0.2f;
  static constexpr const char* RUN_EFFECT_METHOD = "RunEffect";

  // Authored links and settings.
  engine::Ref<engine::Rigidbody2D> rigidBody;
  engine::LayerMask groundLayer;
  engine::LayerMask landLayer;
  engine::Ref<engine::Transform> groundCheck;
  engine::Ref<engine::Transform> display;
  engine::Ref<engine::Transform> shadow;
  MoveState moveState = MoveState::Running;
  FacingDirection facingDirection = FacingDirection::Right;
  float effectByForceTime = 0.5f;
  float maxTimeIdleRelax = 5;
  float distanceCheckShadow = 3;
  float acceleration = 0;
  float deceleration = 0;
  float deccelTime = 0;
  float maxSpeed = 0;
  MoveDirection moveDirection = MoveDirection::None;
  float jumpCoyoteTime = 0.3f;
  float jumpBufferTime = 0.1f;
  float jumpHeight = 5;
  int maxJumpCount = 2;
  float normalGravityScale = 1;
  float jumpGravityScale = 3;
  std::shared_ptr<engine::AudioClip> runSound;
  std::shared_ptr<engine::AudioClip> landSound;
  std::shared_ptr<engine::AudioClip> jumpSound;
  engine::Ref<SimpleAudio> audio;
  std::shared_ptr<engine::Prefab> landingEffect;
  std::shared_ptr<engine::Prefab> moveEffect;

  void Awake() override;
  void Update() override;

  void Init(CharacterController* controller);
  void MoveLeft(bool release);
  void MoveRight(bool release);
  void Flip(bool left);
  void Jump();
  void SetForce(engine::Vector2 force, bool special);
  void SetForceInstant(engine::Vector2 force, bool special);
  void SetCanControl(bool active);
  void SetKinematicBody(bool active);
  void ActiveCollider(bool active);
  void ActiveShadow(bool active);
  void ActiveBoostSpeed(bool active);
  // Back to a player standing at rest: no jump in progress, normal gravity, no steering lock, no
  // velocity. The respawn calls it, so a death in mid-jump leaves nothing behind.
  void ResetMotor();
  void ResetRelaxTimeCount() { _countRelaxTime = maxTimeIdleRelax; }
  bool Grounded() const { return _grounded; }
  float EffectByForceTime() const { return effectByForceTime; }
  void RunEffect();

  // Read by the facade, the level and tests.
  void SetController(CharacterController* controller) { _controller = controller; }
  void SetSpeeds(float boostSpeed, float normalSpeed) {
    _boostSpeed = boostSpeed;
    _normalSpeed = normalSpeed;
  }
  float normalSpeed() const { return _normalSpeed; }
  float boostSpeed() const { return _boostSpeed; }
  bool canControl() const { return _canControl; }
  bool jumping() const { return _jumping; }
  int jumpCount() const { return _jumpCount; }
  bool effectByForce() const { return _effectByForce; }
  bool isCollidingBox() const { return _isCollidingBox; }
  float lastGroundedTime() const { return _lastGroundedTime; }
  float lastJumpTime() const { return _lastJumpTime; }
  float countDeccelTime() const { return _countDeccelTime; }
  float countRelaxTime() const { return _countRelaxTime; }
  engine::Collider2D* collider() const { return _collider; }

  static void Reflect(engine::TypeBuilder<CharacterMovement>& t);

 private:
  void Steer(MoveDirection direction, bool release);
  void UpdateShadow(const engine::Bounds& box);
  bool TestGround(const engine::Bounds& box) const;
  bool TestWall(const engine::Bounds& box, const engine::Bounds& space) const;
  void ProbeBox(const engine::Bounds& box, const engine::Bounds& space);
  // The box ahead's ray, either way.
  static engine::Bounds BoxProbeReach(const engine::Bounds& box, float direction);
  // The box the wall and box probes of this frame share (see ClearSpace).
  engine::Bounds ProbeSpace(const engine::Bounds& box) const;
  void RegisterLanding();
  void OnAirborne();
  void ApplyJumpImpulse();
  void StartJumpAnimation();
  void SpawnLandingEffect();
  void StopRunSound();
  void PlayLevelSound(const std::shared_ptr<engine::AudioClip>& clip);
  void StartFalling();
  float FeetOffset(const engine::Bounds& box) const { return -box.size.y / 2 + FEET_HEIGHT; }
  engine::Bounds ColliderBox() const;

  engine::Ref<engine::Collider2D> _collider;
  mutable GroundProbe _probe;
  ProbeMemo<engine::Ref<engine::Collider2D>, 3> _boxAhead;
  float _lastGroundedTime = 0;
  float _lastJumpTime = 0;
  float _countDeccelTime = 0;
  float _countRelaxTime = 0;
  float _effectByForceCountTime = 0;
  float _boostSpeed = 0;
  float _normalSpeed = 0;
  int _jumpCount = 0;
  bool _jumping = false;
  bool _grounded = false;
  bool _effectByForce = false;
  bool _moveEffectSpawn = false;
  bool _isCollidingBox = false;
  bool _canControl = true;
  engine::Ref<CharacterController> _controller;
};

}  // namespace game
