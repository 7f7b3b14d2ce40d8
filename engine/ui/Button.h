#pragma once
// A push button. A click (release over the pressed button, or the release of a bound key or
// virtual button) raises `onClick` while the button is interactable: the persistent calls bound
// in data, then the listeners added in code (onClick.AddListener / RemoveListener).
//
// Keys and virtual buttons: `keys` (key names as engine::Input reads them) and `buttonName` (the
// name replays press with Input::PressButton) press the button like a finger on it: Down on
// press, Up and Click on release, delivered to every PointerHandler on the button's object. A
// press counts only when the button is interactable and a finger could reach it (it is the
// topmost hit at its centre); isPressed() is true from such a press until its release.
// Scene data: {"type": "Button", "interactable": true, "keys": ["Space"], "buttonName": "jump",
//              "onClick": [{"target": "menu", "component": "Menu", "method": "OnPlay"}]}

#include <string>
#include <vector>

#include "engine/serialize/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
 public:
  Event<> onClick;
  std::vector<std::string> keys;
  std::string buttonName;

  // Held down by a pointer, bound key or virtual button, and interactable.
  bool isPressed() const;

  void OnEnable() override;
  void OnPointerClick(PointerEventData& eventData) override;

  static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
