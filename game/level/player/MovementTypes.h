#pragma once
// Movement vocabulary shared by the player, the enemies, the movers and the bullets. Directions and
// facings are signed multipliers: a direction times a speed, a facing times a scale.

#include "engine/serialize/Reflect.h"

namespace game {

enum class MoveState : int {
  Running = 0,
  Idle = 1,
  Jumping = 2,
  Falling = 3,
  Landing = 4,
  EffectByForce = 5
};

enum class MoveDirection : int { None = 0, Left = -1, Right = 1 };

enum class FacingDirection : int { Left = -1, Right = 1 };

ENGINE_ENUM_NAMES(MoveState, {MoveState::Running, "Running"}, {MoveState::Idle, "Idle"},
                  {MoveState::Jumping, "Jumping"}, {MoveState::Falling, "Falling"},
                  {MoveState::Landing, "Landing"}, {MoveState::EffectByForce, "EffectByForce"})
ENGINE_ENUM_NAMES(MoveDirection, {MoveDirection::None, "None"}, {MoveDirection::Left, "Left"},
                  {MoveDirection::Right, "Right"})
ENGINE_ENUM_NAMES(FacingDirection, {FacingDirection::Left, "Left"}, {FacingDirection::Right, "Right"})

// The signed multiplier of a direction or facing.
constexpr float Sign(MoveDirection d) { return static_cast<float>(static_cast<int>(d)); }
constexpr float Sign(FacingDirection d) { return static_cast<float>(static_cast<int>(d)); }

}  // namespace game
