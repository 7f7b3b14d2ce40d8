/*
 * Plays a list of tweens and callbacks, kept in order of start time, as one timeline. The building
 * calls adopt a tween, place it and stretch the duration to cover it. In play, Render takes a loop
 * and a time from the Tween clock, eases the time, resets items when a new loop needs it, then
 * walks them forwards or, when time has fallen, backwards. A callback can kill the sequence on the
 * way, which ends either walk.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {

float Clean(float seconds) { return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f; }
}  // namespace

Sequence::Sequence() {
  // Set outright because TweenSystem::Add gives an Unset ease its default, which would bend the
  // whole timeline.
  SetEaseImpl(Ease::Linear, Easing::BACK_OVERSHOOT);
  SetHasChildren();
}

bool Sequence::Adopt(const TweenHandle& tween) {
  if (!tween || tween.get() == this) return false;
  if (tween->_killed || tween->_parent != nullptr || tween->_started) {
    Debug::LogWarning("A tween that is dead, running or in another sequence cannot join a sequence");
    return false;
  }
  if (tween->_speedBased) {
    Debug::LogWarning("A speed-based tween in a sequence runs with its speed taken as its duration");
    tween->_speedBased = false;
  }
  if (tween->_loops < 0) Debug::LogWarning("An endless tween in a sequence plays one loop");
  tween->_parent = this;
  ++s_leaves;
  tween->_paused = false;
  return true;
}

void Sequence::Place(Item item) {
  // With delay 0.5 and length 2, a tween placed at 1 ends at 3.5. A delay or loop count set on it
  // later does not stretch the sequence.
  float end = item.at + (item.tween ? item.tween->LengthInSequence() : 0.0f);
  SetDuration(std::max(duration(), end));
  _lastAddedAt = item.at;
  auto it = std::upper_bound(_items.begin(), _items.end(), item.at,
                             [](float at, const Item& other) { return at < other.at; });
  _items.insert(it, std::move(item));
}

std::shared_ptr<Sequence> Sequence::Append(const TweenHandle& tween) {
  if (Adopt(tween)) Place(Item{tween, nullptr, duration()});
  return Me();
}

// AppendInterval leaves _lastAddedAt alone, so a Join after it still starts with the item added
// last, before the pause.
std::shared_ptr<Sequence> Sequence::Join(const TweenHandle& tween) {
  if (Adopt(tween)) Place(Item{tween, nullptr, _lastAddedAt});
  return Me();
}

std::shared_ptr<Sequence> Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  if (Adopt(tween)) Place(Item{tween, nullptr, Clean(atSeconds)});
  return Me();
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
  SetDuration(duration() + Clean(seconds));
  return Me();
}

std::shared_ptr<Sequence> Sequence::AppendCallback(TweenCallback callback) {
  Place(Item{nullptr, std::move(callback), duration()});
  return Me();
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
  Place(Item{nullptr, std::move(callback), Clean(atSeconds)});
  return Me();
}

bool Sequence::ChildrenAlive() const {
  return std::all_of(_items.begin(), _items.end(),
                     [](const Item& i) { return !i.tween || i.tween->LinksAlive(); });
}

void Sequence::Render(int loop, float time) {
  float d = duration();
  float now = d > 0 ? EaseAt(time / d) * d : time;
  if (loop != _renderedLoop) {
    bool restart = loopType() != LoopType::Yoyo || loop % 2 == 0;
    // Back to front, so that of several tweens on one property the earliest writes its start value
    // last.
    if (_renderedLoop >= 0 && loopType() != LoopType::Yoyo) {
      // A new loop starts from the start values of everything in it.
      for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween) {
          it->tween->Rewind();
          it->position = 0;
        }
      }
      _renderedTime = 0;
    }
    if (restart) {
      for (Item& i : _items) i.fired = false;
    }
    _renderedLoop = loop;
  }
  float previous = _renderedTime;
  _renderedTime = now;
  if (now >= previous) {
    RenderForward(previous, now);
  } else {
    RenderBackward(now);
  }
}

void Sequence::RenderForward(float from, float to) {
  (void)from;
  for (size_t i = 0; i < _items.size(); ++i) {
    Item& item = _items[i];
    if (!item.tween) {
      if (!item.fired && to + TIME_EPSILON >= item.at) {
        // Marked first: a callback that completes the sequence renders it again, and must not be
        // run twice.
        item.fired = true;
        if (!Fire(item.callback)) return;
      }
      continue;
    }
    Tween& t = *item.tween;
    float local = to - item.at - t._delay;
    if (local < 0) continue;  // not reached yet
    float length = t._clock.duration * static_cast<float>(std::max(1, t._loops));
    if (t._complete && local + TIME_EPSILON >= length) continue;
    item.position = std::min(local, length);
    t.GotoFromSequence(item.position);
    if (killed()) return;
  }
}

void Sequence::RenderBackward(float to) {
  for (size_t n = _items.size(); n-- > 0;) {
    Item& item = _items[n];
    // A tween that never started has no start value to go back to, and callbacks do not run
    // backwards.
    if (!item.tween || !item.tween->_started) continue;
    Tween& t = *item.tween;
    float length = t._clock.duration * static_cast<float>(std::max(1, t._loops));
    float local = std::clamp(to - item.at - t._delay, 0.0f, length);
    // With no delay, a start at 1 and length 2, going back to 3.5 clamps to 2, the position
    // already shown, and writes nothing; going back to 2 gives 1 and writes.
    if (local >= item.position) continue;
    item.position = local;
    t.GotoFromSequence(local);
    if (killed()) return;
  }
}

void Sequence::OnKilled(bool quietly) {
  for (Item& item : _items) {
    if (item.tween) item.tween->Die(quietly);
  }
}

void Sequence::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  for (Item& item : _items) {
    item.callback = nullptr;
    // Compact drops adopted tweens from the system's list, so their callbacks are let go through
    // the sequence.
    if (item.tween) item.tween->ReleaseCallbacks();
  }
}

}  // namespace engine
