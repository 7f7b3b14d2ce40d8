#pragma once
// The scene's music source. The first instance registers; a later one removes only its own
// component, leaving its object and the object's other components in place.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/BaseAudio.h"

namespace game {

class Bgm final : public BaseAudio {
 public:
  static Bgm* Instance();

  void Awake() override;

  void Play(const std::shared_ptr<engine::AudioClip>& clip) { PlayLoop(clip); }
  // Stops and clears the clip but leaves the object active.
  void Stop();
  bool IsPlaying() const { return BaseAudio::IsPlaying(); }
  // Whether the source's clip is this clip, playing or not.
  bool IsPlayingClip(const std::shared_ptr<engine::AudioClip>& clip) const;

  static void Reflect(engine::TypeBuilder<Bgm>& t);
};

}  // namespace game
