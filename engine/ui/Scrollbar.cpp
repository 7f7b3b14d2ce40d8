/*
 * Keeps a value and a handle size, both within 0..1, and shows them through the handle's anchors.
 * Presses and drags are converted from screen position to a value, while Set clamps, snaps, moves
 * the handle and notifies. As the handle is placed by anchors alone, it follows its parent's size
 * without another update.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/UISystem.h"

namespace engine {

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
  t.Base<Selectable>()
      .Field("value", &Scrollbar::_value)
      .Field("size", &Scrollbar::_size)
      .Field("direction", &Scrollbar::direction)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);
}
ENGINE_REGISTER_TYPE(Scrollbar)

void Scrollbar::Awake() {
  Selectable::Awake();
  // Reflected fields are written directly, past the clamping in Set and SetSize. No event is
  // raised here and the value is not snapped to steps.
  _value = Mathf::Clamp01(_value);
  _size = Mathf::Clamp01(_size);
  UpdateHandle();
}

void Scrollbar::SetSize(float s) {
  _size = Mathf::Clamp01(s);
  UpdateHandle();
}

void Scrollbar::Set(float v, bool notify) {
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1) {
    const float steps = static_cast<float>(numberOfSteps - 1);
    // N steps have N - 1 gaps: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    v = std::round(v * steps) / steps;
  }
  // Compared after snapping, so a drag within one step raises no event.
  if (v == _value) return;
  _value = v;
  UpdateHandle();
  if (notify) onValueChanged.Invoke(_value);
}

void Scrollbar::UpdateHandle() {
  RectTransform* handle = handleRect.get();
  if (handle == nullptr) return;
  const bool reversed =
      direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
  const float v = reversed ? 1 - _value : _value;
  // The handle's start covers only the part it leaves free: value 0.5 and size 0.2 span 0.4 to
  // 0.6, and value 1 ends exactly at 1.
  const float start = v * (1 - _size);
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  if (direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft) {
    min.x = start;
    max.x = start + _size;
  } else {
    min.y = start;
    max.y = start + _size;
  }
  handle->SetAnchors(min, max);
}

void Scrollbar::SetFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) return;
  auto* rt = GetComponent<RectTransform>();
  Vector2 local;
  if (rt == nullptr || !UISystem::ScreenPointToLocalPoint(*rt, eventData.position, local)) return;
  const Rect r = rt->rect();
  const bool horizontal =
      direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
  const float length = horizontal ? r.width : r.height;
  const float travel = length * (1 - _size);
  // A handle filling the whole bar has nowhere to go, and the division below would be by zero.
  if (travel <= 0) return;
  const float along = horizontal ? local.x - r.x : local.y - r.y;
  // Centres the handle on the pointer: length 200, size 0.2 and a press at 100 give (100 - 20) /
  // 160 = 0.5.
  float v = (along - length * _size * 0.5f) / travel;
  if (direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom) v = 1 - v;
  SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // A bound key press must not move the handle, as it does not point at a place on the bar.
  if (!eventData.fromKey) SetFromPointer(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

}  // namespace engine
