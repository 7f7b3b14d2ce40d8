#pragma once
// A timeline of tweens and callbacks that plays as one tween: it has its own delay, loops, ease
// (on the whole timeline; Linear unless set), callbacks and pause, and controls the tweens in it.
//
// Building: Append puts a tween after everything so far, Join starts it together with the tween or
// callback added last, Insert at a given time; AppendInterval adds a pause; AppendCallback and
// InsertCallback add calls. A tween's own delay shifts it within the sequence and its finite loops
// lengthen it (an endless tween counts one loop). Add tweens right after creating them, before they
// have advanced; a tween can belong to one sequence only.
//
// Playing: the tweens start (read their start values) when the sequence first reaches them and
// each is written only while the sequence passes through it, so tweens of one property placed one
// after the other hand over cleanly. A restarting loop puts every tween back to its start first.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenApi<Sequence> {
 public:
  Sequence();

  std::shared_ptr<Sequence> Append(const TweenHandle& tween);
  std::shared_ptr<Sequence> Join(const TweenHandle& tween);
  std::shared_ptr<Sequence> Insert(float atSeconds, const TweenHandle& tween);
  std::shared_ptr<Sequence> AppendInterval(float seconds);
  std::shared_ptr<Sequence> AppendCallback(TweenCallback callback);
  std::shared_ptr<Sequence> InsertCallback(float atSeconds, TweenCallback callback);

 protected:
  void Startup() override {}
  void Render(int loop, float time) override;
  bool ChildrenAlive() const override;
  void OnKilled(bool quietly) override;
  void ReleaseCallbacks() override;

 private:
  struct Item {
    TweenHandle tween;
    TweenCallback callback;
    float at = 0;
    float position = 0;  // the tween's last rendered time
    bool fired = false;
  };
  bool Adopt(const TweenHandle& tween);
  void Place(Item item);
  void RenderForward(float from, float to);
  void RenderBackward(float to);

  std::vector<Item, PoolAllocator<Item>> _items;  // ordered by start time, then by insertion
  float _lastAddedAt = 0;
  int _renderedLoop = -1;
  float _renderedTime = 0;
};

}  // namespace engine
