#include "game/foundation/Bgm.h"

#include "engine/core/World.h"

namespace game {

namespace {
engine::Ref<Bgm>& Registered() {
  static engine::Ref<Bgm> bgm;
  return bgm;
}
}  // namespace

Bgm* Bgm::Instance() { return Registered().get(); }

void Bgm::Awake() {
  if (Bgm* current = Registered().get(); current != nullptr && current != this) {
    engine::Destroy(this);
    return;
  }
  Registered() = this;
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
