/*
 * Plays mono float samples by queueing them on an SDL audio device. Open starts the subsystem and
 * the device, Write tops up the queue, and the destructor undoes both in reverse order.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr Uint16 DEVICE_BUFFER_SAMPLES = 512;

Uint32 Samples(float seconds) { return static_cast<Uint32>(seconds * AudioOutput::SAMPLE_RATE); }

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning("Audio: no audio system ({}); the game runs without sound", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = DEVICE_BUFFER_SAMPLES;
  want.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec have{};
  // Allowing no format changes makes SDL convert, so Write can count on mono floats at
  // SAMPLE_RATE.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    Debug::LogWarning("Audio: no audio device ({}); the game runs without sound", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device, 0);
  Debug::Log("Audio: playing through \"{}\"", SDL_GetCurrentAudioDriver());
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float SdlAudioOutput::queuedSeconds() const {
  return static_cast<float>(SDL_GetQueuedAudioSize(_device)) / sizeof(float) / SAMPLE_RATE;
}

void SdlAudioOutput::Write(std::span<const float> samples) {
  const Uint32 queued = SDL_GetQueuedAudioSize(_device) / sizeof(float);
  // A block is dropped whole: 0.24 s queued plus 0.02 s new passes the 0.25 s cap.
  if (queued + samples.size() > Samples(MAX_QUEUED_SECONDS)) return;
  if (queued == 0) {
    // Silence goes in first, giving the next frame time to arrive before the queue empties.
    const std::vector<float> cushion(Samples(CUSHION_SECONDS), 0.0f);
    SDL_QueueAudio(_device, cushion.data(), static_cast<Uint32>(cushion.size() * sizeof(float)));
  }
  SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
}

}  // namespace engine
