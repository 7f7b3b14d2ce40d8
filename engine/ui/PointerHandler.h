#pragma once
// Pointer events of the UI. A component that derives from PointerHandler (beside Component)
// receives the events of the UI element it sits on. The UI system hit-tests the topmost raycast
// target under the pointer (drawing order: canvases by sorting order, then hierarchy order) and
// delivers each event to every active and enabled PointerHandler component of the first object,
// from the hit object up through its parents, that carries one.
//
// Order and targets (touch semantics, also for the mouse):
// - press: Enter (when the element under the pointer changed), then Down;
// - while held: Exit/Enter as the pointer moves between elements, Drag to the pressed object;
// - release: Up to the pressed object, Click to it when the release is over that same object,
//   then Exit.
// A press and release within one frame gives Enter, Down, Up, Click, Exit in that frame.
// A bound key or a named virtual button (see Button) gives Down on press and Up, Click on release,
// with `fromKey` set.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;                             // pixels, origin top left
  Vector2 pressPosition;                        // where the press started
  Vector2 delta;                                // movement since the last event of this pointer
  GameObject* pointerCurrentRaycast = nullptr;  // the hit object under the pointer, if any
  GameObject* pointerPress = nullptr;           // the object that received Down
  bool fromKey = false;                         // raised by a bound key or a virtual button
  std::string keyName;                          // that key or button name
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(PointerEventData& /*eventData*/) {}
  virtual void OnPointerUp(PointerEventData& /*eventData*/) {}
  virtual void OnPointerEnter(PointerEventData& /*eventData*/) {}
  virtual void OnPointerExit(PointerEventData& /*eventData*/) {}
  virtual void OnPointerClick(PointerEventData& /*eventData*/) {}
  virtual void OnDrag(PointerEventData& /*eventData*/) {}
};

}  // namespace engine
