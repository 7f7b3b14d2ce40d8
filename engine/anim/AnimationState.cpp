#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

const SkeletonAnimationData& EmptyAnimation() {
  static const SkeletonAnimationData empty{TrackEntry::EMPTY_ANIMATION_NAME, 0, {}};
  return empty;
}

// A queued entry whose predecessor has no end in sight cannot start through this many
// zero-length hand-overs in one update; the cap only guards against data loops.
constexpr int MAX_HANDOVERS_PER_UPDATE = 64;
// Loop iterations scanned for events in one update (a huge delta on a tiny loop).
constexpr int MAX_LOOPS_PER_UPDATE = 1000;

// Room for the one or two completion and event handlers a caller adds to an entry. A recycled
// entry keeps its lists' room, so setting an animation allocates nothing once the entries exist.
constexpr size_t HANDLER_ROOM = 2;

std::unique_ptr<TrackEntry> MakeEntry() {
  auto entry = std::make_unique<TrackEntry>();
  entry->onComplete.Reserve(HANDLER_ROOM);
  entry->onEvent.Reserve(HANDLER_ROOM);
  return entry;
}

}  // namespace

// Entries for a track's current animation, the one it mixes from and a queued one, with room in
// every list they pass through: a skeleton that switches between animations allocates nothing.
constexpr size_t RESERVED_ENTRIES = 4;

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  _live.reserve(RESERVED_ENTRIES);
  _retired.reserve(RESERVED_ENTRIES);
  _spare.reserve(RESERVED_ENTRIES);
  _queue.reserve(RESERVED_ENTRIES * 2);
  for (size_t i = 0; i < RESERVED_ENTRIES; ++i) _spare.push_back(MakeEntry());
}

TrackEntry*& AnimationState::Track(int trackIndex) {
  if (static_cast<size_t>(trackIndex) >= _tracks.size())
    _tracks.resize(static_cast<size_t>(trackIndex) + 1, nullptr);
  return _tracks[static_cast<size_t>(trackIndex)];
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return nullptr;
  return _tracks[static_cast<size_t>(trackIndex)];
}

const SkeletonAnimationData* AnimationState::Find(std::string_view name, const char* operation) const {
  const SkeletonAnimationData* found = _data ? _data->FindAnimation(name) : nullptr;
  if (found == nullptr) {
    Debug::LogWarning("AnimationState.{}: no animation \"{}\" in skeleton {}", operation, name,
                      _data ? _data->assetName : std::string("(none)"));
  }
  return found;
}

TrackEntry* AnimationState::NewEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop,
                                     TrackEntry* last) {
  std::unique_ptr<TrackEntry> owned;
  if (_spare.empty()) {
    owned = MakeEntry();
  } else {
    owned = std::move(_spare.back());
    _spare.pop_back();
  }
  TrackEntry* e = owned.get();
  e->_animation = &animation;
  e->_trackIndex = trackIndex;
  e->loop = loop;
  e->mixDuration = last != nullptr && _data ? _data->defaultMix : 0;
  _live.push_back(std::move(owned));
  return e;
}

// ---------------------------------------------------------------------------------------------
// Setting and queueing

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
  if (trackIndex < 0) {
    Debug::LogWarning("AnimationState.SetAnimation: negative track {}", trackIndex);
    return nullptr;
  }
  const SkeletonAnimationData* animation = Find(animationName, "SetAnimation");
  if (animation == nullptr) return nullptr;
  TrackEntry* e = SetEntry(trackIndex, *animation, loop);
  Drain();
  return e;
}

