#pragma once
// A walker that lies down instead of idling: LayDown stops it and, after the given real time,
// plays its lie-down animation.

#include "engine/async/Task.h"
#include "game/enemies/Movement.h"

namespace game {

class WatermelonMovement final : public Movement {
 public:
  void LayDown(float time) override;
  static void Reflect(engine::TypeBuilder<WatermelonMovement>& t) { t.Base<Movement>(); }

 private:
  engine::Task<> LayDownLater(float time);
};

}  // namespace game
