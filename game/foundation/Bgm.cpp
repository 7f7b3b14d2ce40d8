#include "game/foundation/Bgm.h"

#include "engine/core/World.h"
#include "game/foundation/SingletonRegistry.h"

namespace game {

Bgm* Bgm::Instance() { return SingletonRegistry<Bgm>::Instance(); }

void Bgm::Awake() {
  // The first music source wins; a later one leaves its object (which may carry other work) alone.
  if (!SingletonRegistry<Bgm>::Register(this, SingletonPolicy::KeepFirst, SingletonLoser::ComponentOnly))
    return;
  BaseAudio::Awake();
}

void Bgm::Stop() {
  if (!_source) return;
  _source->Stop();
  _source->clip = nullptr;
}

bool Bgm::IsPlayingClip(const std::shared_ptr<engine::AudioClip>& clip) const {
  return _source && _source->clip == clip;
}

void Bgm::Reflect(engine::TypeBuilder<Bgm>& t) { t.Base<BaseAudio>(); }

ENGINE_REGISTER_TYPE(Bgm)

}  // namespace game
