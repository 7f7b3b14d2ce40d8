/*
 * Keeps an on/off value in step with its check mark and its group. Clicks and code changes go
 * through Set, which lets the group turn the others off before this toggle raises its own event.
 * Group membership follows the enabled state: enabling registers the toggle, disabling unregisters
 * it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
  t.Base<Selectable>()
      .Field("isOn", &Toggle::_isOn)
      .Field("group", &Toggle::group)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}
ENGINE_REGISTER_TYPE(Toggle)

void Toggle::Awake() {
  Selectable::Awake();
  UpdateGraphic();
}

void Toggle::OnEnable() {
  SetGroup(group.get());
  UpdateGraphic();
}

// Code often links the check mark after creation; show the state it will start with.
void Toggle::Start() { UpdateGraphic(); }

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // `group` itself is kept, so OnEnable can join the same group again.
  if (ToggleGroup* g = _registeredWith.get()) g->UnregisterToggle(*this);
  _registeredWith.reset();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = _registeredWith.get()) g->UnregisterToggle(*this);
  _registeredWith.reset();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = _registeredWith.get(); old != nullptr && old != newGroup)
    old->UnregisterToggle(*this);
  _registeredWith.reset();
  group = newGroup;
  if (newGroup == nullptr || !isActiveAndEnabled()) return;
  // Registration comes first: as the others go off, AnyTogglesOn must count this toggle, or a
  // group that disallows switching off would put them back on.
  newGroup->RegisterToggle(*this);
  _registeredWith = newGroup;
  if (_isOn) newGroup->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify) {
  if (_isOn == value) return;
  // Written before the group is asked: when A turns on while B is on, B's own Set(false) finds A
  // on and lets B stay off.
  _isOn = value;
  ToggleGroup* g = _registeredWith.get();
  if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // A group that may not be left empty keeps this toggle on.
    if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      _isOn = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::UpdateGraphic() const {
  if (Graphic* g = graphic.get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine
