#pragma once
// Marks its object, on creation, to survive scene loads.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class KeepAcrossScenes final : public engine::Component {
 public:
  void Awake() override;

  static void Reflect(engine::TypeBuilder<KeepAcrossScenes>& t);
};

}  // namespace game
