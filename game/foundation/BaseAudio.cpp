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
  const bool joining = engine::IsCoroutineRunning(_wait);
  // Completions left by a wait that deactivation cut short never run.
  if (!joining) _completions.clear();
  if (complete) _completions.push_back(std::move(complete));
  if (!joining) {
    _wait = engine::StartCoroutine(this, WaitForEnd());
  } else if (!IsPlaying()) {
    Finish();
  }
}

engine::Routine BaseAudio::WaitForEnd() {
  while (IsPlaying()) co_await engine::NextFrame();
  Finish();
}

void BaseAudio::Finish() {
  // A completion that plays this source again has its play cut by the Stop() below, as it would
  // be after a single play; the completions it adds are dropped with it.
  if (!_finishing.empty()) return;
  std::swap(_completions, _finishing);
  for (const std::function<void()>& complete : _finishing) complete();
  _finishing.clear();
  Stop();
  _completions.clear();
  engine::StopCoroutine(_wait);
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
