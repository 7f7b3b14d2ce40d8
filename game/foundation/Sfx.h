#pragma once
// One pooled effect source of the SoundManager: free exactly while its object is inactive.

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/BaseAudio.h"

namespace game {

class Sfx final : public BaseAudio {
 public:
  // A loop keeps the source taken until someone stops it; a one-shot frees it when it ends.
  void Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float delay = 0,
            std::function<void()> complete = nullptr);
  // The clip currently set on the source.
  std::shared_ptr<engine::AudioClip> srcClip() const;

  static void Reflect(engine::TypeBuilder<Sfx>& t);
};

}  // namespace game
