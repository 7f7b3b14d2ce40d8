#pragma once
// A sound source on an object. Playback runs on real time (unscaled frame time): a paused game
// (time scale 0) keeps its music and effects going. The audio device advances every enabled
// source at the start of each frame, so a clip started during frame N has played N+1's delta at
// frame N+1.
//
// Contracts:
// - isPlaying() is true while the clip plays, while a PlayDelayed start is pending, and while a
//   PlayOneShot voice still sounds; a paused source does not count as playing.
// - Play/PlayDelayed restart the source's clip from the start; PlayOneShot never touches `clip`
//   or `time` and its voices overlap.
// - A missing clip plays nothing (isPlaying stays false). A disabled or inactive source does not
//   play (logged); disabling a source stops it.
// Scene data: {"type": "AudioSource", "clip": "jump", "loop": false, "volume": 1, "pitch": 1,
//              "playOnAwake": false, "outputGroup": "Sfx"}

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

class AudioSource final : public Component {
 public:
  // A sound cut off while it plays (Stop, Pause, a restart) fades out over this long in the mix
  // rather than stopping mid-wave, which clicks.
  static constexpr float RELEASE_SECONDS = 0.005f;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0..1, clamped when used
  float pitch = 1;   // playback rate; negative values play at their magnitude
  // Plays the clip whenever the source becomes enabled.
  bool playOnAwake = true;
  // Mixer group the source is routed to (see AudioMixer); empty for none.
  std::string outputGroup;

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();

  bool isPlaying() const;
  bool isPaused() const { return _paused; }
  // A PlayDelayed start is still waiting.
  bool isPending() const { return _state == State::Pending; }
  // Seconds into the clip (0 while stopped or pending).
  float time() const { return _time; }
  void SetTime(float seconds);

  // Source volume times the gain of its mixer group.
  float EffectiveVolume() const;

  void OnEnable() override;
  void OnDisable() override;

  // Called by the audio device once per frame with the real seconds elapsed.
  void Advance(float realDelta);
  // Adds what the source sounds over the next out.size() samples to `out`, from its state before
  // the matching Advance: a pending start begins at its sample, a loop wraps, a clip that ends
  // leaves the rest silent, a sound cut since the last Advance fades out. Changes nothing.
  void Render(std::span<float> out) const;

  static void Reflect(TypeBuilder<AudioSource>& t);

 private:
  friend class AudioDevice;
  enum class State { Stopped, Pending, Playing };
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float remaining = 0;
    float volumeScale = 1;
  };
  struct Tail {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in samples
    bool loop = false;
    float gain = 0;
  };

  bool CanPlay(const char* operation) const;
  // Something to mix or to advance: a sound cut to fade out, or a clip, delayed start or one-shot
  // voice running unpaused.
  bool MayBeHeard() const {
    return !_tails.empty() || (!_paused && (_state != State::Stopped || !_voices.empty()));
  }
  // Tells the device, which advances and mixes only the sources that may be heard.
  void Wake();
  void StartClip(float into);
  void AdvanceClip(float step);
  // Keeps what sounds now as tails for the next mix (only when the device has an output).
  void CutToTails();

  State _state = State::Stopped;
  bool _paused = false;
  float _delay = 0;
  float _time = 0;
  std::vector<Voice> _voices;
  std::vector<Tail> _tails;
  uint64_t _registration = 0;  // the device's count of registrations when it took this one; 0: none
  bool _awake = false;         // among the device's sources that may be heard
};

}  // namespace engine
