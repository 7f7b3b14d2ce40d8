#pragma once
// The audio output of the current world. The default device is silent and keeps a log of every
// sound that started, so tests can assert on what played and when. Get it with
// World::Current().GetSystem<AudioDevice>() or read the log through AudioDevice::PlayLog().
//
// Contracts:
// - Runs first in the input phase: sources advance by the frame's real (unscaled) delta before
//   any input handler runs.
// - A log entry is written when a sound actually starts: at Play(), when a PlayDelayed wait
//   ends, and at PlayOneShot. A looping clip wrapping around is the same sound (no new entry).

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class AudioClip;

struct PlayRecord {
  std::string clip;    // the clip's name
  std::string source;  // the source's object name
  float time = 0;      // Time::unscaledTime() of the frame the sound started in
  bool oneShot = false;
  float volume = 1;  // effective volume at the start (source volume x mixer gain x one-shot scale)
};

class AudioDevice final : public System {
 public:
  int Priority() const override { return -1000; }
  void OnInput() override;
  void OnComponentDestroyed(Component& component) override;

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void Record(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume);

  const std::vector<PlayRecord>& log() const { return _log; }
  void ClearLog() { _log.clear(); }

  // The current world's log.
  static const std::vector<PlayRecord>& PlayLog();
  static void ClearPlayLog();
  // How many log entries name this clip.
  static int CountPlays(const std::string& clipName);

 private:
  std::vector<Ref<AudioSource>> _sources;
  std::vector<PlayRecord> _log;
};

}  // namespace engine
