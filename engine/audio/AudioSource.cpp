/*
 * Keeps a source's playback state and turns it into samples. The control calls change the state,
 * while Render reads it and Advance moves it on, so a frame must be rendered before it is
 * advanced. The main clip runs through Stopped, Pending and Playing, and one-shot voices run
 * beside it with their own remaining time. Calls that silence something first copy what sounds
 * into tails, which Render fades out and the next Advance drops.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Adds `clip` from sample position `position` on, `step` clip samples per output sample (linear
// interpolation between samples), into out[from...]; with `fade` samples, only that many, with the
// gain falling to 0 across them.
void MixClip(const AudioClip& clip, double position, double step, bool loop, float gain, std::span<float> out,
             size_t from, size_t fade = 0) {
  const std::vector<float>& s = clip.samples();
  const size_t n = s.size();
  if (n == 0 || gain <= 0 || step <= 0) return;
  const auto end = static_cast<double>(n);
  if (position < 0) position = 0;
  // A looping start past the end is wrapped, so position 250 in a 100-sample clip begins at 50.
  if (loop && position >= end) position = std::fmod(position, end);
  const size_t last = fade > 0 ? std::min(out.size(), from + fade) : out.size();
  const float fall = fade > 0 ? gain / static_cast<float>(fade) : 0.0f;
  for (size_t i = from; i < last; ++i) {
    if (position >= end) {
      if (!loop) return;
      // fmod rather than one subtraction, because a high pitch on a very short clip can step over
      // several lengths at once.
      position = std::fmod(position, end);
    }
    const auto i0 = static_cast<size_t>(position);
    // The last sample blends towards sample 0 in a loop, which keeps the seam smooth, and towards
    // itself otherwise, so the index stays below n.
    const size_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
    const auto frac = static_cast<float>(position - static_cast<double>(i0));
    out[i] += gain * (s[i0] + (s[i1] - s[i0]) * frac);
    gain -= fall;
    position += step;
  }
}

}  // namespace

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
  // Must run before the state is reset, since the tails are built from the old _state, _time and
  // _voices.
  CutToTails();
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
  CutToTails();
  _paused = false;
  _time = 0;
  if (!clip) {
    _state = State::Stopped;
    return;
  }
  _state = State::Pending;
  _delay = seconds;
  Wake();
}

// Needs a clip, which both callers check. `into` is real seconds already past the start: a 0.010 s
// delay met by a 0.016 s frame leaves 0.006, which at pitch 2 puts _time at 0.012.
void AudioSource::StartClip(float into) {
  _state = State::Playing;
  _time = 0;
  Wake();
  World::Current().GetSystem<AudioDevice>().Record(*this, *clip, false, EffectiveVolume());
  // A clip shorter than the overshoot of its delayed start may already be over.
  AdvanceClip(into * std::fabs(pitch));
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
  if (!oneShotClip || !CanPlay("PlayOneShot")) return;
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  World::Current().GetSystem<AudioDevice>().Record(*this, *oneShotClip, true, EffectiveVolume() * scale);
  // A clip of zero length is still recorded by the device but gets no voice.
  if (oneShotClip->length > 0) {
    _voices.push_back({oneShotClip, oneShotClip->length, scale});
    Wake();
  }
}

void AudioSource::Pause() {
  if (_state == State::Stopped && _voices.empty()) return;
  // Has to come before _paused is set, because CutToTails does nothing on a paused source.
  CutToTails();
  _paused = true;
}

void AudioSource::UnPause() {
  _paused = false;
  if (MayBeHeard()) Wake();
}

void AudioSource::Wake() {
  if (_awake) return;
  if (AudioDevice* device = World::Current().FindSystem<AudioDevice>()) device->Wake(*this);
}

void AudioSource::Stop() {
  // The tails made here outlive the reset below, so the cut sound still fades in the next mix.
  CutToTails();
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
  // A time equal to the length is allowed; the next Advance that moves the clip then ends it or
  // wraps it.
  _time = std::clamp(seconds, 0.0f, clip->length);
}

// A group that no loaded mixer has leaves the gain at 1, so the source plays at its own volume.
float AudioSource::EffectiveVolume() const {
  float gain = 1;
  if (!outputGroup.empty()) {
    Assets::AnyLoaded<AudioMixer>([&](const AudioMixer& mixer) {
      if (!mixer.HasGroup(outputGroup)) return false;
      gain = mixer.GroupGain(outputGroup);
      return true;
    });
  }
  return std::clamp(volume, 0.0f, 1.0f) * gain;
}

void AudioSource::OnEnable() {
  World::Current().GetSystem<AudioDevice>().Register(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  _tails.clear();  // an unregistered source is not mixed
  if (AudioDevice* device = World::Current().FindSystem<AudioDevice>()) device->Unregister(*this);
}

void AudioSource::Advance(float realDelta) {
  // Dropped even when paused or when no time passed, so a cut sound is mixed for one frame at
  // most.
  _tails.clear();
  if (_paused || realDelta <= 0) return;
  const float step = realDelta * std::fabs(pitch);
  // Remaining time is in clip seconds, so pitch shortens it: at pitch 2 a 1 s voice is over after
  // 0.5 s.
  for (Voice& v : _voices) v.remaining -= step;
  std::erase_if(_voices, [](const Voice& v) { return v.remaining <= 0; });

  if (_state == State::Pending) {
    // The delay runs in real seconds and ignores pitch.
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

void AudioSource::Render(std::span<float> out) const {
  constexpr double RATE = AudioOutput::SAMPLE_RATE;
  const double step = std::fabs(pitch);
  // 0.005 s at 22050 Hz gives 110 samples of fade.
  const auto release = static_cast<size_t>(RELEASE_SECONDS * RATE);
  for (const Tail& t : _tails) MixClip(*t.clip, t.position, step, t.loop, t.gain, out, 0, release);
  if (_paused || out.empty() || (_state == State::Stopped && _voices.empty())) return;
  const float gain = EffectiveVolume();
  if (gain <= 0) return;
  for (const Voice& v : _voices) {
    // Length minus remaining is how far the voice has played: 0.5 s with 0.3 s left starts at
    // sample 4410.
    MixClip(*v.clip, (v.clip->length - v.remaining) * RATE, step, false, gain * v.volumeScale, out, 0);
  }
  if (!clip) return;
  if (_state == State::Pending) {
    // A delay of 0.1 s begins at sample 2205 of this buffer; if the buffer is shorter, a later
    // frame starts the clip.
    const auto start = static_cast<size_t>(std::llround(static_cast<double>(_delay) * RATE));
    if (start < out.size()) MixClip(*clip, 0, step, loop, gain, out, start);
  } else if (_state == State::Playing) {
    MixClip(*clip, static_cast<double>(_time) * RATE, step, loop, gain, out, 0);
  }
}

void AudioSource::CutToTails() {
  // A paused source was already cut when it was paused, so a Stop or Play after that adds no
  // second fade.
  if (_paused || (_state != State::Playing && _voices.empty())) return;
  const AudioDevice* device = World::Current().FindSystem<AudioDevice>();
  if (device == nullptr || device->output() == nullptr) return;
  const float gain = EffectiveVolume();
  if (gain <= 0) return;
  constexpr double RATE = AudioOutput::SAMPLE_RATE;
  if (_state == State::Playing && clip)
    _tails.push_back({clip, static_cast<double>(_time) * RATE, loop, gain});
  for (const Voice& v : _voices) {
    _tails.push_back({v.clip, (v.clip->length - v.remaining) * RATE, false, gain * v.volumeScale});
  }
  // A stopped source with tails must still reach the device's mix, and a later Advance must clear
  // them.
  if (!_tails.empty()) Wake();
}

// Shared by the normal frame step and a late delayed start. A looping 1 s clip at 0.9 moved by
// 0.25 wraps to 0.15; one that does not loop stops at 0, while one-shot voices play on.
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
