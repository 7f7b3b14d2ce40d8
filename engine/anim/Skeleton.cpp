/*
 * Builds a posed copy of shared skeleton data, one slot per data slot in the same order, and looks
 * up skins and slots by name. The skin and slot data pointers reach into vectors of the data this
 * object co-owns, so those vectors must not grow or shrink while it is in use.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Debug.h"

namespace engine {

void Slot::SetToSetupPose() { color = data != nullptr ? data->color : Color::white(); }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  if (!_data) return;
  _skin = &_data->defaultSkin();
  _slots.reserve(_data->slots.size());
  for (const auto& s : _data->slots) {
    _slots.push_back(Slot{s.name, s.color, &s, StandInPose::RoleOf(s.name), StandInPose::SideOf(s.name)});
  }
}

const std::string& Skeleton::skinName() const {
  static const std::string none;
  return _skin != nullptr ? _skin->name : none;
}

bool Skeleton::SetSkin(std::string_view skinName) {
  if (!_data) return false;
  const SkeletonSkinData* found = _data->FindSkin(skinName);
  if (found == nullptr) {
    Debug::LogWarning("Skeleton {}: no skin \"{}\"", _data->assetName, skinName);
    return false;
  }
  _skin = found;
  return true;
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : _slots) s.SetToSetupPose();
}

Slot* Skeleton::FindSlot(std::string_view slotName) {
  for (Slot& s : _slots) {
    if (s.name == slotName) return &s;
  }
  return nullptr;
}

const Slot* Skeleton::FindSlot(std::string_view slotName) const {
  for (const Slot& s : _slots) {
    if (s.name == slotName) return &s;
  }
  return nullptr;
}

Vector2 Skeleton::bodySize() const {
  if (!_data) return {};
  // A size on the skin wins over the data's: with data size 1.2 x 1.6, a skin sized 2 x 2 gives 2
  // x 2.
  if (_skin != nullptr && _skin->size) return *_skin->size;
  return _data->size;
}

}  // namespace engine
