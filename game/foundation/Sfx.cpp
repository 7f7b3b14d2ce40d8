/*
 * Routes a sound to the looping or the one-shot playback of BaseAudio; a loop ignores the delay
 * and drops the complete callback.
 */
#include "game/foundation/Sfx.h"

namespace game {

void Sfx::Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float delay,
               std::function<void()> complete) {
  if (isLoop) {
    PlayLoop(clip);
  } else {
    PlayOnceShot(clip, delay, std::move(complete));
  }
}

std::shared_ptr<engine::AudioClip> Sfx::srcClip() const { return _source ? _source->clip : nullptr; }

void Sfx::Reflect(engine::TypeBuilder<Sfx>& t) { t.Base<BaseAudio>(); }

ENGINE_REGISTER_TYPE(Sfx)

}  // namespace game
