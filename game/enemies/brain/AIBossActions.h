#pragma once
// The boss actions. Their delayed calls run on real time and outlive the state that started them,
// but not the boss: a dead boss runs no further call. The arc-volley routine is kept per boss on its
// brain, so leaving and re-entering the state never runs two at once.

#include "engine/async/Routine.h"
#include "game/enemies/brain/AIAction.h"

namespace game {

class AIActionBossDoubleShoot final : public AIAction {
 public:
  static constexpr float SHOOT_DELAY = 0.7f;
  float delayBetweenShots = 0.5f;
  void OneTimeAction(AIBrain* brain) override;
  static void Reflect(engine::TypeBuilder<AIActionBossDoubleShoot>& t);
};

class AIActionBossShootFireBall final : public AIAction {
 public:
  static constexpr float SHOOT_DELAY = 0.7f;
  void OneTimeAction(AIBrain* brain) override;
};

class AIActionBossShoot final : public AIAction {
 public:
  static constexpr float FIRST_VOLLEY_DELAY = 1.0f;
  int32_t shootTotal = 6;
  void OneTimeAction(AIBrain* brain) override;
  void OnExitState(AIBrain* brain) override;
  static void Reflect(engine::TypeBuilder<AIActionBossShoot>& t);
};

class AIActionBossDown final : public AIAction {
 public:
  static constexpr float DIVE_DELAY = 2.0f;
  static constexpr float SPEED_FACTOR = 1.5f;
  void OneTimeAction(AIBrain* brain) override;
  void OnExitState(AIBrain* brain) override;
};

class AIActionBossRoll final : public AIAction {
 public:
  static constexpr float ROLL_DELAY = 0.8f;
  void OneTimeAction(AIBrain* brain) override;
};

// The stun is what makes a boss vulnerable: stomps (layer "Character") count while it runs, and
// player bullets (layer "Bullet") hit.
class AIActionBossStun : public AIAction {
 public:
  static constexpr const char* CHARACTER_LAYER = "Character";
  static constexpr const char* BULLET_LAYER = "Bullet";
  void OneTimeAction(AIBrain* brain) override;
  void OnEnterState(AIBrain* brain) override;
  void OnExitState(AIBrain* brain) override;

 protected:
  int _characterLayer = -1;
  int _bulletLayer = -1;
};

class AIActionBossStun2 final : public AIActionBossStun {
 public:
  void OneTimeAction(AIBrain* brain) override;
};

}  // namespace game
