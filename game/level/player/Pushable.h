#pragma once
// Something the player pushes by walking into it. The player's movement finds it ahead with its box
// probe and drives its body; the pushed object (a crate, say) lives above the level and owns the rest.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Pushable : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<Pushable>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
