#pragma once
// The entrance of a boss room, bound in scene data to a contact relay's trigger-enter event. The
// player's first entry plays the room's sound (its loop switched off and the boss music started once
// the warning has run),
// turns the room into the level's boss room and makes the room's checkpoint the current one, so deaths
// in the arena respawn inside it. Anything but the player is ignored.

#include "engine/camera/CameraRooms.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/serialize/Reflect.h"

namespace game {

class CheckPoint;
class SimpleAudio;

class RoomTrigger final : public engine::Component {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  engine::Ref<engine::CameraRooms> room;
  engine::Ref<engine::Collider2D> collider2D;
  engine::Ref<CheckPoint> checkPoint;
  engine::Ref<SimpleAudio> audio;

  void OnEnter(engine::Collider2D* tempCollider2D);
  void ShowWarning() {}

  static void Reflect(engine::TypeBuilder<RoomTrigger>& t);

 private:
  bool _entered = false;
};

}  // namespace game
