/*
 * Runs the boss fight's staging on the GamePlayController that shares its object, and keeps no
 * state of its own. ActiveRoom records the camera rooms in the level and starts ActiveWarning,
 * whose end sets the level to Playing and shows the boss bar. SetBossHealth then drives the bar
 * and, at zero, closes the fight through ExitRoom.
 */
#include "game/level/BossRoomHud.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"
#include "game/level/player/CharacterController.h"

namespace game {

GamePlayController* BossRoomHud::Level() const { return GetComponent<GamePlayController>(); }

void BossRoomHud::ActiveRoom(engine::CameraRooms* rooms, std::function<void()> complete) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  if (level->player) level->player->CancelAllMove();
  // Stored even when null: ExitRoom looks here and then has nothing to leave.
  level->bossRoom = rooms;
  if (rooms != nullptr) {
    rooms->EnterRoom(0, true, true);
  } else {
    engine::Debug::LogWarning("BossRoomHud: a boss room without a camera-room set; the camera stays free");
  }
  ActiveWarning(std::move(complete));
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlayBossWarning();
}

void BossRoomHud::ActiveWarning(std::function<void()> complete) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  if (level->starContainer && level->starContainer->gameObject()->activeSelf()) {
    level->starContainer->gameObject()->SetActive(false);
  }
  engine::Ref<GamePlayController> self = level;
  auto finish = [self, complete = std::move(complete)] {
    if (!self) return;
    self->State = GameState::Playing;
    if (self->bossWarning) self->bossWarning->gameObject()->SetActive(false);
    // Runs after play is set going and the banner hidden, but before the bar appears, so the
    // callback can still prepare the bar unseen.
    if (complete) complete();
    if (self->bossGroup) self->bossGroup->SetActive(true);
  };
  // Without a banner the finish runs at once, so the boss bar and the callback do not depend on
  // it.
  if (!level->bossWarning) {
    finish();
    return;
  }
  engine::Ref<engine::CanvasGroup> group = level->bossWarning;
  group->gameObject()->SetActive(true);
  // Each loop fades from 1 to 0 and restarts, so five loops of 0.75 seconds delay the finish by
  // 3.75 seconds.
  group->SetAlpha(1);
  engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                     [group](float a) {
                       if (group) group->SetAlpha(a);
                     },
                     0.0f, WARNING_BLINK_TIME)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(WARNING_BLINKS, engine::LoopType::Restart)
      ->SetOwner(level)
      ->OnComplete(finish);
}

void BossRoomHud::ExitRoom() {
  GamePlayController* level = Level();
  if (level != nullptr && level->bossRoom) level->bossRoom->ExitRoom();
}

void BossRoomHud::SetBossAva(const std::shared_ptr<engine::Sprite>& sprite) {
  GamePlayController* level = Level();
  if (level == nullptr || !level->bossAva || !sprite) return;
  level->bossAva->SetSprite(sprite);
  level->bossAva->SetNativeSize();
}

// Takes a fraction despite the parameter's name: at 0.25 the bar is a quarter full and the fight
// goes on; at 0 or below the defeat steps follow.
void BossRoomHud::SetBossHealth(float percent) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  if (level->bossHp) level->bossHp->SetFillAmount(percent);
  if (percent > 0) return;
  if (level->bossGroup) level->bossGroup->SetActive(false);
  ExitRoom();
  GameDataManager* data = GameDataManager::Instance();
  // Only a level with no recorded star gets the three; on a repeat the collected count stands.
  if (data != nullptr && data->GetLevelStar(level->chapter, level->level) == 0) {
    level->collectedStar = FIRST_CLEAR_STARS;
  }
}

ENGINE_REGISTER_TYPE(BossRoomHud)

}  // namespace game
