#pragma once
// The view of one daily gift: its first reward's picture and amount, grey once opened.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/data/UserInfo.h"

namespace game {

class DailyGiftItem final : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> valueText;
  std::shared_ptr<engine::Sprite> coin, gem, life, infinityLife, shield, bomb, heal, bullet;
  std::shared_ptr<engine::Material> grayScale;

  void Init(DailyGift* dailyGift);
  // Marks the gift opened and greys it.
  void Claim();
  DailyGift* Data() const { return _data; }

  static void Reflect(engine::TypeBuilder<DailyGiftItem>& t);

 private:
  DailyGift* _data = nullptr;
};

}  // namespace game
