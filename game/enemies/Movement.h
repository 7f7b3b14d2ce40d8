#pragma once
// The ground mover of a walking enemy. The brain's actions only set intentions (move left or right,
// a push, a stop); each frame the mover tests the ground under it, a wall ahead and its fall, turns
// the intention into a horizontal velocity, drops a shadow, spawns run dust and picks the run, idle
// and fall animations. Others read `moveState` (the arena ground of a boss rises under `Running`).

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/GroundMoverState.h"
#include "game/level/GroundProbe.h"
#include "game/level/player/MovementTypes.h"

namespace game {

class Character;

class Movement : public engine::Component, public GroundMoverState {
 public:
  static constexpr float TERMINAL_FALL_SPEED = 15;
  static constexpr float GROUND_RADIUS_INSET = 0.1f;
  static constexpr float WALL_CAST_DISTANCE = 0.1f;
  static constexpr float RUN_EFFECT_PERIOD = 0.2f;
  static constexpr float RUN_EFFECT_RAISE = 1.2f;
  static constexpr float DOWN_PROBE_LENGTH = 1;
  static constexpr float DEATH_HOP_HEIGHT = 2;
  static constexpr float DEATH_HOP_TIME = 0.2f;
  static constexpr float DEATH_FALL_DEPTH = 20;
  static constexpr float DEATH_FALL_TIME = 1;
  static constexpr const char* RUN_EFFECT_METHOD = "RunEffect";
  // Probe answers kept per probe: about the steps of a patrol's beat one way.
  static constexpr size_t PATROL_ANSWERS = 256;

  engine::Ref<engine::Rigidbody2D> rigidBody;
  engine::LayerMask groundLayer;
  engine::LayerMask landLayer;
  engine::LayerMask playerLayer;
  engine::Ref<engine::Transform> groundCheck;
  engine::Ref<engine::Transform> holeCheck;
  engine::Ref<engine::Transform> display;
  engine::Ref<engine::Transform> shadow;
  engine::Ref<engine::Transform> left;
  engine::Ref<engine::Transform> right;
  engine::Ref<engine::GameObject> stunEffect;
  std::shared_ptr<engine::Prefab> moveEffect;
  float distanceCheckShadow = 3;
  float distanceToDetect = 5;
  float effectByForceTime = 0.5f;
  float maxSpeed = 2;
  float jumpCoyoteTime = 0.1f;
  float jumpHeight = 5;
  float patrolJumpHeight = 2;
  float jumpLength = 1;
  float jumpForce = 1;
  float normalGravityScale = 1;
  float jumpGravityScale = 3;
  std::shared_ptr<engine::AudioClip> moveSound;
  std::shared_ptr<engine::AudioClip> idleSound;
  std::shared_ptr<engine::AudioClip> undergroundSound;
  std::shared_ptr<engine::AudioClip> appearSound;
  std::shared_ptr<engine::AudioClip> digSound;

  MoveState moveState = MoveState::Idle;
  FacingDirection facingDirection = FacingDirection::Right;
  MoveDirection moveDirection = MoveDirection::None;
  bool Growling = false;
  bool Jumping = false;
  engine::Vector2 leftBound;
  engine::Vector2 rightBound;
  engine::Ref<Character> Controller;

  void Awake() override;
  void Update() override;
  MoveState CurrentMoveState() const override { return moveState; }

  virtual void BossRollEffect(bool /*toggle*/) {}
  virtual void LayDown(float /*time*/) {}

  void Init(Character* controller);
  engine::Transform* PlayerPos() const { return _playerPos.get(); }
  void SetPlayerTarget(engine::Transform* target) { _playerPos = target; }
  bool Grounded() const { return _grounded; }
  bool effectByForce() const { return _effectByForce; }
  engine::Collider2D* collider() const { return _collider.get(); }

  void MoveLeft();
  void MoveRight();
  void SetForce(engine::Vector2 force, bool special);
  void SetForceInstant(engine::Vector2 force, bool special);
  void SetKinematicBody(bool active);
  bool DetectTwoSide(float distance, engine::LayerMask layerToCheck);
  bool DetectUnder(engine::Vector2 origin, float distance, engine::LayerMask layerToCheck) const;
  bool CheckGround() const;
  bool CheckCollideWall() const;
  void Jump();
  void OnDie();
  void RunEffect();
  // Sets the display's horizontal scale to exactly +1 or -1 (facing right or left).
  void SetDisplaySign(float sign);

  static void Reflect(engine::TypeBuilder<Movement>& t);

 protected:
  void PlayIdle();
  void StartFalling();

 private:
  void Steer(MoveDirection direction);
  // The probes of one Update share one reading of the collider's box: nothing between them moves
  // the body.
  void UpdateShadow(const engine::Bounds& box);
  bool TestGround(const engine::Bounds& box) const;
  bool TestWall(const engine::Bounds& box) const;
  engine::Bounds ColliderBox() const;

  engine::Ref<engine::Transform> _playerPos;
  engine::Ref<engine::Collider2D> _collider;
  // The brain's wall and ground questions repeat the mover's own of the same frame; a patrol meets
  // the same places again and again.
  mutable GroundProbe _probe{PATROL_ANSWERS};
  mutable ProbeMemo<bool, 3> _under{PATROL_ANSWERS};
  bool _grounded = false;
  bool _effectByForce = false;
  float _effectByForceCountTime = 0;
  float _lastGroundedTime = 0;
  bool _moveEffectSpawn = false;
  bool _isCollidingBox = false;
};

}  // namespace game
