#pragma once
// A raft: a log that plays the player's step sound on the level's tagged run channel while the
// player stands on it.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/mechanisms/platforms/WoodenBridgeLog.h"

namespace game {

class WoodenRaft final : public WoodenBridgeLog {
 public:
  static constexpr const char* RUN_SOUND_TAG = "runSound";

  std::shared_ptr<engine::AudioClip> playerStepOn;

  void Update() override;

  static void Reflect(engine::TypeBuilder<WoodenRaft>& t) {
    t.Base<WoodenBridgeLog>().Field("playerStepOn", &WoodenRaft::playerStepOn);
  }
};

}  // namespace game
