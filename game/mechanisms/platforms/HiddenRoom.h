#pragma once
// A hidden room: its covering tiles fade away when the living player first walks in, and stay
// open for the rest of the level.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/TileMap.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Tween.h"

namespace game {

class HiddenRoom final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr float FADE_TIME = 1;

  std::shared_ptr<engine::AudioClip> _clip;
  engine::Ref<engine::TileMap> tilemap;
  engine::TweenHandle tweener;
  bool firstTime = false;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void FadeTo(float endAlpha);

  static void Reflect(engine::TypeBuilder<HiddenRoom>& t);
};

}  // namespace game
