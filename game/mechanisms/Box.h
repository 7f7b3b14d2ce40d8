#pragma once
// A pushable crate. The player's movement recognises it ahead and drives its body; this holds no
// behaviour of its own yet (returning to its place on respawn comes with the full crate).

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class Box final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<Box>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
