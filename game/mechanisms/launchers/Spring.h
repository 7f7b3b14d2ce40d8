#pragma once
// A spring pad that bounces the player: the coil (or the pad) punches, the player gets `force` as
// an instant jump impulse and the spring sounds.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class Spring final : public engine::Component {
 public:
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr float PUNCH = 0.3f;
  static constexpr float PUNCH_TIME = 1;
  static constexpr int PUNCH_VIBRATO = 10;
  static constexpr float PUNCH_ELASTICITY = 1;

  engine::Vector2 force{0, 15};
  engine::Ref<engine::Transform> obj;
  engine::Ref<engine::Transform> spring;
  bool forceJump = true;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> springSound;

  void OnObjectCollision(const engine::Collision2D& coll);

  static void Reflect(engine::TypeBuilder<Spring>& t);
};

}  // namespace game
