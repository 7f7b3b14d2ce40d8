#pragma once
// A bridge of floating logs: a splash when a log touches water (one per playing of the clip) and
// the player's step sound on the tagged run channel for each log the player stands on.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"
#include "game/mechanisms/platforms/WoodenBridgeLog.h"

namespace game {

class WoodenBridge final : public engine::Component {
 public:
  static constexpr const char* RUN_SOUND_TAG = "runSound";

  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> splashSound;
  std::shared_ptr<engine::AudioClip> playerOn;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  static void Reflect(engine::TypeBuilder<WoodenBridge>& t);

 private:
  std::vector<engine::Ref<WoodenBridgeLog>> _logs;
};

}  // namespace game
