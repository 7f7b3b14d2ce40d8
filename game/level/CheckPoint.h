#pragma once
// A place the player respawns at. The player's first trigger contact makes it the level's current
// checkpoint (a later one replaces an earlier one, wherever it lies), plays its sound and its "check"
// animation once and then loops "on"; the trigger then goes quiet. The one tagged "Respawn" is where
// the level starts.

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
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
  engine::Ref<engine::SkeletonAnimation> animation;
  engine::Ref<engine::Collider2D> collider;
  std::string check;
  std::string on;
  std::shared_ptr<engine::AudioClip> sfx;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  // Shown on a respawn here; nothing hides it again.
  void ShowEffect();

  static void Reflect(engine::TypeBuilder<CheckPoint>& t);

 private:
  void PlayReached();
};

}  // namespace game
