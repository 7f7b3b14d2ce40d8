#pragma once
// The root of an enemy: links its parts (health, ground or flying mover, attack, animation, sound,
// brain), starts them on the first frame and runs the enemy's side of its death exactly once. Not
// the player's controller.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/player/MovementTypes.h"

namespace game {

class AIBrain;
class Animator;
class Attack;
class Fly;
class Health;
class Movement;
class SimpleAudio;

class Character : public engine::Component {
 public:
  engine::Ref<Attack> attack;
  engine::Ref<Health> health;
  engine::Ref<Movement> move;
  engine::Ref<Fly> fly;
  engine::Ref<Animator> animator;
  engine::Ref<SimpleAudio> simpleAudio;
  engine::Ref<AIBrain> brain;

  void Awake() override;
  void Start() override { StartUp(); }
  // The first-frame wiring of the parts and the brain's start.
  virtual void StartUp();

  // The ground mover's facing, else the flyer's, else from the root's horizontal scale.
  game::FacingDirection FacingDirection() const;
  bool IsDead() const;
  void SetTarget(engine::Transform* target);
  void SetCanDamage(bool value);
  // The enemy's side of its death; does its work only the first time it runs.
  void OnDie();
  bool CheckIsVisible() const;
  bool diedOnce() const { return _died; }

  static void Reflect(engine::TypeBuilder<Character>& t);

 private:
  bool _died = false;
};

}  // namespace game