TrackEntry* AnimationState::SetEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop) {
  RecycleEarlierFrames();
  TrackEntry* current = Track(trackIndex);
  bool interrupt = true;
  if (current != nullptr) {
    if (!current->_applied) {
      // Never shown: replace it outright and mix from what played before it.
      Track(trackIndex) = current->_mixingFrom;
      if (current->_mixingFrom != nullptr) current->_mixingFrom->_mixingTo = nullptr;
      current->_mixingFrom = nullptr;
      current->_interrupted = true;
      MarkStopped(*current);
      Queue(EventKind::Interrupt, *current);
      DropQueue(*current);
      EndEntry(*current);
      current = Track(trackIndex);
      interrupt = false;
    } else {
      DropQueue(*current);
    }
  }
  TrackEntry* e = NewEntry(trackIndex, animation, loop, current);
  SetCurrent(trackIndex, e, interrupt);
  return e;
}

void AnimationState::SetCurrent(int trackIndex, TrackEntry* entry, bool interrupt) {
  TrackEntry* from = Track(trackIndex);
  Track(trackIndex) = entry;
  entry->_previous = nullptr;
  if (from != nullptr) {
    if (interrupt) {
      from->_interrupted = true;
      MarkStopped(*from);
      Queue(EventKind::Interrupt, *from);
    }
    from->_next = nullptr;
    entry->_mixingFrom = from;
    from->_mixingTo = entry;
    entry->_mixTime = 0;
  }
  Queue(EventKind::Start, *entry);
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                         float delay) {
  if (trackIndex < 0) {
    Debug::LogWarning("AnimationState.AddAnimation: negative track {}", trackIndex);
    return nullptr;
  }
  const SkeletonAnimationData* animation = Find(animationName, "AddAnimation");
  if (animation == nullptr) return nullptr;
  TrackEntry* e = AddEntry(trackIndex, *animation, loop, delay);
  Drain();
  return e;
}

TrackEntry* AnimationState::AddEntry(int trackIndex, const SkeletonAnimationData& animation, bool loop,
                                     float delay) {
  RecycleEarlierFrames();
  TrackEntry* last = Track(trackIndex);
  while (last != nullptr && last->_next != nullptr) last = last->_next;
  TrackEntry* e = NewEntry(trackIndex, animation, loop, last);
  if (last == nullptr) {
    SetCurrent(trackIndex, e, true);
    e->_delay = std::max(0.0f, delay);
    return e;
  }
  last->_next = e;
  e->_previous = last;
  if (delay <= 0) delay += last->TrackComplete() - e->mixDuration;
  e->_delay = delay;
  return e;
}

TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
  if (trackIndex < 0) return nullptr;
  TrackEntry* e = SetEntry(trackIndex, EmptyAnimation(), false);
  e->mixDuration = std::max(0.0f, mixDuration);
  e->trackEnd = e->mixDuration;
  Drain();
  return e;
}

TrackEntry* AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
  if (trackIndex < 0) return nullptr;
  mixDuration = std::max(0.0f, mixDuration);
  TrackEntry* e = AddEntry(trackIndex, EmptyAnimation(), false, delay);
  // The queue delay was worked out with the default mix; the mix-out must end where it would.
  if (delay <= 0 && e->_previous != nullptr) e->_delay += e->mixDuration - mixDuration;
  e->mixDuration = mixDuration;
  e->trackEnd = mixDuration;
  Drain();
  return e;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  for (int i = 0; i < trackCount(); ++i) {
    if (GetCurrent(i) != nullptr) SetEmptyAnimation(i, mixDuration);
  }
}

// ---------------------------------------------------------------------------------------------
// Clearing and ending

void AnimationState::DropQueue(TrackEntry& entry) {
  TrackEntry* next = entry._next;
  entry._next = nullptr;
  while (next != nullptr) {
    TrackEntry* after = next->_next;
    next->_next = nullptr;
    next->_ended = true;  // never started: no End
    Retire(*next);
    next = after;
  }
}

void AnimationState::EndEntry(TrackEntry& entry) {
  if (entry._ended) return;
  entry._ended = true;
  MarkStopped(entry);
  Queue(EventKind::End, entry);
  Retire(entry);
}

void AnimationState::Retire(TrackEntry& entry) {
  auto it = std::find_if(_live.begin(), _live.end(), [&](const auto& p) { return p.get() == &entry; });
  if (it == _live.end()) return;
  _retired.push_back(std::move(*it));
  _live.erase(it);
  _retiredFrame = Time::frameCount();
}

