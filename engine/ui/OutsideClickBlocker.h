#pragma once
// A raycast target that covers the whole screen (whatever its rectangle) and raises `onClick`
// when clicked: placed just below a popup, it takes every press outside the popup, so the
// elements beneath stay untouchable and scene data can bind the click to closing the popup.
// Invisible unless `color` has alpha (a dimming backdrop).
// Scene data: {"type": "OutsideClickBlocker", "color": "#00000080",
//              "onClick": [{"target": "popups", "component": "PopupController", "method": "OutSideClick"}]}

#include "engine/serialize/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class OutsideClickBlocker final : public Graphic, public PointerHandler {
 public:
  Event<> onClick;
  // Off: only the element's own rectangle blocks.
  bool fullScreen = true;

  OutsideClickBlocker() { color = Color::clear(); }

  void Draw(const UIDrawContext& ctx) const override;
  bool HitTest(const UIDrawContext& ctx, Vector2 screenPoint) const override;
  void OnPointerClick(PointerEventData& eventData) override;

  static void Reflect(TypeBuilder<OutsideClickBlocker>& t);
};

}  // namespace engine
