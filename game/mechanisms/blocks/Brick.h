#pragma once
// A block the player breaks by jumping into it from below or by shooting it: it shakes for
// `breakDelay` seconds, bursts, spills items from its spawner and may come back (after every break,
// or when the player respawns). An enemy standing on it sets a break callback to be hurt by the
// break.

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"
#include "game/mechanisms/Respawnable.h"

namespace game {

class SpawnBouncyItem;

class Brick : public engine::Component, public Respawnable {
 public:
  static constexpr float SHAKE_STRENGTH = 15;
  static constexpr int SHAKE_VIBRATO = 30;
  static constexpr float SHAKE_RANDOMNESS = 20;
  static constexpr float SHAKE_DUST_RATE = 20;
  static constexpr float RESPAWN_DUST_RATE = 8;
  static constexpr float SCALE_UP_TIME = 1;
  // Contacts leave a small overlap between the shapes; a head this close under the brick's bottom
  // still counts as a hit from below.
  static constexpr float HIT_FROM_BELOW_TOLERANCE = 0.05f;

  int32_t numberOfItem = 0;
  engine::Ref<engine::GameObject> icon;
  bool resetOnPlayerRevive = false;
  bool autoRespawn = false;
  engine::Ref<engine::ParticleSystem> breakEffect;
  engine::Ref<engine::ParticleSystem> breakDelayEffect;
  engine::Ref<engine::ParticleSystem> respawnEffect;
  float breakDelay = 0;
  float spawnDelay = 0;
  engine::LayerMask layerToCollide;
  engine::LayerMask bulletLayer;
  engine::Ref<SpawnBouncyItem> spawnItem;
  engine::Ref<engine::BoxCollider2D> collider2D;
  bool isShaking = false;
  bool isRespawning = false;
  engine::Vector3 cacheScale{1, 1, 1};
  std::function<void()> onBreakCallback;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> shakingSound;
  std::shared_ptr<engine::AudioClip> breakSound;

  void Awake() override;
  void Start() override;

  void OnPlayerRevive() override;
  virtual void OnCharacterCollide(const engine::Collision2D& coll);
  virtual void OnBulletHit(const engine::Collision2D& coll);
  virtual void Init();
  virtual void StartBreaking();
  virtual void Break();
  virtual void Respawn();
  void SetOnBreakCallback(std::function<void()> callback) { onBreakCallback = std::move(callback); }
  bool broken() const { return icon && !icon->activeSelf(); }

  static void Reflect(engine::TypeBuilder<Brick>& t);

 protected:
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  // What the shake before a break turns; none breaks after the delay without turning anything.
  virtual engine::Transform* ShakenTransform();
};

}  // namespace game
