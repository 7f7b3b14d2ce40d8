#pragma once
// A pressure plate: on while something stands on it. Every body stepping on restarts the handle
// towards `on`; the handle returns to `off` when the last body has left.

#include "engine/physics/Collider2D.h"
#include "game/foundation/SimpleAudio.h"
#include "game/mechanisms/switches/Switch.h"

namespace game {

class StandUpSwitch final : public Switch {
 public:
  engine::Ref<engine::Transform> off;
  engine::Ref<engine::Transform> on;
  // Its preset clip is the plate's click.
  engine::Ref<SimpleAudio> simpleAudio;

  void Start() override;
  void TriggerEnter(engine::Collider2D* coll);
  void TriggerExit(engine::Collider2D* coll);
  int countTrigger() const { return _countTrigger; }

  static void Reflect(engine::TypeBuilder<StandUpSwitch>& t);

 private:
  void Click();

  int32_t _countTrigger = 0;
};

}  // namespace game
