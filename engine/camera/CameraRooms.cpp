/*
 * Keeps a camera's view inside one chosen rectangle. Entering a room records its index first and
 * then hands this set to the camera through BeginRoomTransition, so Constrain already answers with
 * the new limits. Leaving hands the camera nullptr, but only while the camera still names this set
 * as active, so one set does not undo another's room.
 */
#include "engine/camera/CameraRooms.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

void CameraRoom::Reflect(TypeBuilder<CameraRoom>& t) {
  t.Field("id", &CameraRoom::id)
      .Field("bounds", &CameraRoom::bounds)
      .Field("transitionDuration", &CameraRoom::transitionDuration)
      .Field("ease", &CameraRoom::ease);
}

void CameraRooms::Reflect(TypeBuilder<CameraRooms>& t) {
  t.Base<Component>()
      .Field("rooms", &CameraRooms::rooms)
      .Field("camera", &CameraRooms::camera)
      .Method("ExitRoom", &CameraRooms::ExitRoom);
}
ENGINE_REGISTER_TYPE(CameraRooms)

Camera2D* CameraRooms::Target() {
  if (!camera) camera = Camera2D::Main();
  return camera.get();
}

void CameraRooms::EnterRoom(int index, bool useTransition, bool force) {
  if (index < 0 || index >= static_cast<int>(rooms.size())) {
    Debug::LogWarning("CameraRooms {}: no room {} (the set has {})", name(), index, rooms.size());
    return;
  }
  Camera2D* cam = Target();
  if (cam == nullptr) {
    Debug::LogWarning("CameraRooms {}: no camera to move", name());
    return;
  }
  // Both tests are needed: once another set has taken the camera, _current still holds the old
  // index here, and entering that room again must win the camera back.
  if (!force && _current == index && cam->activeRooms() == this) return;
  _current = index;
  const CameraRoom& room = rooms[static_cast<size_t>(index)];
  cam->BeginRoomTransition(this, useTransition ? room.transitionDuration : 0, room.ease);
}

void CameraRooms::EnterRoomById(const std::string& id, bool useTransition, bool force) {
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i].id == id) {
      EnterRoom(static_cast<int>(i), useTransition, force);
      return;
    }
  }
  Debug::LogWarning("CameraRooms {}: no room \"{}\"", name(), id);
}

void CameraRooms::ExitRoom(bool useTransition) {
  const int leaving = _current;
  _current = -1;
  // Read directly, not through Target(), so leaving never looks up a main camera.
  Camera2D* cam = camera.get();
  if (leaving < 0 || cam == nullptr || cam->activeRooms() != this) return;
  const CameraRoom& room = rooms[static_cast<size_t>(leaving)];
  cam->BeginRoomTransition(nullptr, useTransition ? room.transitionDuration : 0, room.ease);
}

Vector2 CameraRooms::Constrain(Vector2 position, Vector2 halfView) const {
  if (_current < 0 || _current >= static_cast<int>(rooms.size())) return position;
  const Rect& r = rooms[static_cast<size_t>(_current)].bounds;
  auto axis = [](float p, float lo, float size, float half) {
    // Below twice the half view, clamp would get a low bound above its high one, which is
    // undefined. With lo 0 and size 10, half 3 keeps p in 3..7, while half 6 gives 5.
    if (size <= 2 * half) return lo + size / 2;
    return std::clamp(p, lo + half, lo + size - half);
  };
  return {axis(position.x, r.x, r.width, halfView.x), axis(position.y, r.y, r.height, halfView.y)};
}

void CameraRooms::OnDestroy() {
  // A destroyed set must not keep limiting the camera.
  if (Camera2D* cam = camera.get(); cam != nullptr && cam->activeRooms() == this) {
    cam->BeginRoomTransition(nullptr, 0, CameraEase::Linear);
  }
}

}  // namespace engine
