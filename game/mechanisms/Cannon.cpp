/*
 * Loads the player on contact, hands over the firing settings and plays the shot. OnTrigger
 * attaches the player, sends the settings and starts a short move; the player may shoot only when
 * that move completes. Shoot takes the launch as a callback and runs it at the animation's firing
 * event. `player` is held from loading until Shoot, and UpdateDirection has an effect only in
 * between.
 */
#include "game/mechanisms/Cannon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Extended.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

namespace {
constexpr float DEGREES_TO_RADIANS = 3.1415927f / 180.0f;
}

void Cannon::Awake() {
  if (icon) icon->SetLocalRotation(startAngle);
}

// Uses the icon's present rotation, so a barrel turned since Awake is followed. An angle of 90
// degrees gives about (0, 1).
engine::Vector2 Cannon::Direction() const {
  const float angle = (icon ? icon->rotation() : startAngle) * DEGREES_TO_RADIANS;
  return {std::cos(angle), std::sin(angle)};
}

void Cannon::OnTrigger(engine::Collider2D* coll) {
  if (coll == nullptr || !Extended::IsInLayerMask(coll->gameObject(), layerCollider)) return;
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr || !level->player || !characterContainer) return;
  // The touching body only sets off the loading; the one loaded is the level's player.
  player = level->player;
  engine::Transform* rider = player->transform();
  rider->SetParent(characterContainer.get(), true);
  SendToPlayer();
  // The completion callback needs its own reference, since Shoot resets the member.
  engine::Ref<CharacterController> loaded = player;
  auto load = engine::Tweens::CreateSequence();
  load->Append(engine::Tweens::LocalMoveX(rider, 0, LOAD_TIME)->SetEase(engine::Ease::Linear))
      ->Join(engine::Tweens::LocalMoveY(rider, 0, LOAD_TIME)->SetEase(engine::Ease::Linear))
      ->SetOwner(this)
      ->OnStart([this] {
        if (animation) animation->animationState().SetAnimation(0, prepare, false);
      })
      ->OnComplete([loaded] {
        if (loaded) loaded->SetCanonCanShoot();
      });
}

void Cannon::SendToPlayer() {
  // The last argument is true for an angle of 135, but not for 90 itself.
  if (player) player->SetOnCannon(this, Direction(), shootForce, curvePath, startAngle > FACE_LEFT_ANGLE);
}

void Cannon::UpdateDirection() {
  if (player) SendToPlayer();
}

void Cannon::Shoot(const std::function<void()>& shootEvent) {
  if (shootSound && simpleAudio) simpleAudio->Play(shootSound, false);
  // Released before the launch, so a later UpdateDirection no longer reaches the player.
  player.reset();
  engine::TrackEntry* entry = animation ? animation->animationState().SetAnimation(0, shoot, false) : nullptr;
  if (entry == nullptr) {
    // Without a shoot animation there is no firing moment to wait for.
    if (shootEvent) shootEvent();
    return;
  }
  // The callback is captured by value because the event comes after Shoot has returned, when the
  // caller's function may be gone.
  entry->onEvent.Add(
      [shootEvent](engine::TrackEntry*, const engine::SkeletonEvent& e) {
        if (e.name == FIRE_EVENT && shootEvent) shootEvent();
      },
      this);
  entry->onComplete.Add(
      [this](engine::TrackEntry*) {
        if (animation) animation->animationState().SetAnimation(0, idle, true);
      },
      this);
}

void Cannon::Reflect(engine::TypeBuilder<Cannon>& t) {
  t.Base<CannonLauncher>()
      .Field("icon", &Cannon::icon)
      .Field("characterContainer", &Cannon::characterContainer)
      .Field("curvePath", &Cannon::curvePath)
      .Field("startAngle", &Cannon::startAngle)
      .Field("shootForce", &Cannon::shootForce)
      .Field("layerCollider", &Cannon::layerCollider)
      .Field("animation", &Cannon::animation)
      .Field("idle", &Cannon::idle)
      .Field("prepare", &Cannon::prepare)
      .Field("shoot", &Cannon::shoot)
      .Field("numberOfStep", &Cannon::numberOfStep)
      .Field("simpleAudio", &Cannon::simpleAudio)
      .Field("shootSound", &Cannon::shootSound)
      .Field("rb", &Cannon::rb)
      .Method("OnTrigger", &Cannon::OnTrigger)
      .Method("OnExit", &Cannon::OnExit)
      .Method("UpdateDirection", &Cannon::UpdateDirection);
}

ENGINE_REGISTER_TYPE(Cannon)

}  // namespace game