void AnimationState::RecycleEarlierFrames() {
  // A state that is not updated (its skeleton culled or paused) while its animation keeps being
  // set recycles what ended in earlier frames here, as its next update would have.
  if (!busy() && !_retired.empty() && _retiredFrame < Time::frameCount()) RecycleRetired();
}

void AnimationState::RecycleRetired() {
  // Entries that ended before had every callback; nothing refers to them any more. They are kept,
  // emptied, for the next entries, so that changing animations allocates nothing.
  for (std::unique_ptr<TrackEntry>& retired : _retired) {
    Recycle(*retired);
    _spare.push_back(std::move(retired));
  }
  _retired.clear();
}

void AnimationState::ClearTrack(int trackIndex) {
  TrackEntry* current = GetCurrent(trackIndex);
  if (current == nullptr) return;
  DropQueue(*current);
  for (TrackEntry* e = current; e != nullptr;) {
    TrackEntry* from = e->_mixingFrom;
    e->_mixingFrom = nullptr;
    e->_mixingTo = nullptr;
    EndEntry(*e);
    e = from;
  }
  Track(trackIndex) = nullptr;
  Drain();
}

void AnimationState::ClearTracks() {
  const bool wasDraining = _draining;
  _draining = true;  // one drain for all tracks
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
  _draining = wasDraining;
  Drain();
}

// ---------------------------------------------------------------------------------------------
// Updating

void AnimationState::Update(float delta) {
  if (_updating) return;
  _updating = true;
  RecycleRetired();
  delta = std::max(0.0f, delta) * timeScale;
  for (int i = 0; i < trackCount(); ++i) UpdateTrack(i, delta);
  Drain();
  _updating = false;
}

void AnimationState::UpdateTrack(int trackIndex, float delta) {
  TrackEntry* current = GetCurrent(trackIndex);
  if (current == nullptr) return;

  float currentDelta = delta * current->timeScale;
  if (current->_delay > 0) {
    current->_delay -= currentDelta;
    if (current->_delay > 0) return;
    currentDelta = -current->_delay;
    current->_delay = 0;
  }
  // Mix-outs finish before the new time's callbacks, as they were due first.
  if (current->_mixingFrom != nullptr) UpdateMixingFrom(*current, delta);
  Advance(*current, currentDelta);

  // Hand over to queued entries whose start has come.
  for (int handovers = 0; handovers < MAX_HANDOVERS_PER_UPDATE; ++handovers) {
    current = GetCurrent(trackIndex);
    if (current == nullptr) return;
    TrackEntry* next = current->_next;
    if (next != nullptr) {
      const float over = current->_trackTime - next->_delay;
      if (over < 0) return;
      const float seconds = current->timeScale != 0 ? over / current->timeScale : 0;
      next->_delay = 0;
      current->_next = nullptr;
      SetCurrent(trackIndex, next, true);
      UpdateMixingFrom(*next, seconds);
      Advance(*next, seconds * next->timeScale);
      continue;
    }
    if (current->_trackTime >= current->trackEnd && current->_mixingFrom == nullptr) {
      Track(trackIndex) = nullptr;
      EndEntry(*current);
    }
    return;
  }
}

void AnimationState::UpdateMixingFrom(TrackEntry& to, float delta) {
  TrackEntry* from = to._mixingFrom;
  if (from == nullptr) return;
  if (from->_mixingFrom != nullptr) UpdateMixingFrom(*from, delta);
  from->_trackTime += delta * from->timeScale;
  to._mixTime += delta;
  if (to._mixTime >= to.mixDuration) {
    to._mixTime = std::max(to._mixTime, to.mixDuration);
    to._mixingFrom = from->_mixingFrom;
    if (from->_mixingFrom != nullptr) from->_mixingFrom->_mixingTo = &to;
    from->_mixingFrom = nullptr;
    from->_mixingTo = nullptr;
    EndEntry(*from);
  }
}

