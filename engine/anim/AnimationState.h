#pragma once
// Tracks of animations over one skeleton data. Each track has a current entry, a queue of entries
// to follow it and the entries mixing out from it; higher tracks play over lower ones.
//
// Contracts:
// - SetAnimation replaces the track's current entry (it gets Interrupt now and End once its
//   mix-out of the new entry's mixDuration has passed, at the next Update without a mix) and
//   drops what was queued behind it. An entry replaced before any Update ever advanced it ends at
//   once and the new entry mixes from what played before it.
// - AddAnimation queues behind the last entry of the track; a delay <= 0 starts it when the
//   previous entry completes (its next loop end for a loop) minus its mix, plus the delay. On an
//   empty track it starts at once (after a positive delay).
// - The empty animation has no duration; an entry of it completes at its first update and ends
//   the track after its mix duration, which mixes the previous animation out.
// - An unknown animation name logs and returns nullptr; the track is left as it was.
// - Callbacks (see TrackEntry) run after the state has changed; they may set, add and clear
//   animations, whose own callbacks run after them in order. Completions and events of an entry
//   that was replaced meanwhile are dropped.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/serialize/Event.h"

namespace engine {

class AnimationState final {
 public:
  AnimationState() = default;
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;

  Action<TrackEntry*> onStart;
  Action<TrackEntry*> onInterrupt;
  Action<TrackEntry*> onEnd;
  Action<TrackEntry*> onComplete;
  Action<TrackEntry*, const SkeletonEvent&> onEvent;

  TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
  TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
  TrackEntry* AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
  void SetEmptyAnimations(float mixDuration);
  TrackEntry* GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();
  int trackCount() const { return static_cast<int>(_tracks.size()); }

  // Advances every track by `delta` seconds (times timeScale) and runs the callbacks due.
  void Update(float delta);

  const std::shared_ptr<const SkeletonData>& data() const { return _data; }
  // Inside Update or a callback of this state.
  bool busy() const { return _updating || _draining; }

 private:
  enum class EventKind { Start, Interrupt, End, Complete, Event };
  struct Queued {
    EventKind kind = EventKind::Start;
    TrackEntry* entry = nullptr;
    SkeletonEvent event;
    uint64_t serial = 0;
  };

  const SkeletonAnimationData* Find(std::string_view name, const char* operation) const;
  TrackEntry* NewEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop, TrackEntry* last);
  TrackEntry* SetEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop);
  TrackEntry* AddEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop, float delay);
  void SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt);
  void UpdateTrack(int trackIndex, float delta);
  void UpdateMixingFrom(TrackEntry& to, float delta);
  void Advance(TrackEntry& entry, float entryDelta);
  void DropQueue(TrackEntry& entry);
  void EndEntry(TrackEntry& entry);
  void Retire(TrackEntry& entry);
  void RecycleRetired();
  void RecycleEarlierFrames();
  static void Recycle(TrackEntry& entry);
  void Queue(EventKind kind, TrackEntry& entry, SkeletonEvent event = {});
  void MarkStopped(TrackEntry& entry);
  void Drain();
  TrackEntry*& Track(int trackIndex);

  std::shared_ptr<const SkeletonData> _data;
  std::vector<TrackEntry*> _tracks;
  std::vector<std::unique_ptr<TrackEntry>> _live;
  std::vector<std::unique_ptr<TrackEntry>> _retired;
  std::vector<std::unique_ptr<TrackEntry>> _spare;
  std::vector<Queued> _queue;
  uint64_t _serial = 0;
  int64_t _retiredFrame = 0;  // frame of the last entry retired
  bool _draining = false;
  bool _updating = false;
};

}  // namespace engine
