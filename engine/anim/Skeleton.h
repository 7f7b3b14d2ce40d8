#pragma once
// The posed instance of skeleton data: the current skin, a colour over the whole skeleton and the
// slots with their current colours. Slot colours start at (and return to, with
// SetSlotsToSetupPose) the data's setup colours.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/StandInPose.h"
#include "engine/core/Math.h"

namespace engine {

struct Slot {
  std::string name;
  Color color = Color::white();
  const SkeletonSlotData* data = nullptr;
  // How the stand-in pose moves it and its side, from the data's slot name (see StandInPose).
  PoseRole role = PoseRole::Figure;
  int side = 0;

  void SetToSetupPose();
};

class Skeleton final {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  // Multiplied into everything drawn (fades keep r, g, b and change a).
  Color color = Color::white();

  const std::shared_ptr<const SkeletonData>& data() const { return _data; }
  const SkeletonSkinData* skin() const { return _skin; }
  const std::string& skinName() const;

  // False (and a log line) for a skin the data does not have; the skin stays.
  bool SetSkin(std::string_view skinName);
  void SetSlotsToSetupPose();
  // Slots to their setup colours; the skeleton colour is kept.
  void SetToSetupPose() { SetSlotsToSetupPose(); }

  Slot* FindSlot(std::string_view slotName);
  const Slot* FindSlot(std::string_view slotName) const;
  std::vector<Slot>& slots() { return _slots; }
  const std::vector<Slot>& slots() const { return _slots; }

  // Body size of the current skin, world units.
  Vector2 bodySize() const;

 private:
  std::shared_ptr<const SkeletonData> _data;
  const SkeletonSkinData* _skin = nullptr;
  std::vector<Slot> _slots;
};

}  // namespace engine
