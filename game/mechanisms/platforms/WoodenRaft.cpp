/*
 * Requests the step sound every frame while the inherited TouchPlayer flag holds; without a clip
 * it stays silent.
 */
#include "game/mechanisms/platforms/WoodenRaft.h"

#include "game/level/SoundIngame.h"

namespace game {

void WoodenRaft::Update() {
  if (!TouchPlayer || !playerStepOn) return;
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlaySfx(playerStepOn, false, RUN_SOUND_TAG, true);
}

ENGINE_REGISTER_TYPE(WoodenRaft)

}  // namespace game
