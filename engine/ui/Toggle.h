#pragma once
// An on/off control. A click flips `isOn` while interactable; every change of the value (click or
// code) raises `onValueChanged` with the new value, unless set through SetIsOnWithoutNotify.
// In a ToggleGroup, turning one toggle on turns the others off (each raising its own event); a
// group that does not allow switching off keeps its last toggle on.
// `graphic` (the check mark) is enabled exactly while the toggle is on.
// Scene data: {"type": "Toggle", "isOn": false, "group": "tabs", "graphic": "check",
//              "onValueChanged": [...]}

#include "engine/serialize/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable {
 public:
  Event<bool> onValueChanged;
  Ref<ToggleGroup> group;
  Ref<Graphic> graphic;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // Moves the toggle to another group (or none).
  void SetGroup(ToggleGroup* newGroup);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& eventData) override;

  static void Reflect(TypeBuilder<Toggle>& t);

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateGraphic() const;

  bool _isOn = false;
  Ref<ToggleGroup> _registeredWith;
};

}  // namespace engine
