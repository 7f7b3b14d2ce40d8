#pragma once
// A button of its own: shrinks its target graphic by 0.05 on each axis and raises onClick already on
// press (not on release); the graphic returns only when the pointer leaves. Events are bound in scene
// data. Tweens run on unscaled time.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/serialize/Event.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class CustomButton final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float PRESS_DURATION = 0.1f;
  static constexpr float PRESS_SHRINK = 0.05f;

  bool interactive = true;
  engine::Ref<engine::Transform> targetGraphic;
  engine::Event<> onClick;
  engine::Event<> onEnter;
  engine::Event<> onExit;
  engine::Vector3 cacheScale;
  engine::Vector3 targetScale;

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void Reflect(engine::TypeBuilder<CustomButton>& t);

 private:
  void ScaleTo(engine::Vector3 scale);

  bool _isEnter = false;
};

}  // namespace game
