#pragma once
// When an enemy is hurt (stomped from above by the player, hit by a player bullet, dropped by the
// brick it stands on breaking), the hurt flash,
// the death with its fade, and the kill on a respawn for enemies marked so. Contacts arrive through
// TriggerEnter / TriggerExit, bound in scene data to a trigger relay around the enemy. A dead enemy
// takes no further damage and dies once.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/player/MovementTypes.h"
#include "game/mechanisms/Respawnable.h"

namespace game {

class Brick;
class Character;
class FeedBack;

class Health : public engine::Component, public Respawnable {
 public:
  static constexpr float FLASH_TIME = 0.2f;
  static constexpr float FADE_DELAY = 0.2f;
  static constexpr float FADE_TIME = 1.0f;
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr const char* FILL_PHASE = "_FillPhase";

  engine::LayerMask layerCauseDamage;
  engine::LayerMask bulletLayer;
  int32_t maxHp = 1;
  bool unkillable = false;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::GameObject> dieFx;
  engine::Ref<engine::Collider2D> collider;
  bool killOnPlayerRevive = false;
  std::vector<engine::Ref<FeedBack>> deadFeedback;
  std::vector<engine::Ref<FeedBack>> hitFeedback;
  engine::Event<> onDead;
  engine::Ref<Character> main;
  bool isDead = false;
  std::shared_ptr<engine::AudioClip> dieSound;
  std::shared_ptr<engine::AudioClip> hurtSound;

  void Init(Character* owner);
  int CurrentHP() const { return _currentHp; }
  bool IsDead() const { return isDead; }

  void TriggerEnter(engine::Collider2D* other);
  void TriggerExit(engine::Collider2D* other);

  void OnPlayerRevive() override;
  virtual void OnDamaged();
  virtual void Die();

  // Flashes still running; the enemy stands still until the last one ends.
  int runningFlashes() const { return _flashes; }
  // The brick the enemy stands on, whose break hurts it; none off bricks.
  Brick* currentBrickStandOn() const { return _currentBrickStandOn.get(); }

  static void Reflect(engine::TypeBuilder<Health>& t);

 protected:
  void PlayOwnSound(const std::shared_ptr<engine::AudioClip>& clip);
  void StartDeathFade(bool raiseOnDead);
  void PlayDeadFeedback();

 private:
  engine::Task<> HurtFlash();
  void SetFillPhase(float value);
  float FlashLength() const;

  static Brick* BrickOf(const engine::GameObject* object);

  engine::Ref<Brick> _currentBrickStandOn;
  int32_t _currentHp = 0;
  int _flashes = 0;
  MoveDirection _rememberedDirection = MoveDirection::None;
};

}  // namespace game
