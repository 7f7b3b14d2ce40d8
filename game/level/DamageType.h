#pragma once

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

// Kind of a hit on the player; water and holes hurt even an invulnerable player.
enum class DamageType : int32_t { Object = 0, Water = 1, Fire = 2, Enemy = 3, Hole = 4 };

ENGINE_ENUM_NAMES(DamageType, {DamageType::Object, "Object"}, {DamageType::Water, "Water"},
                  {DamageType::Fire, "Fire"}, {DamageType::Enemy, "Enemy"}, {DamageType::Hole, "Hole"})

}  // namespace game
