#pragma once
// A scrollbar (also used as a value slider): `value` in 0..1, snapped to `numberOfSteps` when
// that is 2 or more. Any change of the value, from code or by pressing/dragging along the bar,
// raises `onValueChanged` with the new value; SetValueWithoutNotify changes it silently. An
// unchanged value raises nothing. The handle rectangle is placed along the bar by value and size.
// Scene data: {"type": "Scrollbar", "value": 1, "size": 0.2, "direction": "LeftToRight",
//              "numberOfSteps": 0, "handleRect": "handle", "onValueChanged": [...]}

#include "engine/serialize/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
ENGINE_ENUM_NAMES(ScrollbarDirection, {ScrollbarDirection::LeftToRight, "LeftToRight"},
                  {ScrollbarDirection::RightToLeft, "RightToLeft"},
                  {ScrollbarDirection::BottomToTop, "BottomToTop"},
                  {ScrollbarDirection::TopToBottom, "TopToBottom"})

class Scrollbar final : public Selectable {
 public:
  Event<float> onValueChanged;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  int numberOfSteps = 0;
  Ref<RectTransform> handleRect;

  float value() const { return _value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // Handle length as a fraction of the bar, 0..1.
  float size() const { return _size; }
  void SetSize(float s);

  void Awake() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  static void Reflect(TypeBuilder<Scrollbar>& t);

 private:
  void Set(float v, bool notify);
  void UpdateHandle();
  void SetFromPointer(const PointerEventData& eventData);

  float _value = 0;
  float _size = 0.2f;
};

}  // namespace engine
