#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
  static State s;
  return s;
}

float Time::deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::time() { return state().inFixedStep ? state().fixedTime : state().time; }
float Time::unscaledTime() { return state().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
float Time::fixedTime() { return state().fixedTime; }
float Time::timeScale() { return state().timeScale; }
int64_t Time::frameCount() { return state().frameCount; }
int Time::targetFrameRate() { return state().targetFrameRate; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }

void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
void Time::SetFixedDeltaTime(float step) { state().fixedDeltaTime = std::max(0.0001f, step); }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
void Time::SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(0.0001f, seconds); }

}  // namespace engine
