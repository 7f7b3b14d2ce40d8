#pragma once
// A crumbling brick: it starts breaking when the level's player stands on it, whatever body
// touched it.

#include "game/mechanisms/blocks/Brick.h"

namespace game {

class BrokenBrick final : public Brick {
 public:
  void OnCharacterCollide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<BrokenBrick>& t) { t.Base<Brick>(); }
};

}  // namespace game
