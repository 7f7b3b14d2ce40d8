/*
 * Holds the registered toggles and enforces a single one on by calling back into them. A toggle's
 * Set calls NotifyToggleOn, which sets the others off, and each of those asks AnyTogglesOn in turn
 * before it accepts being off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
  t.Base<Component>()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}
ENGINE_REGISTER_TYPE(ToggleGroup)

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(_toggles, [](const Ref<Toggle>& t) { return t.get() == nullptr; });
  // Toggle::SetGroup with an unchanged group registers again without leaving first, so a toggle
  // already listed is not added twice.
  if (std::none_of(_toggles.begin(), _toggles.end(),
                   [&](const Ref<Toggle>& t) { return t.get() == &toggle; })) {
    _toggles.emplace_back(&toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t.get() == &toggle || t.get() == nullptr; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : _toggles) {
    if (Toggle* t = r.get(); t != nullptr && t->isOn()) out.push_back(t);
  }
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Event handlers may register or unregister toggles during the loop, so it walks a copy.
  std::vector<Ref<Toggle>> toggles = _toggles;
  for (const Ref<Toggle>& r : toggles) {
    Toggle* t = r.get();
    if (t == nullptr || t == &toggle) continue;
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool oldAllow = allowSwitchOff;
  // Without this, the last toggle to go off would turn itself back on in Toggle::Set.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> toggles = _toggles;
  for (const Ref<Toggle>& r : toggles) {
    if (Toggle* t = r.get()) t->Set(false, sendCallback);
  }
  allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
  // Dead entries must go first, since front() is dereferenced below.
  std::erase_if(_toggles, [](const Ref<Toggle>& t) { return t.get() == nullptr; });
  if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
    Toggle& first = *_toggles.front();
    first.SetIsOn(true);
    NotifyToggleOn(first);
  }
  std::vector<Toggle*> on = ActiveToggles();
  // The earliest registered toggle stays on: with A and C on, `on` is {A, C} and only C is turned
  // off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine
