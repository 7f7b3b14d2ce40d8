/*
 * Runs a boss room's entrance once per trigger: OnEnter filters the contact, sets its latch, then
 * hands the level the room, a callback for the end of the warning, and the checkpoint. With no
 * GamePlayController it still plays the sound and disables the collider.
 */
#include "game/level/RoomTrigger.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/CheckPoint.h"
#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"

namespace game {

void RoomTrigger::OnEnter(engine::Collider2D* tempCollider2D) {
  if (_entered || tempCollider2D == nullptr || !tempCollider2D->gameObject()->CompareTag(PLAYER_TAG)) return;
  // Set before any other work, so a repeated event cannot start the fight twice, even when no
  // collider2D is bound.
  _entered = true;
  if (audio) audio->Play();
  GamePlayController* level = GamePlayController::Instance();
  if (level != nullptr) {
    // Captured by value, so the callback does not touch this trigger when it runs later.
    engine::Ref<SimpleAudio> sound = audio;
    // The fight starts when the warning has run: its music takes over then.
    level->ActiveRoom(room.get(), [sound] {
      if (sound) sound->SetLoop(false);
      if (SoundIngame* music = SoundIngame::Instance()) music->PlayBossBGM();
    });
  }
  if (collider2D) collider2D->SetEnabled(false);
  if (level != nullptr && checkPoint) level->currentCheckPoint = checkPoint;
}

void RoomTrigger::Reflect(engine::TypeBuilder<RoomTrigger>& t) {
  t.Base<engine::Component>()
      .Field("room", &RoomTrigger::room)
      .Field("collider2D", &RoomTrigger::collider2D)
      .Field("checkPoint", &RoomTrigger::checkPoint)
      .Field("audio", &RoomTrigger::audio)
      .Method("OnEnter", &RoomTrigger::OnEnter)
      .Method("ShowWarning", &RoomTrigger::ShowWarning);
}

ENGINE_REGISTER_TYPE(RoomTrigger)

}  // namespace game
