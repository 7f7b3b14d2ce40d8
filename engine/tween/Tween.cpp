/*
 * Runs a tween's clock through delay, start, loops and completion. A standalone tween is stepped
 * by AdvanceWith, which turns to Begin and EndLoop for the rarer cases; one inside a sequence is
 * placed by GotoFromSequence instead, and Play, Pause and Kill leave it alone. Callbacks go
 * through Fire and may kill the tween, so _killed is tested again before going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
uint64_t Tween::s_leaves = 0;

uint64_t Tween::LeaveCount() { return s_leaves; }

Tween::Tween() : _createdFrame(Time::frameCount()) {}

void Tween::SetEaseImpl(Ease ease, float overshoot) {
  _ease = ease;
  _overshoot = overshoot;
  DropFastStep();
}

void Tween::SetDelayImpl(float seconds) {
  if (_started) return;
  _delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  _delayLeft = _delay;
}

void Tween::SetLoopsImpl(int loops, LoopType type) {
  _loops = loops < 0 ? -1 : std::max(1, loops);
  _loopType = type;
  DropFastStep();
}

void Tween::SetTargetImpl(const void* key, const Object* object) {
  _targetKey = key;
  if (object != nullptr) AddLink(object);
}

void Tween::SetOwnerImpl(const Object* owner) {
  if (owner != nullptr) AddLink(owner);
}

void Tween::AddLink(const Object* object) {
  DropFastStep();
  // Links add up: a second SetTarget with another object ties the tween to both, and the loss of
  // either ends it.
  for (auto& link : _links) {
    if (!link) {
      link = object->lifeToken();
      return;
    }
  }
  _moreLinks.push_back(object->lifeToken());
}

float Tween::Duration(bool includeLoops) const {
  return includeLoops && _loops > 1 ? _clock.duration * static_cast<float>(_loops) : _clock.duration;
}

bool Tween::MoreLinksAlive() const {
  return std::all_of(_moreLinks.begin(), _moreLinks.end(),
                     [](const std::shared_ptr<detail::LifeToken>& link) { return link->object != nullptr; });
}

void Tween::Play() {
  if (_killed || _parent != nullptr) return;
  _paused = false;
}

void Tween::Pause() {
  if (_killed || _parent != nullptr) return;
  _paused = true;
  DropFastStep();
}

void Tween::TogglePause() {
  if (_killed || _parent != nullptr) return;
  _paused = !_paused;
  DropFastStep();
}

void Tween::Kill(bool complete) {
  if (_killed || _parent != nullptr) return;  // a sequence controls its own tweens
  if (!LinksAlive()) {
    Die(true);
    return;
  }
  // When called from its own OnComplete, _complete is already set, so the tween dies without
  // completing twice.
  if (complete && !_complete) {
    if (!_started) {
      DoStartup();
      if (_killed) return;
    }
    Finish(true);
    return;
  }
  Die(false);
}

void Tween::DoStartup() {
  _started = true;
  Startup();
  Fire(_onStart);
}

void Tween::Advance(float dt) {
  AdvanceWith(dt, [this](int loop, float time) { Render(loop, time); });
}

bool Tween::Begin(float& dt) {
  if (_delayLeft > 0) {
    _delayLeft -= dt;
    if (_delayLeft > TIME_EPSILON) return false;
    // What is left of the frame after the delay goes to the tween: 0.01 left and a step of 0.016
    // pass on 0.006.
    dt = std::max(0.0f, -_delayLeft);
    _delayLeft = 0;
  }
  if (!_started) {
    DoStartup();
    if (_killed) return false;
  }
  return true;
}

bool Tween::EndLoop() {
  // An endless 0.5-second loop at time 1.2 shows a loop's end twice and goes on at 0.2, two loops
  // later.
  while (_clock.time + TIME_EPSILON >= _clock.duration) {
    if (_loops >= 0 && _loopIndex + 1 >= _loops) {
      Finish(true);
      return false;
    }
    // Show the end of the loop before the next one begins, so nothing inside it is skipped.
    float over = _clock.time - _clock.duration;
    _clock.time = _clock.duration;
    RenderCurrent();
    if (_killed) return false;
    ++_loopIndex;
    _clock.time = std::max(0.0f, over);
    // An endless tween of no length would never leave this while, so it turns once a step.
    if (_clock.duration <= TIME_EPSILON) {
      _clock.time = 0;
      break;
    }
  }
  return true;
}

bool Tween::TurnPlain(float dt, float& endProgress, float& progress) {
  if (_loops >= 0 && _loopIndex + 1 >= _loops) return false;
  // As EndLoop, for one turn: the end of this loop is shown, then the time left goes on in the next.
  const float d = _clock.duration;
  const float next = _clock.time + dt;
  const float over = next - d;
  const float time = std::max(0.0f, over);
  if (!(next + TIME_EPSILON >= d) || d <= TIME_EPSILON || time + TIME_EPSILON >= d) return false;
  const float end = std::clamp(d, 0.0f, d);
  // Taken before the index moves, since Backwards() reads it. A 0.5-second yoyo in loop 0 at 0.49,
  // with a step of 0.016, gives 1 here, then 0.988 in loop 1.
  endProgress = (Backwards() ? d - end : end) / d;
  ++_loopIndex;
  _clock.time = time;
  const float t = std::clamp(time, 0.0f, d);
  progress = (Backwards() ? d - t : t) / d;
  return true;
}

void Tween::GotoFromSequence(float position) {
  if (_killed) return;
  if (!_started) {
    DoStartup();
    if (_killed) return;
  }
  const int loops = std::max(1, _loops);
  const float total = _clock.duration * static_cast<float>(loops);
  if (position + TIME_EPSILON >= total) {
    if (!_complete) Finish(false);
    return;
  }
  // Moving back from the end makes it unfinished again, so reaching the end once more runs
  // OnComplete again.
  _complete = false;
  int loop = _clock.duration > 0
                 ? std::min(loops - 1, static_cast<int>(std::max(0.0f, position) / _clock.duration))
                 : 0;
  _loopIndex = loop;
  _clock.time = std::max(0.0f, position - static_cast<float>(loop) * _clock.duration);
  RenderCurrent();
  if (_killed) return;
  Fire(_onUpdate);
}

void Tween::Rewind() {
  // _started stays set, so the next loop does not run Startup or OnStart again.
  if (!_started || _killed) return;
  _complete = false;
  _loopIndex = 0;
  _clock.time = 0;
  Render(0, 0);
}

float Tween::LengthInSequence() const {
  return _delay + _clock.duration * static_cast<float>(std::max(1, _loops));
}

void Tween::Finish(bool standalone) {
  // An endless tween completes in its current loop when standalone, and as a single loop in a
  // sequence.
  int loops = _loops < 0 ? (standalone ? _loopIndex + 1 : 1) : _loops;
  _loopIndex = loops - 1;
  _clock.time = _clock.duration;
  DropFastStep();
  RenderCurrent();
  if (_killed) return;
  _complete = true;
  if (!Fire(_onUpdate)) return;
  if (!Fire(_onComplete)) return;
  if (standalone) Die(false);
}

bool Tween::Fire(const TweenCallback& callback) {
  if (_killed) return false;
  if (!callback) return true;
  if (!LinksAlive()) {
    Die(true);
    return false;
  }
  callback();
  return !_killed;
}

void Tween::Die(bool quietly) {
  if (_killed) return;
  // Set before any callback, so a Kill from OnKill returns at once.
  _killed = true;
  DropFastStep();
  ++s_leaves;
  OnKilled(quietly);
  if (!quietly && _onKill && LinksAlive()) _onKill();
}

// Kept apart from Die, which can run inside one of these callbacks; clearing them there would
// destroy a callback while it runs.
void Tween::ReleaseCallbacks() {
  _onStart = nullptr;
  _onUpdate = nullptr;
  _onComplete = nullptr;
  _onKill = nullptr;
}

}  // namespace engine
