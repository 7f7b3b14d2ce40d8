#pragma once
// One skin card of the skins popup: the character's name and figure, greyed with a lock while the
// skin is locked; a tap previews the skin.

#include <functional>
#include <memory>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/data/SkinData.h"

namespace game {

class Profile final : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> characterNameText;
  engine::Ref<engine::SkeletonGraphic> character;
  std::shared_ptr<engine::Material> grayScale;
  std::shared_ptr<engine::Material> skeletonGrayScale;
  engine::Color normalColor = engine::Color::white();
  engine::Color lockColor = engine::Color::white();
  SkinInfo info;

  void Init(const SkinInfo& skinInfo, const std::function<void(const SkinInfo&)>& onCharacterSelected);
  // The locked or unlocked look from the saved state.
  void Refresh();

  static void Reflect(engine::TypeBuilder<Profile>& t);
};

}  // namespace game
