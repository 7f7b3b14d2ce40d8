#pragma once
// A crumbling brick: it starts breaking when the level's player stands on it, whatever body
// touched it. Its shake turns only the block's look (a child of the block holding its sprite), so
// the block under the player's feet stays level and never pushes the player along.

#include "game/mechanisms/blocks/Brick.h"

namespace game {

class BrokenBrick final : public Brick {
 public:
  void OnCharacterCollide(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<BrokenBrick>& t) { t.Base<Brick>(); }

 protected:
  engine::Transform* ShakenTransform() override;
};

}  // namespace game
