#pragma once
// Raises authored events when its UI element is pressed and released (a finger, the mouse, a bound
// key or a replay's virtual button), for on-screen buttons that act while held: the direction and
// jump buttons bind their press to TouchLeft(false) and their release to TouchLeft(true).

#include "engine/core/Component.h"
#include "engine/serialize/Event.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class PressRelay final : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<> onPress;
  engine::Event<> onRelease;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void Reflect(engine::TypeBuilder<PressRelay>& t);
};

}  // namespace game
