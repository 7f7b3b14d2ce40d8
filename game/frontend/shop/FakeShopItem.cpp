/*
 * Registers the marker type with the engine and adds no behaviour.
 */
#include "game/frontend/shop/FakeShopItem.h"

namespace game {

ENGINE_REGISTER_TYPE(FakeShopItem)

}  // namespace game
