#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("outputGroup", &AudioSource::outputGroup)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}
ENGINE_REGISTER_TYPE(AudioSource)

bool AudioSource::CanPlay(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("AudioSource {}: {} ignored on a disabled or inactive source", name(), operation);
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  _paused = false;
  _delay = 0;
  if (!clip) {
    _state = State::Stopped;
    _time = 0;
    return;
  }
  StartClip(0);
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0) {
    Play();
    return;
  }
  if (!CanPlay("PlayDelayed")) return;
  _paused = false;
  _time = 0;
  if (!clip) {
    _state = State::Stopped;
    return;
  }
  _state = State::Pending;
  _delay = seconds;
}

void AudioSource::StartClip(float into) {
  _state = State::Playing;
  _time = 0;
  World::Current().GetSystem<AudioDevice>().Record(*this, *clip, false, EffectiveVolume());
  // A clip shorter than the overshoot of its delayed start may already be over.
  AdvanceClip(into * std::fabs(pitch));
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
  if (!oneShotClip || !CanPlay("PlayOneShot")) return;
  World::Current().GetSystem<AudioDevice>().Record(*this, *oneShotClip, true,
                                                   EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
  if (oneShotClip->length > 0) _voices.push_back({oneShotClip, oneShotClip->length});
}

void AudioSource::Pause() {
  if (_state != State::Stopped || !_voices.empty()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::Stop() {
  _state = State::Stopped;
  _paused = false;
  _delay = 0;
  _time = 0;
  _voices.clear();
}

bool AudioSource::isPlaying() const {
  if (_paused) return false;
  return _state != State::Stopped || !_voices.empty();
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  _time = std::clamp(seconds, 0.0f, clip->length);
}

float AudioSource::EffectiveVolume() const {
  float gain = 1;
  if (!outputGroup.empty()) {
    for (const auto& mixer : Assets::Loaded<AudioMixer>()) {
      if (mixer->HasGroup(outputGroup)) {
        gain = mixer->GroupGain(outputGroup);
        break;
      }
    }
  }
  return std::clamp(volume, 0.0f, 1.0f) * gain;
}

void AudioSource::OnEnable() {
  World::Current().GetSystem<AudioDevice>().Register(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (AudioDevice* device = World::Current().FindSystem<AudioDevice>()) device->Unregister(*this);
}

void AudioSource::Advance(float realDelta) {
  if (_paused || realDelta <= 0) return;
  const float step = realDelta * std::fabs(pitch);
  for (Voice& v : _voices) v.remaining -= step;
  std::erase_if(_voices, [](const Voice& v) { return v.remaining <= 0; });

  if (_state == State::Pending) {
    _delay -= realDelta;
    if (_delay > 0) return;
    const float overshoot = -_delay;
    _delay = 0;
    if (!clip) {
      _state = State::Stopped;
      return;
    }
    StartClip(overshoot);
    return;
  }
  if (_state == State::Playing) AdvanceClip(step);
}

void AudioSource::AdvanceClip(float step) {
  if (!clip) {
    Stop();
    return;
  }
  const float length = clip->length;
  _time += step;
  if (_time < length) return;
  if (loop && length > 0) {
    _time = std::fmod(_time, length);
  } else {
    _state = State::Stopped;
    _time = 0;
  }
}

}  // namespace engine
