#pragma once
// A marker that scene data may carry; it has no behaviour.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class TriggerRotate final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<TriggerRotate>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
