#pragma once
// A pinata riding a sine mover: a body on `layerToTrigger` touching it bursts it into confetti and
// coins. It bursts once; later contacts find it already burst.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class MovingSine;
class SpawnBouncyItem;

class Pinata final : public engine::Component, public engine::ContactListener {
 public:
  engine::LayerMask layerToTrigger;
  engine::Ref<engine::GameObject> confettiFx;
  engine::Ref<engine::GameObject> display;
  engine::Ref<SpawnBouncyItem> spawn;
  int32_t coinAmount = 5;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> explosionSound;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  bool burst() const { return _burst; }

  static void Reflect(engine::TypeBuilder<Pinata>& t);

 private:
  engine::Ref<MovingSine> _moving;
  bool _burst = false;
};

}  // namespace game
