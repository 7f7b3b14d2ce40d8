#pragma once
// Scrolls the texture of the image on the same object by `speed` texture units per second of game
// time: a moving background.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Material.h"

namespace game {

class LoopTextureOffset final : public engine::Component {
 public:
  static constexpr const char* TEXTURE = "_MainTex";

  engine::Vector2 speed;
  std::shared_ptr<engine::Material> mat;

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<LoopTextureOffset>& t);
};

}  // namespace game
