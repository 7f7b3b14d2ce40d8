#pragma once
// Reports when the drawable on its object starts (true) or stops (false) being seen by a camera.
// The callback is set at run time; a later Init replaces it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/render/VisibilityListener.h"
#include "engine/serialize/Reflect.h"

namespace game {

class OnVisibleFeedback final : public engine::Component, public engine::VisibilityListener {
 public:
  std::function<void(bool)> onVisible;

  void Init(std::function<void(bool)> callback) { onVisible = std::move(callback); }

  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  static void Reflect(engine::TypeBuilder<OnVisibleFeedback>& t);
};

}  // namespace game
