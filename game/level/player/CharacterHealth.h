#pragma once
// The player's hit points and what a hit does: ignore it, or take the points down, tell the HUD,
// vibrate, knock the player back from the source and either flash (a short invulnerability) or run
// the death sequence, which ends by handing over to the level's respawn. Also the revive, heals and
// the shield state. Every hit arrives through CharacterController::OnDamaged.

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/level/DamageType.h"

namespace game {

class CharacterController;

class CharacterHealth final : public engine::Component {
 public:
  static constexpr float DEATH_HOP_HEIGHT = 2;
  static constexpr float DEATH_HOP_TIME = 0.2f;
  static constexpr float DEATH_FALL_DEPTH = 20;
  static constexpr float DEATH_FALL_TIME = 1.0f;
  static constexpr float HEAL_EFFECT_TIME = 2;
  static constexpr const char* FILL_PHASE = "_FillPhase";

  using Callback = std::function<void()>;

  int maxHp = 3;
  int currentHp = 0;
  std::shared_ptr<engine::AudioClip> enterLevelSound;
  std::shared_ptr<engine::AudioClip> dieSound;
  std::shared_ptr<engine::AudioClip> hitSound;
  engine::Vector2 damageForce;
  engine::Ref<engine::GameObject> damageEffect;
  engine::Ref<engine::GameObject> healEffect;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::GameObject> dieEffect;
  engine::Ref<engine::GameObject> reviveEffect;
  engine::Ref<engine::GameObject> shieldFx;
  // From the start of the death sequence to the end of the revive flash.
  bool isDead = false;
  // Hits of the protected kinds are ignored while set. Several writers (flashes, shield, respawn,
  // cannon ride); the last write wins.
  bool _inviolable = false;

  void Awake() override;

  void Init(CharacterController* controller);
  void Damage(DamageType damageType, int damage, engine::Transform* damageObj, bool lostLife);
  void Die(DamageType damageType, bool lostLife);
  void Revive();
  engine::Task<> Heal(int amount);
  void ActiveShield(bool active);
  bool IsShielded() const;
  void SetInviolable(bool active) { _inviolable = active; }
  void SetDamaged();
  // The white flash with its invulnerability; `callback` runs at its end.
  void InviolableFx(const Callback& callback);

  static bool IgnoresInviolable(DamageType type) {
    return type == DamageType::Hole || type == DamageType::Water;
  }

  static void Reflect(engine::TypeBuilder<CharacterHealth>& t);

 private:
  void PlayLevelSound(const std::shared_ptr<engine::AudioClip>& clip);
  void SetFillPhase(float value);
  void StartDeathHop(bool lostLife);
  float FlashTime() const;

  engine::Ref<CharacterController> _controller;
  engine::TweenHandle _flash;
};

}  // namespace game
