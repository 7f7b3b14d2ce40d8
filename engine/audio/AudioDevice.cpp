#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The log keeps the newest plays: a full log drops its older half, so a long session's log stays
// within the room reserved for it and never allocates again.
constexpr size_t LOG_RESERVE = 4096;
// Room for the sources that sound at once in a busy level, so a start in play does not grow it.
constexpr size_t AWAKE_RESERVE = 64;
}  // namespace

// The names are authored (clips, scene objects), so the set stays small.
std::string_view AudioDevice::KeepName(std::string_view name) {
  static std::set<std::string, std::less<>> names;
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return *it;
}

void AudioDevice::OnInput() {
  const float delta = Time::unscaledDeltaTime();
  Mix(delta);
  if (_awake.empty()) return;
  // Advancing never wakes another source; an index walk stays safe if it ever did.
  for (size_t i = 0; i < _awake.size(); ++i) {
    if (AudioSource* s = _awake[i].get(); s != nullptr && s->isActiveAndEnabled()) s->Advance(delta);
  }
  std::erase_if(_awake, [](const Ref<AudioSource>& ref) {
    AudioSource* s = ref.get();
    if (s != nullptr && s->MayBeHeard()) return false;
    if (s != nullptr) s->_awake = false;
    return true;
  });
}

void AudioDevice::SetOutput(std::unique_ptr<AudioOutput> output) {
  _output = std::move(output);
  _mixedSeconds = 0;
  _mixedSamples = 0;
}

void AudioDevice::Mix(float realDelta) {
  if (!_output || realDelta <= 0) return;
  _mixedSeconds += static_cast<double>(realDelta);
  const int64_t total = std::llround(_mixedSeconds * AudioOutput::SAMPLE_RATE);
  const int64_t count = total - _mixedSamples;
  if (count <= 0) return;
  _mixedSamples = total;
  _buffer.assign(static_cast<size_t>(count), 0.0f);
  for (const Ref<AudioSource>& ref : _awake) {
    if (const AudioSource* s = ref.get(); s != nullptr && s->isActiveAndEnabled()) s->Render(_buffer);
  }
  _output->Write(_buffer);
}

void AudioDevice::OnComponentDestroyed(Component& component) {
  // Sources are of one final class: its registered type tells them apart without a cast. Before
  // the first registration no source needs letting go.
  if (_sourceType == nullptr || component.GetTypeInfo() != _sourceType) return;
  Unregister(static_cast<AudioSource&>(component));
}

void AudioDevice::Register(AudioSource& source) {
  if (_sourceType == nullptr) _sourceType = source.GetTypeInfo();
  if (source._registration == 0) {
    source._registration = ++_registrations;
    if (source.MayBeHeard()) Wake(source);
  }
  if (_log.capacity() == 0) {
    _log.reserve(LOG_RESERVE);
    _awake.reserve(AWAKE_RESERVE);
  }
  if (source.clip) KeepName(source.clip->name);
  if (source.gameObject() != nullptr) KeepName(source.gameObject()->name);
}

void AudioDevice::Unregister(AudioSource& source) {
  source._registration = 0;
  source._awake = false;
  std::erase_if(_awake, [&](const Ref<AudioSource>& s) { return s.get() == &source || s.get() == nullptr; });
}

void AudioDevice::Wake(AudioSource& source) {
  if (source._awake || source._registration == 0) return;
  source._awake = true;
  const auto later = std::find_if(_awake.begin(), _awake.end(), [&](const Ref<AudioSource>& s) {
    return s.get() != nullptr && s->_registration > source._registration;
  });
  _awake.emplace(later, &source);
}

void AudioDevice::Record(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) {
  PlayRecord r;
  r.clip = KeepName(clip.name);
  r.source = source.gameObject() != nullptr ? KeepName(source.gameObject()->name) : std::string_view();
  r.time = Time::unscaledTime();
  r.oneShot = oneShot;
  r.loop = !oneShot && source.loop;
  r.volume = volume;
  if (_log.size() >= LOG_RESERVE) _log.erase(_log.begin(), _log.begin() + LOG_RESERVE / 2);
  _log.push_back(r);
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
