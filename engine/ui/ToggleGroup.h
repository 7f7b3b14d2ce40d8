#pragma once
// Keeps at most one of its toggles on. With `allowSwitchOff` false, one toggle is always on once
// the group has started (the first one when the data turns none on) and clicking the toggle that
// is on leaves it on.
// Scene data: {"type": "ToggleGroup", "allowSwitchOff": false}

#include <vector>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Every toggle of the group off (raising their events), even when switching off is not allowed.
  void SetAllTogglesOff(bool sendCallback = true);
  // `toggle` just turned on: every other toggle of the group goes off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // One toggle on when switching off is not allowed; never more than one.
  void EnsureValidState();

  void Start() override;

  static void Reflect(TypeBuilder<ToggleGroup>& t);

 private:
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
