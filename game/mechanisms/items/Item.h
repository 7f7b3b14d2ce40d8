#pragma once
// The base of every pick-up. A contact from a body on `triggerLayer` (bound in scene data to the
// item's contact relay) turns the collider off, so the item is collected at most once, and runs
// the pick-up: the icon hides behind an effect and a sound, and subclasses report to the level
// controller. The object itself stays in the scene.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class GamePlayController;

class Item : public engine::Component {
 public:
  static constexpr float BOB_HEIGHT = 0.2f;
  static constexpr float BOB_TIME = 1;

  // Moves as a physics body (flung by a spawner): no idle bob.
  bool bouncy = false;
  int32_t value = 1;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::GameObject> triggeredFx;
  engine::LayerMask triggerLayer;
  engine::Ref<engine::Collider2D> collider;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> collectSound;

  void Awake() override;
  void Start() override { FirstFrame(); }

  virtual void FirstFrame();
  virtual void Triggered(engine::Collider2D* other);
  virtual void Collide(const engine::Collision2D& coll);

  // Contact handlers for the item's relays.
  void TriggerEnter(engine::Collider2D* other);
  void CollisionEnter(const engine::Collision2D& coll);

  static void Reflect(engine::TypeBuilder<Item>& t);

 protected:
  void PickUpEffects();
  static GamePlayController* Level();
  engine::Transform* IconTransform() { return icon ? icon->transform() : transform(); }

 private:
  bool Accept(const engine::GameObject* other);
};

}  // namespace game
