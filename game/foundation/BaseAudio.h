#pragma once
// Base of every sound source of the game: drives the one engine AudioSource on its own object,
// fetched in the creation step. Playback runs on real time, so paused games keep their sounds.

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/Reflect.h"

namespace game {

class BaseAudio : public engine::Component {
 public:
  // The creation step: fetches the source.
  void Awake() override;

  // Plays the clip once after `delay` seconds; when it has ended (at once for a missing clip),
  // runs `complete` and then Stop(). The wait is a routine on this component: it ends, without
  // `complete`, when the object is deactivated or destroyed first. A source has one such wait: a
  // play that comes while an earlier one is still waited for (the earlier clip cut short) joins it,
  // and once the source has stopped every play's `complete` runs, in order of play, before Stop().
  void PlayOnceShot(const std::shared_ptr<engine::AudioClip>& clip, float delay = 0,
                    std::function<void()> complete = nullptr);
  // Loops the clip from its start.
  void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip);
  bool IsPlaying() const;
  void Pause();
  void Resume();
  // Stops the source, clears its clip and deactivates the object (a pooled source returns to the pool).
  void Stop();

  engine::AudioSource* source() const { return _source.get(); }

  static void Reflect(engine::TypeBuilder<BaseAudio>& t);

 protected:
  engine::Ref<engine::AudioSource> _source;

 private:
  engine::Routine WaitForEnd();
  void Finish();

  engine::RoutineHandle _wait;
  // The completions of the plays the running wait answers; both lists keep their room.
  std::vector<std::function<void()>> _completions;
  std::vector<std::function<void()>> _finishing;
};

}  // namespace game
