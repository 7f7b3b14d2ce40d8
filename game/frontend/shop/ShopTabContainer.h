#pragma once
// One tab of the shop: its toggle shows or hides the tab's entries, which then pop in one after
// another a few milliseconds apart.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/shop/ShopItem.h"

namespace game {

class ShopTabContainer final : public engine::Component {
 public:
  // Milliseconds between two entries popping in: drawn from [MIN, MAX).
  static constexpr int STAGGER_MIN_MS = 10;
  static constexpr int STAGGER_MAX_MS = 30;

  engine::Ref<engine::GameObject> container;
  std::vector<engine::Ref<ShopItem>> listItem;
  engine::Ref<engine::Toggle> toggle;

  void Awake() override;
  void Init();
  void OnFocus();

  static void Reflect(engine::TypeBuilder<ShopTabContainer>& t);

 private:
  void OnToggle(bool isOn);
  engine::Routine Stagger(bool isOn);
};

}  // namespace game
