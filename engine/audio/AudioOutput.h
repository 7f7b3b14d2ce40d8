#pragma once
// Where the mixed sound goes: the sound card, a WAV file, or a test's buffer. The audio device mixes
// every frame's real time into mono float samples at SAMPLE_RATE (-1..1, louder values are clipped
// by the output) and hands them to its output in frame order. Without an output nothing is mixed.

#include <span>

namespace engine {

class AudioOutput {
 public:
  static constexpr int SAMPLE_RATE = 22050;

  virtual ~AudioOutput() = default;
  // One frame's worth of samples.
  virtual void Write(std::span<const float> samples) = 0;
};

}  // namespace engine
