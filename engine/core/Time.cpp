/*
 * Writes the shared frame-time state that Time's inline getters read, keeping the scale at 0 or
 * more and both durations positive.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
void Time::SetFixedDeltaTime(float step) { state().fixedDeltaTime = std::max(0.0001f, step); }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
void Time::SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(0.0001f, seconds); }

}  // namespace engine
