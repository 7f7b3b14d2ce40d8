#pragma once
// Removes its object `time` seconds of game time after its first frame (the wait stands still while
// the time scale is 0). An object destroyed earlier by other code cancels the pending call.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class AutoDestroyAfterTime final : public engine::Component {
 public:
  static constexpr float DEFAULT_TIME = 5.0f;

  float time = DEFAULT_TIME;

  void Start() override;
  // Destroys the object if it still exists; also the target of the delayed call.
  void Destroy();

  static void Reflect(engine::TypeBuilder<AutoDestroyAfterTime>& t);
};

}  // namespace game
