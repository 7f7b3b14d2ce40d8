#pragma once
// The per-object sound source of level objects, enemies and the player, with its clip preset on the
// source. A looping sound is never cut by Play(clip, isLoop).

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/BaseAudio.h"

namespace game {

class SimpleAudio final : public BaseAudio {
 public:
  bool autoPlay = false;
  bool loop = false;

  void Start() override;

  // The preset clip from its start.
  void Play();
  // Ignored while the source plays a looping sound; otherwise sets the loop flag and the clip and plays.
  void Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop);
  // The loop flag only.
  void SetLoop(bool autoLoop);

  static void Reflect(engine::TypeBuilder<SimpleAudio>& t);
};

}  // namespace game
