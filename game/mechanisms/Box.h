#pragma once
// A pushable crate. The player's movement recognises it ahead and drives its body; this holds no
// behaviour of its own yet (returning to its place on respawn comes with the full crate).

#include "engine/serialize/Reflect.h"
#include "game/level/player/Pushable.h"

namespace game {

class Box final : public Pushable {
 public:
  static void Reflect(engine::TypeBuilder<Box>& t) { t.Base<Pushable>(); }
};

}  // namespace game
