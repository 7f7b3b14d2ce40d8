/*
 * Gathers the child logs once in Awake, so a log added later stays silent. Update and LateUpdate
 * then poll the flags that the logs set in their own contact callbacks.
 */
#include "game/mechanisms/platforms/WoodenBridge.h"

#include "engine/core/GameObject.h"
#include "game/level/SoundIngame.h"

namespace game {

void WoodenBridge::Awake() {
  for (WoodenBridgeLog* log : gameObject()->GetComponentsInChildren<WoodenBridgeLog>())
    _logs.emplace_back(log);
}

void WoodenBridge::Update() {
  for (const auto& log : _logs) {
    if (!log || !log->TouchWater) continue;
    // All logs share this one source, so a clip still playing rules out a splash for the remaining
    // logs too, and the loop can end.
    if (!simpleAudio || simpleAudio->IsPlaying()) break;
    if (splashSound) simpleAudio->Play(splashSound, false);
  }
}

void WoodenBridge::LateUpdate() {
  if (!playerOn) return;
  SoundIngame* sound = SoundIngame::Instance();
  if (sound == nullptr) return;
  for (const auto& log : _logs) {
    if (log && log->TouchPlayer) sound->PlaySfx(playerOn, false, RUN_SOUND_TAG, true);
  }
}

void WoodenBridge::Reflect(engine::TypeBuilder<WoodenBridge>& t) {
  t.Base<engine::Component>()
      .Field("simpleAudio", &WoodenBridge::simpleAudio)
      .Field("splashSound", &WoodenBridge::splashSound)
      .Field("playerOn", &WoodenBridge::playerOn);
}

ENGINE_REGISTER_TYPE(WoodenBridge)

}  // namespace game
