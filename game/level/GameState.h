#pragma once

#include "engine/serialize/Reflect.h"

namespace game {

// The level's state; it gates player control, the enemies and every level timer.
enum class GameState : int { None = 0, Playing = 1, Pause = 2, End = 3 };

ENGINE_ENUM_NAMES(GameState, {GameState::None, "None"}, {GameState::Playing, "Playing"},
                  {GameState::Pause, "Pause"}, {GameState::End, "End"})

}  // namespace game
