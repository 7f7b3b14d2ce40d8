#pragma once
// One animation over time: a property tween (Tweener<T>), a Sequence of tweens, or a delayed call.
// The TweenSystem owns every running tween and advances it once per frame, after the components'
// Update and before their LateUpdate; code keeps std::shared_ptr handles that read inactive once the
// tween completed or was killed, and every call on an inactive tween is harmless.
//
// Guarantees:
// - A tween created during a frame first advances in the next frame; its start value is read then
//   (after its delay), so writes made right after creating it are its starting point.
// - While it plays, its setter runs every frame; when it completes, the setter receives exactly the
//   end value of its last loop, then OnUpdate, then OnComplete, then OnKill run.
// - Kill() stops it where it is and runs only OnKill; Kill(true) first completes it (OnComplete too).
// - A tween whose target or owner engine object is destroyed dies quietly: neither its setter nor any
//   of its callbacks runs again. Sequences die with any of their tweens' objects.
// - Scaled tweens stand still at time scale 0; SetUpdate(true) runs them on unscaled time.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenSystem;

// A tween's callback. What it captures is kept inside the tween when it fits (a few pointers and
// values, or one std::function), so starting a tween with callbacks needs no heap.
using TweenCallback = InlineFunction<void(), 56>;

enum class LoopType {
  Restart,      // every loop runs from the start to the end
  Yoyo,         // every other loop runs back from the end to the start
  Incremental,  // every loop continues from where the last one ended
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  void Play();
  void Pause();
  void TogglePause();
  // Stops the tween; with `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  // Neither killed nor (for a tween outside a sequence) completed.
  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return !_killed && !_paused && !_complete; }
  bool IsPaused() const { return _paused; }
  bool IsComplete() const { return _complete; }
  bool IsInSequence() const { return _parent != nullptr; }
  // One loop, or every loop (an infinite tween counts one).
  float Duration(bool includeLoops = false) const;
  // Time in the current loop since it started (or was re-aimed with a new start).
  float Elapsed() const { return _clock.time; }
  int CompletedLoops() const { return _loopIndex; }
  float Delay() const { return _delay; }
  const void* target() const { return _targetKey; }

 protected:
  Tween();

  // Settings, used by the fluent TweenApi below.
  void SetEaseImpl(Ease ease, float overshoot);
  void SetDelayImpl(float seconds);
  void SetLoopsImpl(int loops, LoopType type);
  void SetTargetImpl(const void* key, const Object* object);
  void SetOwnerImpl(const Object* owner);

  // The system's frame step for a standalone tween. A kind of tween overrides it with
  // AdvanceWith(dt, its own render), so that the whole common step runs without another call.
  virtual void Step(float dt) { Advance(dt); }
  // Reads the start values (first update after the delay, or when a sequence first reaches it).
  virtual void Startup() = 0;
  // Renders loop `loop` at `time` seconds into it, already mirrored for yoyo loops.
  virtual void Render(int loop, float time) = 0;
  // Asked only of tweens that said they have children (SetHasChildren), so a plain tween's step
  // makes no virtual call for it.
  virtual bool ChildrenAlive() const { return true; }
  void SetHasChildren() { _hasChildren = true; }
  virtual void OnKilled(bool quietly) { (void)quietly; }
  // Drops the callbacks (and what they capture) of a dead tween, outside any callback.
  virtual void ReleaseCallbacks();

  // Linear, the commonest ease of a looping tween, is evaluated here (as Easing::Evaluate does).
  float EaseAt(float progress) const {
    return _ease == Ease::Linear ? progress : Easing::Evaluate(_ease, progress, _overshoot);
  }
  bool LinksAlive() const {
    for (const auto& link : _links) {
      if (link && link->object == nullptr) return false;
    }
    return (_moreLinks.empty() || MoreLinksAlive()) && (!_hasChildren || ChildrenAlive());
  }
  // A loop's length and the time into it, side by side so that a plain step compares both at once.
  struct LoopClock {
    float duration = 0;
    float time = 0;
  };
  // The loop arithmetic of a plain frame step (see SetFastStep) for one clock and frame time,
  // either way through the loop, exactly as the full step does it. TweenSystem keeps the last one
  // for the next tween: tweens started together with one duration, a level's bobbing coins among
  // them, share it.
  class PlainTiming {
   public:
    // Starts with the timing of a clock that never ends (no time reaches a NaN duration's end), so
    // that whatever clock matches it gets what Take would give it.
    explicit PlainTiming(float dt) : _dt(dt) { Take({std::numeric_limits<float>::quiet_NaN(), 0}); }
    bool Matches(LoopClock clock) const { return std::bit_cast<uint64_t>(clock) == _key; }
    // Takes on this clock; false, with nothing changed, when the loop ends in this step.
    bool Take(LoopClock clock) {
      // As AdvanceWith: the time moves on, the end is tested, the time is clamped and mirrored.
      const float next = clock.time + _dt;
      const float d = clock.duration;
      if (next + TIME_EPSILON >= d) return false;
      const float t = std::clamp(next, 0.0f, d);
      _key = std::bit_cast<uint64_t>(clock);
      _nextTime = next;
      _progress[0] = d > 0 ? t / d : 1.0f;
      _progress[1] = d > 0 ? (d - t) / d : 1.0f;
      for (size_t i = 0; i < _progress.size(); ++i) _inside[i] = !(_progress[i] >= 1) && !(_progress[i] <= 0);
      return true;
    }
    float dt() const { return _dt; }
    float nextTime() const { return _nextTime; }
    // Forwards (0) or backwards (1) through the loop.
    float progress(size_t way) const { return _progress[way]; }
    // The progress lies inside the loop (neither at nor past either end).
    bool inside(size_t way) const { return _inside[way]; }

   private:
    uint64_t _key = 0;  // the clock's bits
    float _dt = 0;
    float _nextTime = 0;
    std::array<float, 2> _progress{};
    std::array<bool, 2> _inside{};
  };
  // The first link's object lives on: the plain step may touch its target. The plain step asks
  // this first; AdvancePlain and TurnPlain are for a tween whose target lives.
  bool TargetAlive() const { return _links[0]->object != nullptr; }
  // The plain frame step's timing: false, with nothing changed, when the loop ends in this frame
  // (TurnPlain, or the full step, takes it then); otherwise the loop time moves on, `progress` is
  // the progress to render and `inside` tells that it lies inside the loop.
  bool AdvancePlain(PlainTiming& timing, float& progress, bool& inside) {
    if (!timing.Matches(_clock) && !timing.Take(_clock)) [[unlikely]] {
      return false;
    }
    _clock.time = timing.nextTime();
    // Backwards(), as an index with no branch.
    const auto way = static_cast<size_t>(static_cast<unsigned>(_loopType == LoopType::Yoyo) &
                                         static_cast<unsigned>(_loopIndex));
    progress = timing.progress(way);
    inside = timing.inside(way);
    return true;
  }
  // The plain frame step in which the loop ends and the next one begins, as EndLoop does it: the
  // loop's end is rendered at `endProgress`, then the next loop at `progress`. False, with nothing
  // changed, when the tween ends here or turns more than once.
  bool TurnPlain(float dt, float& endProgress, float& progress);
  // After its frame step a kind of tween may say that the next steps can take the plain path
  // (AdvancePlain and a direct write): it plays with no delay left, has one link, no callback to
  // run every frame and a linear ease. Anything that could end that drops the mark; the next full
  // step renews it.
  void SetFastStep(bool fast) {
    _fastStep = !fast ? FastStep::None : _unscaled ? FastStep::Unscaled : FastStep::Scaled;
  }
  void DropFastStep() { _fastStep = FastStep::None; }
  bool PlainState() const {
    return _started && !_killed && !_paused && !_complete && _parent == nullptr && !(_delayLeft > 0) &&
           !_onUpdate && _links[0] && !_links[1] && _moreLinks.empty() && !_hasChildren &&
           _loopType != LoopType::Incremental && _ease == Ease::Linear;
  }
  bool started() const { return _started; }
  float duration() const { return _clock.duration; }
  void SetDuration(float seconds) { _clock.duration = seconds; }
  int loopIndex() const { return _loopIndex; }
  LoopType loopType() const { return _loopType; }
  bool killed() const { return _killed; }
  void RestartLoopTime() { _clock.time = 0; }
  float loopTime() const { return _clock.time; }
  bool complete() const { return _complete; }
  void RenderNow() { RenderCurrent(); }
  // The frame step with `render(loop, time)` in place of Render for the frame's value (the rare
  // paths, a loop's end among them, go through Render).
  template <class R>
  void AdvanceWith(float dt, R render) {
    if (_killed || _paused || _complete) return;
    if (!LinksAlive()) {
      Die(true);
      return;
    }
    if (_delayLeft > 0 || !_started) [[unlikely]] {
      if (!Begin(dt)) return;
    }
    _clock.time += dt;
    if (_clock.time + TIME_EPSILON >= _clock.duration) [[unlikely]] {
      if (!EndLoop()) return;
    }
    const float t = std::clamp(_clock.time, 0.0f, _clock.duration);
    render(_loopIndex, Backwards() ? _clock.duration - t : t);
    if (_killed) return;
    if (_onUpdate) Fire(_onUpdate);
  }

  float _durationParam = 0;  // duration, or speed for speed-based tweens
  bool _speedBased = false;
  bool _relative = false;
  bool _unscaled = false;
  bool _ignoreGlobalPause = false;
  TweenCallback _onStart;
  TweenCallback _onUpdate;
  TweenCallback _onComplete;
  TweenCallback _onKill;

 private:
  friend class Sequence;
  friend class TweenSystem;

  // Standalone: the frame step, rendering through Render.
  void Advance(float dt);
  // Frame times summed over a tween drift by a few ulps; this close to the end is the end, so a
  // 0.5-second tween at 60 frames per second completes on its 30th frame.
  static constexpr float TIME_EPSILON = 1e-5f;
  // Inside a sequence: jump to `position` seconds after this tween's start (its delay excluded).
  void GotoFromSequence(float position);
  // Inside a restarting sequence: back to the start values, without callbacks.
  void Rewind();
  float LengthInSequence() const;
  // The delay's count-down and the start; false while the tween is not yet (or no longer) running.
  bool Begin(float& dt);
  // Past the end of the loop: completes the tween or moves on to the next loop; false when the
  // tween stops here.
  bool EndLoop();
  bool MoreLinksAlive() const;
  void DoStartup();
  // A yoyo's odd loops run back (the loop index is never negative).
  bool Backwards() const { return _loopType == LoopType::Yoyo && (_loopIndex & 1) != 0; }
  void RenderCurrent() {
    const float t = std::clamp(_clock.time, 0.0f, _clock.duration);
    Render(_loopIndex, Backwards() ? _clock.duration - t : t);
  }
  void Finish(bool standalone);
  void Die(bool quietly);
  // How many tweens ever died or joined a sequence (in any world): a running list needs compacting
  // only when this has moved.
  static uint64_t LeaveCount();
  static uint64_t s_leaves;
  // Runs a callback unless the tween's objects are gone; false when the tween must stop now.
  bool Fire(const TweenCallback& callback);
  void AddLink(const Object* object);

  Ease _ease = Ease::Unset;
  float _overshoot = Easing::BACK_OVERSHOOT;
  LoopClock _clock;
  float _delay = 0;
  float _delayLeft = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  int _loopIndex = 0;
  bool _started = false;
  bool _complete = false;
  bool _killed = false;
  bool _paused = false;
  bool _hasChildren = false;
  // See SetFastStep; TweenSystem reads it, with the time the tween runs on.
  enum class FastStep : uint8_t { None, Scaled, Unscaled };
  FastStep _fastStep = FastStep::None;
  int64_t _createdFrame = 0;
  Tween* _parent = nullptr;
  const void* _targetKey = nullptr;
  // The objects it dies with: its target and owner in place, any further ones beyond.
  std::array<std::shared_ptr<detail::LifeToken>, 2> _links;
  std::vector<std::shared_ptr<detail::LifeToken>, PoolAllocator<std::shared_ptr<detail::LifeToken>>>
      _moreLinks;
};

