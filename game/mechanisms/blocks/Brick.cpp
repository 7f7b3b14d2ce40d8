/*
 * Runs a brick through shaking, breaking and growing back. A hit from below goes to StartBreaking,
 * which waits out breakDelay before Break, while a bullet goes straight to Break. Break hides and
 * shrinks the icon; Respawn scales it up again and ends in Init, which clears the flags. Until
 * then isRespawning keeps StartBreaking out, and isShaking stops a second shake from starting.
 */
#include "game/mechanisms/blocks/Brick.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"
#include "game/level/GamePlayController.h"
#include "game/mechanisms/items/SpawnBouncyItem.h"

namespace game {

namespace {
void SetEmission(const engine::Ref<engine::ParticleSystem>& effect, float rate) {
  if (effect) effect->emissionRate = rate;
}
}  // namespace

void Brick::Awake() {
  if (icon) {
    // The collider sits on the icon, so hiding the icon takes it out of play too. The authored
    // scale is remembered because Break sets the scale to zero.
    collider2D = icon->GetComponent<engine::BoxCollider2D>();
    cacheScale = icon->transform()->localScale();
  }
  spawnItem = gameObject()->GetComponentInChildren<SpawnBouncyItem>(true);
}

void Brick::Start() {
  Init();
  if (GamePlayController* level = GamePlayController::Instance()) {
    level->playerRevive.Add([this] { OnPlayerRevive(); }, this);
  }
}

// Runs at Start and again at the end of each respawn, so a returning brick gets a new random flip.
void Brick::Init() {
  isShaking = false;
  isRespawning = false;
  if (icon) {
    if (auto* sprite = icon->GetComponent<engine::SpriteRenderer>())
      sprite->flipX = engine::Random::Range(0.0f, 1.0f) > 0.5f;
  }
  SetEmission(breakDelayEffect, 0);
  SetEmission(respawnEffect, 0);
}

void Brick::OnCharacterCollide(const engine::Collision2D& coll) {
  engine::GameObject* other = coll.gameObject.get();
  if (other == nullptr || !Extended::IsInLayerMask(other, layerToCollide) || !collider2D) return;
  const auto* otherCollider = other->GetComponent<engine::Collider2D>();
  const float halfHeight = otherCollider != nullptr ? otherCollider->bounds().size.y * 0.5f : 0;
  const float head = other->transform()->position().y + halfHeight;
  const engine::Bounds own = collider2D->bounds();
  const float bottom = own.center.y - own.size.y * 0.5f;
  // With the brick's centre at y 3 and height 1, the bottom is 2.5 and the limit 2.55. A body at y
  // 2 with height 1 has its head at 2.5 and breaks it; one standing on top at y 4 has its head at
  // 4.5 and does not.
  if (head <= bottom + HIT_FROM_BELOW_TOLERANCE) StartBreaking();
}

void Brick::OnBulletHit(const engine::Collision2D& coll) {
  if (coll.gameObject && Extended::IsInLayerMask(coll.gameObject.get(), bulletLayer)) Break();
}

void Brick::StartBreaking() {
  if (isRespawning) return;
  // No delay means no shake: the brick breaks within this call.
  if (breakDelay == 0) {
    Break();
    return;
  }
  if (isShaking || !icon) return;
  isShaking = true;
  SetEmission(breakDelayEffect, SHAKE_DUST_RATE);
  if (shakingSound) PlaySound(shakingSound);
  auto shaken = [this] {
    if (!isShaking) return;  // broken meanwhile, by a bullet
    SetEmission(breakDelayEffect, 0);
    Break();
    isShaking = false;
  };
  if (engine::Transform* look = ShakenTransform()) {
    engine::Tweens::ShakeRotation(look, breakDelay, {0, 0, SHAKE_STRENGTH}, SHAKE_VIBRATO, SHAKE_RANDOMNESS,
                                  false)
        ->SetOwner(this)
        ->OnComplete(shaken);
    return;
  }
  // With nothing to turn, a plain timer of the same length leads to the same callback.
  engine::Tweens::DelayedCall(breakDelay, shaken, false)->SetOwner(this);
}

engine::Transform* Brick::ShakenTransform() { return icon ? icon->transform() : nullptr; }

void Brick::Break() {
  // Cleared first, so that a shake callback still pending after a bullet hit finds nothing to do.
  isShaking = false;
  PlaySound(breakSound);
  if (onBreakCallback) onBreakCallback();
  if (icon) {
    engine::Tweens::Kill(icon->transform());
    if (engine::Transform* look = ShakenTransform()) {
      engine::Tweens::Kill(look);
      // A break in mid-shake would otherwise leave the look tilted when the brick comes back.
      look->SetLocalRotation(0);
    }
    icon->SetActive(false);
    // Zero scale is the starting point for Respawn, which grows the icon back to cacheScale.
    icon->transform()->SetLocalScale({0, 0, 0});
  }
  if (breakEffect) breakEffect->gameObject()->SetActive(true);
  if (spawnItem) spawnItem->Spawn(numberOfItem);
  if (autoRespawn) Respawn();
}

void Brick::Respawn() {
  isRespawning = true;
  if (!icon) return;
  // Active from here on, so broken() turns false at once, though the icon stays at zero size until
  // the delay is over.
  icon->SetActive(true);
  // With spawnDelay 3, growth starts after 3 s and ends after 4 s; StartBreaking is refused all
  // that time.
  engine::Tweens::Scale(icon->transform(), cacheScale, SCALE_UP_TIME)
      ->SetDelay(spawnDelay)
      ->SetOwner(this)
      ->OnStart([this] {
        if (breakEffect) breakEffect->gameObject()->SetActive(false);
        SetEmission(respawnEffect, RESPAWN_DUST_RATE);
      })
      ->OnComplete([this] { Init(); });
}

void Brick::OnPlayerRevive() {
  if (resetOnPlayerRevive) Respawn();
}

void Brick::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && simpleAudio) simpleAudio->Play(clip, false);
}

void Brick::Reflect(engine::TypeBuilder<Brick>& t) {
  t.Base<engine::Component>()
      .Field("numberOfItem", &Brick::numberOfItem)
      .Field("icon", &Brick::icon)
      .Field("resetOnPlayerRevive", &Brick::resetOnPlayerRevive)
      .Field("autoRespawn", &Brick::autoRespawn)
      .Field("breakEffect", &Brick::breakEffect)
      .Field("breakDelayEffect", &Brick::breakDelayEffect)
      .Field("respawnEffect", &Brick::respawnEffect)
      .Field("breakDelay", &Brick::breakDelay)
      .Field("spawnDelay", &Brick::spawnDelay)
      .Field("layerToCollide", &Brick::layerToCollide)
      .Field("bulletLayer", &Brick::bulletLayer)
      .Field("simpleAudio", &Brick::simpleAudio)
      .Field("shakingSound", &Brick::shakingSound)
      .Field("breakSound", &Brick::breakSound)
      .Method("OnCharacterCollide", &Brick::OnCharacterCollide)
      .Method("OnBulletHit", &Brick::OnBulletHit)
      .Method("StartBreaking", &Brick::StartBreaking)
      .Method("Break", &Brick::Break)
      .Method("Respawn", &Brick::Respawn)
      .Method("Init", &Brick::Init);
}

ENGINE_REGISTER_TYPE(Brick)

}  // namespace game
