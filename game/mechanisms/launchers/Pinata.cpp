/*
 * Bursts on the first accepted contact: the body is hidden, the mover paused, and confetti, sound
 * and coins are released. `_burst` is never cleared here, so the object stays spent.
 */
#include "game/mechanisms/launchers/Pinata.h"

#include "game/foundation/Extended.h"
#include "game/mechanisms/items/SpawnBouncyItem.h"
#include "game/mechanisms/movers/MovingSine.h"

namespace game {

// The mover is optional; a pinata without one bursts in the same way.
void Pinata::Awake() { _moving = GetComponent<MovingSine>(); }

void Pinata::OnTriggerEnter2D(engine::Collider2D* other) {
  if (_burst || other == nullptr || !Extended::IsInLayerMask(other->gameObject(), layerToTrigger)) return;
  // Bursting again would spill the coins twice and toggle the mover's pause back to running.
  _burst = true;
  // Only the display is switched off, not this object, which still has the burst to run.
  if (display) display->SetActive(false);
  if (_moving) _moving->Pause(true);
  if (confettiFx) confettiFx->SetActive(true);
  if (explosionSound && simpleAudio) simpleAudio->Play(explosionSound, false);
  // The spawner may release the coins slightly later if it has to build some first.
  if (spawn) spawn->Spawn(coinAmount);
}

void Pinata::Reflect(engine::TypeBuilder<Pinata>& t) {
  t.Base<engine::Component>()
      .Field("layerToTrigger", &Pinata::layerToTrigger)
      .Field("confettiFx", &Pinata::confettiFx)
      .Field("display", &Pinata::display)
      .Field("spawn", &Pinata::spawn)
      .Field("coinAmount", &Pinata::coinAmount)
      .Field("simpleAudio", &Pinata::simpleAudio)
      .Field("explosionSound", &Pinata::explosionSound);
}

ENGINE_REGISTER_TYPE(Pinata)

}  // namespace game
