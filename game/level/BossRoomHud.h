#pragma once
// The boss room and the boss HUD: entering a room holds the player's direction, moves the camera into
// the room, blinks the warning banner five times and then shows the boss bar and lets play go on; the
// boss reports its portrait and health fraction, and its defeat hides the bar, lets the camera leave
// the room and makes a first clear worth three stars. Without a camera-room set the camera steps are
// skipped.

#include <functional>
#include <memory>

#include "engine/camera/CameraRooms.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"

namespace game {

class GamePlayController;

class BossRoomHud final : public engine::Component {
 public:
  static constexpr float WARNING_BLINK_TIME = 0.75f;
  static constexpr int WARNING_BLINKS = 5;
  static constexpr int FIRST_CLEAR_STARS = 3;

  void ActiveRoom(engine::CameraRooms* rooms, std::function<void()> complete);
  void ActiveWarning(std::function<void()> complete);
  void ExitRoom();
  void SetBossAva(const std::shared_ptr<engine::Sprite>& sprite);
  void SetBossHealth(float percent);

  static void Reflect(engine::TypeBuilder<BossRoomHud>& t) { t.Base<engine::Component>(); }

 private:
  GamePlayController* Level() const;
};

}  // namespace game