void AnimationState::Advance(TrackEntry& e, float entryDelta) {
  e._applied = true;
  e._trackTime += std::max(0.0f, entryDelta);
  const float t = e._trackTime;
  const float d = e.duration();
  const auto& events = e._animation->events;
  auto scan = [&](float from, float to) {
    for (const SkeletonEventData& ev : events) {
      if (ev.time > from && ev.time <= to) {
        Queue(EventKind::Event, e,
              SkeletonEvent{ev.name, ev.time, ev.intValue, ev.floatValue, ev.stringValue});
      }
    }
  };
  if (!e.loop || d <= 0) {
    const float to = std::min(t, d);
    if (to > e._localLast) scan(e._localLast, to);
    if (e._completions == 0 && t >= d) {
      ++e._completions;
      Queue(EventKind::Complete, e);
    }
    e._localLast = std::max(e._localLast, to);
    return;
  }
  for (int guard = 0; guard < MAX_LOOPS_PER_UPDATE; ++guard) {
    const float cycleStart = static_cast<float>(e._cycle) * d;
    const float cycleEnd = cycleStart + d;
    const float localTo = std::min(t, cycleEnd) - cycleStart;
    if (localTo > e._localLast) scan(e._localLast, localTo);
    e._localLast = std::max(e._localLast, localTo);
    if (t < cycleEnd) return;
    ++e._completions;
    Queue(EventKind::Complete, e);
    ++e._cycle;
    e._localLast = -1;
    if (t == cycleEnd) {
      // The next loop starts exactly now: its events at time 0 are due.
      scan(-1, 0);
      e._localLast = 0;
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Callbacks

void AnimationState::Queue(EventKind kind, TrackEntry& entry, SkeletonEvent event) {
  _queue.push_back({kind, &entry, std::move(event), ++_serial});
}

void AnimationState::Recycle(TrackEntry& entry) {
  // The callback lists keep their room; everything else starts over.
  TrackEntry fresh;
  fresh.onStart = std::move(entry.onStart);
  fresh.onInterrupt = std::move(entry.onInterrupt);
  fresh.onEnd = std::move(entry.onEnd);
  fresh.onComplete = std::move(entry.onComplete);
  fresh.onEvent = std::move(entry.onEvent);
  entry = std::move(fresh);
  entry.onStart.Clear();
  entry.onInterrupt.Clear();
  entry.onEnd.Clear();
  entry.onComplete.Clear();
  entry.onEvent.Clear();
}

// Completions and events queued after this point are dropped; those already queued happened
// while the entry still played and are kept.
void AnimationState::MarkStopped(TrackEntry& entry) {
  if (entry._stoppedAt == 0) entry._stoppedAt = _serial + 1;
}

void AnimationState::Drain() {
  if (_draining) return;
  _draining = true;
  // Callbacks may queue more; the list is read by index and emptied (keeping its room) at the end.
  for (size_t next = 0; next < _queue.size(); ++next) {
    Queued q = std::move(_queue[next]);
    TrackEntry* e = q.entry;
    switch (q.kind) {
      case EventKind::Start:
        e->onStart.Invoke(e);
        onStart.Invoke(e);
        break;
      case EventKind::Interrupt:
        e->onInterrupt.Invoke(e);
        onInterrupt.Invoke(e);
        break;
      case EventKind::End:
        e->onEnd.Invoke(e);
        onEnd.Invoke(e);
        break;
      case EventKind::Complete:
        if (e->_stoppedAt != 0 && e->_stoppedAt <= q.serial) break;
        e->onComplete.Invoke(e);
        onComplete.Invoke(e);
        break;
      case EventKind::Event:
        if (e->_stoppedAt != 0 && e->_stoppedAt <= q.serial) break;
        e->onEvent.Invoke(e, q.event);
        onEvent.Invoke(e, q.event);
        break;
    }
  }
  _queue.clear();
  _draining = false;
}

}  // namespace engine
