/*
 * Drives the source inherited from BaseAudio: Start copies the authored loop flag onto it before
 * any automatic play, and every call is skipped when there is no source.
 */
#include "game/foundation/SimpleAudio.h"

namespace game {

void SimpleAudio::Start() {
  if (!_source) return;
  _source->loop = loop;
  if (autoPlay) _source->Play();
}

void SimpleAudio::Play() {
  if (_source) _source->Play();
}

void SimpleAudio::Play(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop) {
  if (!_source) return;
  // A running one-shot passes this test and is replaced.
  if (_source->isPlaying() && _source->loop) return;
  _source->loop = isLoop;
  _source->clip = clip;
  _source->Play();
}

void SimpleAudio::SetLoop(bool autoLoop) {
  if (_source) _source->loop = autoLoop;
}

void SimpleAudio::Reflect(engine::TypeBuilder<SimpleAudio>& t) {
  // Play is overloaded, so the typed pointer selects the form without arguments.
  void (SimpleAudio::*play)() = &SimpleAudio::Play;
  t.Base<BaseAudio>()
      .Field("autoPlay", &SimpleAudio::autoPlay)
      .Field("loop", &SimpleAudio::loop)
      .Method("Play", play)
      .Method("SetLoop", &SimpleAudio::SetLoop);
}

ENGINE_REGISTER_TYPE(SimpleAudio)

}  // namespace game
