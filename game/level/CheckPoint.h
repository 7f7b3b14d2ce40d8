#pragma once
// A place the player respawns at. Reached by the player's trigger contact once; the one tagged
// "Respawn" is where the level starts.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class CheckPoint final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  engine::Ref<engine::GameObject> reviveEffect;
  engine::Ref<engine::Collider2D> collider;
  std::shared_ptr<engine::AudioClip> sfx;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // Shown on a respawn here; nothing hides it again.
  void ShowEffect();

  static void Reflect(engine::TypeBuilder<CheckPoint>& t);
};

}  // namespace game
