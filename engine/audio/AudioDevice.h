#pragma once
// The sound of the current world: advances every source that may be heard (a silent one costs no
// time per frame), keeps a log of every sound that started, so tests can assert on what played
// and when, and, when it has an output (the sound card, a WAV file), mixes what the sources play
// into it. Without an output (the default: tests, headless runs)
// it is silent and mixes nothing. Get it with World::Current().GetSystem<AudioDevice>() or read the
// log through AudioDevice::PlayLog().
//
// Contracts:
// - Runs first in the input phase: sources advance by the frame's real (unscaled) delta before
//   any input handler runs.
// - A log entry is written when a sound actually starts: at Play(), when a PlayDelayed wait
//   ends, and at PlayOneShot. A looping clip wrapping around is the same sound (no new entry).
// - Mixing follows the frame clock: the samples of a frame cover its real delta (rounded on the
//   running total, so no sample is lost), and a sound logged at time T starts at sample
//   T x SAMPLE_RATE of the output. The same frames give the same samples.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
struct TypeInfo;
class AudioClip;

// The names point into storage kept for the process's life (each distinct name once), so writing
// a record allocates nothing once its names have been seen, and a copied log outlives its world.
struct PlayRecord {
  std::string_view clip;    // the clip's name
  std::string_view source;  // the source's object name
  float time = 0;           // Time::unscaledTime() of the frame the sound started in
  bool oneShot = false;
  bool loop = false;  // the source was looping when the sound started
  float volume = 1;   // effective volume at the start (source volume x mixer gain x one-shot scale)
};

class AudioDevice final : public System {
 public:
  int Priority() const override { return -1000; }
  void OnInput() override;
  void OnComponentDestroyed(Component& component) override;

  // Replaces the output (nullptr: silent). Mixing starts at the output's first sample.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput* output() const { return _output.get(); }
  // Mixes `realDelta` seconds of what the sources play into the output (nothing without one).
  // The input phase calls it before it advances the sources.
  void Mix(float realDelta);

  // Registering also keeps the names the source's plays will log (its clip's and its object's);
  // the first source gives the log room for the plays of a long level.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  // A registered source that may now sound (it started, paused or cut a sound, or resumed) joins
  // the sources the frame advances and mixes; it leaves them once quiet, so a silent source costs
  // nothing per frame. Sources keep their order of registration.
  void Wake(AudioSource& source);
  void Record(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume);

  const std::vector<PlayRecord>& log() const { return _log; }
  void ClearLog() { _log.clear(); }

  // A name as the log keeps it: every distinct name once, for the process's life. Clips keep
  // theirs when loaded.
  static std::string_view KeepName(std::string_view name);

  // The current world's log: its newest plays, at most a few thousand.
  static const std::vector<PlayRecord>& PlayLog();
  static void ClearPlayLog();
  // How many log entries name this clip.
  static int CountPlays(const std::string& clipName);

 private:
  // The registered sources that may sound, in registration order.
  std::vector<Ref<AudioSource>> _awake;
  uint64_t _registrations = 0;
  const TypeInfo* _sourceType = nullptr;  // the registered type of every source
  std::vector<PlayRecord> _log;
  std::unique_ptr<AudioOutput> _output;
  double _mixedSeconds = 0;
  int64_t _mixedSamples = 0;
  std::vector<float> _buffer;
};

}  // namespace engine
