#pragma once
// Marks brick ground; nothing acts on it.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class BrickGround final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<BrickGround>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
