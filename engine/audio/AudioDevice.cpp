#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void AudioDevice::OnInput() {
  const float delta = Time::unscaledDeltaTime();
  std::erase_if(_sources, [](const Ref<AudioSource>& s) { return s.get() == nullptr; });
  // Advancing never adds or removes sources; an index walk stays safe if it ever did.
  for (size_t i = 0; i < _sources.size(); ++i) {
    if (AudioSource* s = _sources[i].get(); s != nullptr && s->isActiveAndEnabled()) s->Advance(delta);
  }
}

void AudioDevice::OnComponentDestroyed(Component& component) {
  if (auto* source = dynamic_cast<AudioSource*>(&component)) Unregister(*source);
}

void AudioDevice::Register(AudioSource& source) {
  if (std::none_of(_sources.begin(), _sources.end(),
                   [&](const Ref<AudioSource>& s) { return s.get() == &source; })) {
    _sources.emplace_back(&source);
  }
}

void AudioDevice::Unregister(AudioSource& source) {
  std::erase_if(_sources,
                [&](const Ref<AudioSource>& s) { return s.get() == &source || s.get() == nullptr; });
}

void AudioDevice::Record(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) {
  PlayRecord r;
  r.clip = clip.name;
  r.source = source.gameObject() != nullptr ? source.gameObject()->name : std::string();
  r.time = Time::unscaledTime();
  r.oneShot = oneShot;
  r.volume = volume;
  _log.push_back(std::move(r));
}

const std::vector<PlayRecord>& AudioDevice::PlayLog() {
  return World::Current().GetSystem<AudioDevice>().log();
}

void AudioDevice::ClearPlayLog() { World::Current().GetSystem<AudioDevice>().ClearLog(); }

int AudioDevice::CountPlays(const std::string& clipName) {
  const auto& log = PlayLog();
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const PlayRecord& r) { return r.clip == clipName; }));
}

}  // namespace engine