using TweenHandle = std::shared_ptr<Tween>;

// The fluent settings, returning the tween's own handle type:
//   Tweens::Move(t, end, 0.5f)->SetEase(Ease::OutBack)->SetUpdate(true)->OnComplete([this] { ... });
// Settings that shape the timing (duration, loops, delay, speed, relative) take effect when the tween
// starts; set them right after creating it.
template <class Self>
class TweenApi : public Tween {
 public:
  std::shared_ptr<Self> SetEase(Ease ease, float overshoot = Easing::BACK_OVERSHOOT) {
    SetEaseImpl(ease, overshoot);
    return Me();
  }
  std::shared_ptr<Self> SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return Me();
  }
  // -1 loops for ever.
  std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
    SetLoopsImpl(loops, type);
    return Me();
  }
  std::shared_ptr<Self> SetUpdate(bool ignoreTimeScale) {
    _unscaled = ignoreTimeScale;
    this->DropFastStep();
    return Me();
  }
  // A tween that must keep running whatever pauses the world (PauseAllPlaying and the pause-all
  // toggle pass it by); its own Pause still holds it.
  std::shared_ptr<Self> SetIgnoreGlobalPause(bool ignore = true) {
    _ignoreGlobalPause = ignore;
    return Me();
  }
  // The duration given at creation is then a speed in units per second.
  std::shared_ptr<Self> SetSpeedBased(bool speedBased = true) {
    _speedBased = speedBased;
    return Me();
  }
  // The end value given at creation is then an offset from the start value.
  std::shared_ptr<Self> SetRelative(bool relative = true) {
    _relative = relative;
    return Me();
  }
  // What Tweens::Kill(target) finds it by; an engine object also ends it when destroyed.
  std::shared_ptr<Self> SetTarget(const Object* target) {
    SetTargetImpl(static_cast<const void*>(target), target);
    return Me();
  }
  std::shared_ptr<Self> SetTarget(const void* target) {
    SetTargetImpl(target, nullptr);
    return Me();
  }
  // The tween dies quietly when this object is destroyed (use it for the object its callbacks touch).
  std::shared_ptr<Self> SetOwner(const Object* owner) {
    SetOwnerImpl(owner);
    return Me();
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is moved into the tween
  std::shared_ptr<Self> OnStart(TweenCallback callback) {
    _onStart = std::move(callback);
    return Me();
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is moved into the tween
  std::shared_ptr<Self> OnUpdate(TweenCallback callback) {
    _onUpdate = std::move(callback);
    this->DropFastStep();
    return Me();
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is moved into the tween
  std::shared_ptr<Self> OnComplete(TweenCallback callback) {
    _onComplete = std::move(callback);
    return Me();
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is moved into the tween
  std::shared_ptr<Self> OnKill(TweenCallback callback) {
    _onKill = std::move(callback);
    return Me();
  }

 protected:
  TweenApi() = default;
  std::shared_ptr<Self> Me() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

}  // namespace engine
