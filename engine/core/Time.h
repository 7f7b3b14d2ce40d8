#pragma once
// Frame time as the game sees it. The world's frame loop writes it; everything reads it here.
// Scaled values stand still at time scale 0; unscaled values follow real frame time.

#include <cstdint>

namespace engine {

class Time final {
 public:
  // Read all over every frame, so inline. Inside FixedUpdate and physics callbacks this is the
  // fixed step.
  static float deltaTime() { return s_state.inFixedStep ? s_state.fixedDeltaTime : s_state.deltaTime; }
  static float unscaledDeltaTime() { return s_state.unscaledDeltaTime; }
  static float time() { return s_state.inFixedStep ? s_state.fixedTime : s_state.time; }
  static float unscaledTime() { return s_state.unscaledTime; }
  // Real time since the world started, independent of the frame loop.
  static float realtimeSinceStartup() { return static_cast<float>(s_state.realtime); }
  static float fixedDeltaTime() { return s_state.fixedDeltaTime; }
  static float fixedTime() { return s_state.fixedTime; }
  static float timeScale() { return s_state.timeScale; }
  static int64_t frameCount() { return s_state.frameCount; }
  static int targetFrameRate() { return s_state.targetFrameRate; }
  // Longest frame the game will simulate; longer stalls are clamped to it.
  static float maximumDeltaTime() { return s_state.maximumDeltaTime; }

  // Negative scales are clamped to 0.
  static void SetTimeScale(float scale);
  static void SetFixedDeltaTime(float step);
  static void SetTargetFrameRate(int fps);
  static void SetMaximumDeltaTime(float seconds);

  struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    double realtime = 0;
  };
  // The world's frame loop owns this; tests may read it.
  static State& state() { return s_state; }

 private:
  static State s_state;
};

inline Time::State Time::s_state;

}  // namespace engine
