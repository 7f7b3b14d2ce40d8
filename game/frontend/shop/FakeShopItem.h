#pragma once
// Marks a shop slot that looks like an entry but sells nothing; it has no fields and no behaviour.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace game {

class FakeShopItem final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<FakeShopItem>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
