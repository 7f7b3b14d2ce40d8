#pragma once
// The sound card through SDL2's audio device, fed from the main thread: each frame's mixed samples
// are queued on the device, which SDL converts to the hardware's format. The queue is kept between
// a small cushion (refilled with silence after the device ran dry) and a cap (a frame that would
// pass it is dropped), so sound stays close to the picture after stalls.

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput final : public AudioOutput {
 public:
  static constexpr float CUSHION_SECONDS = 0.05f;
  static constexpr float MAX_QUEUED_SECONDS = 0.25f;

  // nullptr, after one log line saying why, when there is no usable audio device.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Write(std::span<const float> samples) override;
  // Seconds of sound waiting on the device.
  float queuedSeconds() const;

 private:
  explicit SdlAudioOutput(SDL_AudioDeviceID device) : _device(device) {}

  SDL_AudioDeviceID _device;
};

}  // namespace engine
