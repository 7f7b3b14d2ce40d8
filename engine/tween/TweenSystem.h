#pragma once
// Owns and advances every running tween of the world, once per frame in OnAnimate (after the
// components' Update and the engine's delayed calls, before LateUpdate), in creation order.
// Created on first use; game code goes through Tweens (Tweens.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem final : public System {
 public:
  TweenSystem();
  ~TweenSystem() override = default;

  static TweenSystem& Get();

  void OnAnimate() override;

  // Takes the tween into the running set; it first advances in the next frame.
  void Add(const TweenHandle& tween);

  // Each of these acts on the running tweens outside sequences and returns how many it touched.
  int Kill(const void* target, bool complete);
  int KillAll(bool complete);
  int TogglePauseAll();
  int PauseAll();
  int PlayAll();
  // Pauses every playing tween and returns exactly those, so a later PlayPaused plays them and no
  // other: a tween made after the pause, or paused by its own code meanwhile, is left as it is.
  std::vector<std::weak_ptr<Tween>> PauseAllPlaying();
  // Plays the tweens of `paused` that are still alive and still paused; returns how many.
  int PlayPaused(const std::vector<std::weak_ptr<Tween>>& paused);
  bool IsTweening(const void* target) const;
  size_t activeCount() const;

  Ease defaultEase() const { return _defaultEase; }
  void SetDefaultEase(Ease ease) { _defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
  // Shakes draw from their own generator, so they never disturb the game's shared random sequence.
  RandomGenerator& shakeRandom() { return _shakeRandom; }

 private:
  template <class F>
  int ForEachActive(F&& f);
  void Compact();

  std::vector<TweenHandle> _tweens;
  std::vector<TweenHandle> _dead;  // Compact's list of tweens let go, its room kept
  uint64_t _compactedAtLeave = 0;  // Tween::LeaveCount() at the last compaction
  Ease _defaultEase = Ease::OutQuad;
  RandomGenerator _shakeRandom;
};

}  // namespace engine
