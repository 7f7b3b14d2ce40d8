/*
 * Works out an entry's times: the position within the animation, the mix progress and the next
 * completion.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>
#include <cstring>

namespace engine {

bool TrackEntry::isEmptyAnimation() const { return _animation->name == EMPTY_ANIMATION_NAME; }

void TrackEntry::SetTrackTime(float seconds) {
  _trackTime = std::max(0.0f, seconds);
  const float d = duration();
  if (loop && d > 0) {
    // Event scanning resumes from here, so skipped events do not fire. Looping with d 2, a jump to
    // 5 gives cycle 2 and local time 1.
    _cycle = static_cast<int>(std::floor(_trackTime / d));
    _localLast = _trackTime - static_cast<float>(_cycle) * d;
  } else {
    _cycle = 0;
    _localLast = std::min(_trackTime, d);
  }
}

float TrackEntry::animationTime() const {
  const float d = duration();
  if (d <= 0) return 0;
  if (loop) return std::fmod(_trackTime, d);
  return std::min(_trackTime, d);
}

float TrackEntry::MixAlpha() const {
  if (_mixingFrom == nullptr || mixDuration <= 0) return 1;
  return std::min(1.0f, _mixTime / mixDuration);
}

float TrackEntry::TrackComplete() const {
  const float d = duration();
  if (d != 0) {
    // With d 2, track time 5 gives 6, and exactly 4 also gives 6.
    if (loop) return d * static_cast<float>(1 + static_cast<int>(_trackTime / d));
    if (_trackTime < d) return d;
  }
  return _trackTime;
}

}  // namespace engine
