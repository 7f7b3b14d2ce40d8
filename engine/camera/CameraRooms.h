#pragma once
// A set of camera rooms: world rectangles the view must stay inside while the camera is in one.
// Entering a room moves the view from where it is to the room's limits over the room's
// transition; leaving moves it back to plain following. The camera is in at most one room: the
// last set entered wins, and ExitRoom of a set the camera is no longer in only forgets its room.
// A room smaller than the view centres the view on it along that axis.
// Scene data: {"type": "CameraRooms", "rooms": [{"id": "boss", "bounds": [x, y, w, h],
//              "transitionDuration": 0.5, "ease": "EaseInOut"}], "camera": "mainCamera"}

#include <string>
#include <vector>

#include "engine/camera/Camera2D.h"
#include "engine/camera/CameraEase.h"
#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

struct CameraRoom {
  std::string id;
  Rect bounds;  // world units, (x, y) the bottom left corner
  float transitionDuration = 0.5f;
  CameraEase ease = CameraEase::EaseInOut;

  static void Reflect(TypeBuilder<CameraRoom>& t);
};

class CameraRooms final : public Component {
 public:
  std::vector<CameraRoom> rooms;
  // The controller this set drives; the main camera's when not set.
  Ref<Camera2D> camera;

  // Entering the room the camera is already in does nothing unless `force` restarts it. An index
  // outside the list logs and does nothing.
  void EnterRoom(int index, bool useTransition = true, bool force = false);
  void EnterRoomById(const std::string& id, bool useTransition = true, bool force = false);
  void ExitRoom(bool useTransition = true);
  // -1 outside every room of this set.
  int currentRoomIndex() const { return _current; }

  // A camera position limited to the current room for a view of `halfView`.
  Vector2 Constrain(Vector2 position, Vector2 halfView) const;

  void OnDestroy() override;

  static void Reflect(TypeBuilder<CameraRooms>& t);

 private:
  Camera2D* Target();

  int _current = -1;
};

}  // namespace engine
