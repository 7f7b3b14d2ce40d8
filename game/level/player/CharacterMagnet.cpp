/*
 * Switches the attraction object on and off, and counts the coins in flight so that the visual
 * goes on with the first and off with the last.
 */
#include "game/level/player/CharacterMagnet.h"

#include "game/level/player/CharacterController.h"

namespace game {

void CharacterMagnet::ActiveMagnet(bool value) {
  active = value;
  if (magnetic) magnetic->SetActive(value);
}

bool CharacterMagnet::IsActive() const { return magnetic ? magnetic->activeSelf() : active; }

void CharacterMagnet::CollectingCoin() {
  ++_coinCollectCount;
  if (magnetEffect) magnetEffect->SetActive(true);
}

void CharacterMagnet::Collected() {
  // Tested before the decrement: with two coins in flight, the first arrival leaves the visual on.
  if (_coinCollectCount == 1 && magnetEffect) magnetEffect->SetActive(false);
  --_coinCollectCount;
}

void CharacterMagnet::Reflect(engine::TypeBuilder<CharacterMagnet>& t) {
  t.Base<engine::Component>()
      .Field("magnetic", &CharacterMagnet::magnetic)
      .Field("magnetEffect", &CharacterMagnet::magnetEffect)
      .Method("ActiveMagnet", &CharacterMagnet::ActiveMagnet);
}

ENGINE_REGISTER_TYPE(CharacterMagnet)

}  // namespace game
