/*
 * Collects a coin at once or after a flight to the collector, depending on the level's magnet.
 * Item has already disabled the collider when Triggered or Collide runs, so a flying coin is not
 * picked up twice. Both paths end in Collect, which reports the coin and plays the effects.
 */
#include "game/mechanisms/items/CoinItem.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/level/GamePlayController.h"

namespace game {

void CoinItem::SetCanCollect(bool active) {
  if (collider) collider->SetEnabled(active);
}

void CoinItem::Triggered(engine::Collider2D* other) {
  GamePlayController* level = Level();
  if (level == nullptr || !level->IsMagnetActive() || other == nullptr) {
    Collect();
    return;
  }
  FlyTo(other->transform());
}

void CoinItem::Collide(const engine::Collision2D& coll) {
  GamePlayController* level = Level();
  if (level == nullptr || !level->IsMagnetActive() || !coll.transform) {
    Collect();
    return;
  }
  // A coin without a body of its own has nothing for physics to stop.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
  FlyTo(coll.transform.get());
}

void CoinItem::FlyTo(engine::Transform* collector) {
  _target = collector;
  _flying = true;
  engine::Transform* flier = IconTransform();
  engine::Tweens::Kill(flier);
  auto remaining = std::make_shared<float>(FLIGHT_TIME);
  auto tween = engine::Tweens::Move(flier, collector->position(), FLIGHT_TIME)->SetOwner(this);
  // The callback below is stored in the tween, so a strong pointer there would make the tween keep
  // itself alive.
  std::weak_ptr<engine::Tweener<engine::Vector3>> weak = tween;
  tween->OnUpdate([this, weak, remaining] {
    auto self = weak.lock();
    if (!self) return;
    *remaining -= self->Elapsed();
    // Re-aims at the moving collector for the time left, so the chase does not start a fresh full
    // flight. If the collector is gone, the coin flies on to the last point set.
    if (*remaining > 0 && _target) self->ChangeEndValue(_target->position(), true, *remaining);
  });
  tween->OnComplete([this] {
    _flying = false;
    if (GamePlayController* level = Level()) level->SetCollectedCurrency();
    Collect();
  });
  if (GamePlayController* level = Level()) level->SetCollectingCurrency();
}

void CoinItem::Collect() {
  // Reported from the icon's transform, which after a flight is where the coin arrived.
  if (GamePlayController* level = Level()) level->CollectCoin(value, IconTransform());
  if (triggeredFx) triggeredFx->SetActive(true);
  if (icon) icon->SetActive(false);
  if (collectSound && simpleAudio) simpleAudio->Play(collectSound, false);
}

ENGINE_REGISTER_TYPE(CoinItem)

}  // namespace game
