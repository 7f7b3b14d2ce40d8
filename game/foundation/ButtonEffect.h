#pragma once
// Press feedback beside an ordinary UI button (whose own transition is switched off in data): a
// shrink while pressed or hovered, a selection haptic and the kit's button sound on press, and an
// optional idle pulse. Every scale tween kills the one before it, resets the rotation and runs on
// unscaled time, so buttons respond while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class ButtonEffect final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float PRESS_DURATION = 0.1f;
  static constexpr float PULSE_DURATION = 0.6f;
  static constexpr float PRESSED_SCALE = 0.95f;
  static constexpr float PULSE_SCALE = 1.1f;

  bool floatButton = false;
  bool haveSound = true;

  void Awake() override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void Reflect(engine::TypeBuilder<ButtonEffect>& t);

 private:
  bool Interactable() const;
  void ScaleTo(engine::Vector3 scale);
  void Release();

  engine::Ref<engine::Button> _button;
  bool _isEnter = false;
};

}  // namespace game
