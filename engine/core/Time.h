#pragma once
// Frame time as the game sees it. The world's frame loop writes it; everything reads it here.
// Scaled values stand still at time scale 0; unscaled values follow real frame time.

#include <cstdint>

namespace engine {

class Time final {
 public:
  // Inside FixedUpdate and physics callbacks this is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  // Real time since the world started, independent of the frame loop.
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static int64_t frameCount();
  static int targetFrameRate();
  // Longest frame the game will simulate; longer stalls are clamped to it.
  static float maximumDeltaTime();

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
  static State& state();
};

}  // namespace engine
