#include "game/foundation/BaseAudio.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"

namespace game {

void BaseAudio::Awake() { _source = GetComponent<engine::AudioSource>(); }

void BaseAudio::PlayOnceShot(const std::shared_ptr<engine::AudioClip>& clip, float delay,
                             std::function<void()> complete) {
  if (!_source) return;
  _source->clip = clip;
  _source->loop = false;
  _source->PlayDelayed(delay);
  engine::StartCoroutine(this, WaitForEnd(std::move(complete)));
}

engine::Routine BaseAudio::WaitForEnd(std::function<void()> complete) {
  while (IsPlaying()) co_await engine::NextFrame();
  if (complete) complete();
  Stop();
}

void BaseAudio::PlayLoop(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!_source) return;
  _source->clip = clip;
  _source->loop = true;
  _source->Play();
}

bool BaseAudio::IsPlaying() const { return _source && _source->isPlaying(); }

void BaseAudio::Pause() {
  if (_source) _source->Pause();
}

void BaseAudio::Resume() {
  if (_source) _source->UnPause();
}

void BaseAudio::Stop() {
  if (_source) {
    _source->Stop();
    _source->clip = nullptr;
  }
  if (engine::IsAlive(gameObject())) gameObject()->SetActive(false);
}

void BaseAudio::Reflect(engine::TypeBuilder<BaseAudio>& t) { t.Base<engine::Component>(); }

ENGINE_REGISTER_TYPE(BaseAudio)

}  // namespace game
