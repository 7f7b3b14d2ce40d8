#pragma once
// Base of the interactive controls (buttons, toggles, scrollbars): an `interactable` flag that
// every enclosing CanvasGroup can veto, a target graphic, and the pointer state over the control.
// Pointer events reach a control through the graphic it sits on (see PointerHandler).

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  // The graphic that represents the control; defaults to a graphic on the same object.
  Ref<Graphic> targetGraphic;

  void SetInteractable(bool value) { interactable = value; }
  // Own flag, active and enabled, and no enclosing canvas group that is not interactable.
  bool IsInteractable() const;
  bool isPointerInside() const { return _pointerInside; }
  // A pointer, bound key or virtual button is down on the control.
  bool isPointerDown() const { return _downCount > 0; }

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  static void Reflect(TypeBuilder<Selectable>& t);

 private:
  int _downCount = 0;
  bool _pointerInside = false;
};

}  // namespace engine
