#pragma once
// The coin magnet's state on the player: the attraction area coins react to, and a visual that
// stays on while at least one coin flies to the player.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"

namespace game {

class CharacterController;

class CharacterMagnet final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> magnetic;
  engine::Ref<engine::GameObject> magnetEffect;
  // The magnet state when there is no `magnetic` object.
  bool active = false;

  void Init(CharacterController* controller) { _controller = controller; }
  void ActiveMagnet(bool value);
  bool IsActive() const;
  void CollectingCoin();
  void Collected();
  int coinCollectCount() const { return _coinCollectCount; }

  static void Reflect(engine::TypeBuilder<CharacterMagnet>& t);

 private:
  int _coinCollectCount = 0;
  engine::Ref<CharacterController> _controller;
};

}  // namespace game
