#pragma once
// One animation playing (or queued, or mixing out) on one track of an AnimationState.
//
// Callbacks (engine::Action, so a handler added with an owner is skipped once the owner is gone),
// each entry's own first, then the state-wide ones:
// - onStart: the entry became current;
// - onInterrupt: another entry replaced it (it may still mix out);
// - onEnd: it is gone for good (mix-out finished, track cleared, or replaced without a mix);
// - onComplete: the current entry reached the end of its animation: once for a non-looping entry,
//   at the end of every loop for a looping one; never for an entry that was replaced;
// - onEvent: a named event of the animation was passed (every loop), only while current.
// Lifetime: an entry stays readable until the AnimationState update after its End; do not keep
// a pointer longer than that.

#include <cstdint>
#include <limits>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/serialize/Event.h"

namespace engine {

class TrackEntry;

// An event passed by an animation: the data's event with its values.
struct SkeletonEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class TrackEntry final {
 public:
  static constexpr const char* EMPTY_ANIMATION_NAME = "<empty>";

  bool loop = false;
  float timeScale = 1;
  // Seconds over which the previous entry mixes out when this one replaces it.
  float mixDuration = 0;
  // Track time after which the entry ends on its own (the empty animation: its mix duration).
  float trackEnd = std::numeric_limits<float>::infinity();

  Action<TrackEntry*> onStart;
  Action<TrackEntry*> onInterrupt;
  Action<TrackEntry*> onEnd;
  Action<TrackEntry*> onComplete;
  Action<TrackEntry*, const SkeletonEvent&> onEvent;

  const std::string& animationName() const { return _animation->name; }
  const SkeletonAnimationData& animation() const { return *_animation; }
  bool isEmptyAnimation() const;
  float duration() const { return _animation->duration; }
  int trackIndex() const { return _trackIndex; }

  // Seconds since the entry started (scaled by its time scale), growing past the duration.
  float trackTime() const { return _trackTime; }
  // Jumps without passing events or completions on the way.
  void SetTrackTime(float seconds);
  // Time within the animation: wrapped for a loop, held at the end otherwise.
  float animationTime() const;
  // Seconds left before a queued entry starts (measured on the previous entry's track time).
  float delay() const { return _delay; }
  // How far the mix from the previous entry has come, 0..mixDuration.
  float mixTime() const { return _mixTime; }
  // 0..1 progress of that mix (1 without one).
  float MixAlpha() const;
  // Completed at least once.
  bool isComplete() const { return _completions > 0; }
  // The entry this one is mixing from, the one queued after it.
  TrackEntry* mixingFrom() const { return _mixingFrom; }
  TrackEntry* next() const { return _next; }
  bool hasEnded() const { return _ended; }
  bool wasInterrupted() const { return _interrupted; }

  // Track time at which this entry's next completion happens.
  float TrackComplete() const;

 private:
  friend class AnimationState;

  const SkeletonAnimationData* _animation = nullptr;
  int _trackIndex = 0;
  float _trackTime = 0;
  float _delay = 0;
  float _mixTime = 0;
  TrackEntry* _mixingFrom = nullptr;
  TrackEntry* _mixingTo = nullptr;
  TrackEntry* _next = nullptr;
  TrackEntry* _previous = nullptr;
  bool _applied = false;
  bool _interrupted = false;
  // Serial of the state's callback queue when the entry was interrupted or ended (0: never).
  uint64_t _stoppedAt = 0;
  bool _ended = false;
  int _completions = 0;
  // Event scanning: the loop being scanned and the local time scanned up to (-1: not yet).
  int _cycle = 0;
  float _localLast = -1;
};

}  // namespace engine
