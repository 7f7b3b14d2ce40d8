#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {
constexpr int SHAKE_SEED = 1234;
// Room for a busy level's running tweens, so that tweens started in play do not grow the lists.
constexpr size_t RESERVED_TWEENS = 256;
}  // namespace

TweenSystem::TweenSystem() : _shakeRandom(SHAKE_SEED) {
  _tweens.reserve(RESERVED_TWEENS);
  _dead.reserve(RESERVED_TWEENS);
}

TweenSystem& TweenSystem::Get() { return World::Current().GetSystem<TweenSystem>(); }

void TweenSystem::Add(const TweenHandle& tween) {
  if (!tween) return;
  if (tween->_ease == Ease::Unset) tween->_ease = _defaultEase;
  tween->_createdFrame = Time::frameCount();
  _tweens.push_back(tween);
}

void TweenSystem::OnAnimate() {
  const int64_t frame = Time::frameCount();
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  const size_t count = _tweens.size();
  // The plain steps' timings on scaled and on unscaled time.
  Tween::PlainTiming scaledTiming(scaled);
  Tween::PlainTiming unscaledTiming(unscaled);
  const TweenHandle* handle = _tweens.data();
  const TweenHandle* end = handle + count;
  for (; handle != end; ++handle) {
    // The list's own handle keeps the tween alive until Compact, whatever its callbacks drop, and
    // tweens added meanwhile only move the handles; so a plain pointer serves here.
    Tween* t = handle->get();
    // Only a Tweener<float> sets the mark (after its own full step).
    if (t->_fastStep == Tween::FastStep::Scaled) {
      if (static_cast<Tweener<float>*>(t)->StepFast(scaledTiming)) continue;
    } else if (t->_fastStep == Tween::FastStep::Unscaled) {
      if (static_cast<Tweener<float>*>(t)->StepFast(unscaledTiming)) continue;
    }
    if (t->_killed || t->_parent != nullptr || t->_createdFrame >= frame) continue;
    const auto at = handle - _tweens.data();
    t->Step(t->_unscaled ? unscaled : scaled);
    // Its callbacks may have added tweens, and so moved the list.
    handle = _tweens.data() + at;
    end = _tweens.data() + count;
  }
  // Nothing to let go unless some tween died or joined a sequence since the last compaction.
  if (Tween::LeaveCount() != _compactedAtLeave) Compact();
}

void TweenSystem::Compact() {
  // Both lists keep their order; the dead list's room is kept for the next compaction (taken
  // while in use, should a released callback compact again).
  std::vector<TweenHandle> dead = std::move(_dead);
  dead.clear();
  size_t kept = 0;
  for (TweenHandle& t : _tweens) {
    if (!t->_killed && t->_parent == nullptr) {
      if (&_tweens[kept] != &t) _tweens[kept] = std::move(t);
      ++kept;
    } else {
      dead.push_back(std::move(t));
    }
  }
  _tweens.resize(kept);
  // Their callbacks may hold the last handles to other tweens or objects; let them go now, outside
  // any callback. Tweens now inside a sequence live on in it.
  for (auto& t : dead) {
    if (t->_killed) t->ReleaseCallbacks();
  }
  dead.clear();
  _dead = std::move(dead);
  _compactedAtLeave = Tween::LeaveCount();
}

template <class F>
int TweenSystem::ForEachActive(F&& f) {
  int touched = 0;
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
    TweenHandle t = _tweens[i];
    if (t->_killed || t->_parent != nullptr) continue;
    if (f(*t)) ++touched;
  }
  return touched;
}

int TweenSystem::Kill(const void* target, bool complete) {
  if (target == nullptr) return 0;
  return ForEachActive([&](Tween& t) {
    if (t._targetKey != target) return false;
    t.Kill(complete);
    return true;
  });
}

int TweenSystem::KillAll(bool complete) {
  return ForEachActive([&](Tween& t) {
    t.Kill(complete);
    return true;
  });
}

int TweenSystem::TogglePauseAll() {
  return ForEachActive([](Tween& t) {
    if (t._ignoreGlobalPause) return false;
    t.TogglePause();
    return true;
  });
}

int TweenSystem::PauseAll() {
  return ForEachActive([](Tween& t) {
    if (t._paused || t._ignoreGlobalPause) return false;
    t.Pause();
    return true;
  });
}

int TweenSystem::PlayAll() {
  return ForEachActive([](Tween& t) {
    if (!t._paused) return false;
    t.Play();
    return true;
  });
}

std::vector<std::weak_ptr<Tween>> TweenSystem::PauseAllPlaying() {
  std::vector<std::weak_ptr<Tween>> paused;
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
    TweenHandle t = _tweens[i];
    if (t->_killed || t->_parent != nullptr || t->_paused || t->_complete || t->_ignoreGlobalPause) continue;
    t->Pause();
    paused.push_back(t);
  }
  return paused;
}

int TweenSystem::PlayPaused(const std::vector<std::weak_ptr<Tween>>& paused) {
  int played = 0;
  for (const std::weak_ptr<Tween>& weak : paused) {
    TweenHandle t = weak.lock();
    if (!t || t->_killed || !t->_paused) continue;
    t->Play();
    ++played;
  }
  return played;
}

bool TweenSystem::IsTweening(const void* target) const {
  return target != nullptr && std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenHandle& t) {
           return !t->_killed && t->_parent == nullptr && t->_targetKey == target && !t->_paused;
         });
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenHandle& t) {
    return !t->_killed && t->_parent == nullptr;
  }));
}

}  // namespace engine
