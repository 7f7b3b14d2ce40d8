/*
 * Sends the camera to a single target and back, passing the cinematics component's started,
 * reached and finished events to three stored callbacks. The listeners stay attached between
 * cinematics and look the callbacks up through Run, so a new StartCinematic only swaps what is
 * stored. A generation counter tells Run whether that swap happened during a call.
 */
#include "game/level/CinematicView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace game {

void CinematicView::Awake() {
  if (_instance && _instance.get() != this) {
    // The duplicate returns before Listen, which would otherwise strip the first view's listeners
    // from a shared component.
    engine::Destroy(this);
    return;
  }
  _instance = this;
  if (!cinematics) return;
  // Ready before any start, so that starting one does not allocate: the one target and the listeners.
  cinematics->targets.reserve(1);
  Listen();
}

void CinematicView::StartCinematic(engine::Transform* target, Callback start, Callback reached,
                                   Callback complete) {
  if (!cinematics) {
    engine::Debug::LogWarning("CinematicView: no cinematics component; the camera stays");
    return;
  }
  engine::CinematicTarget one;
  one.target = target;
  one.ease = engine::CameraEase::EaseOut;
  one.easeInDuration = moveTime;
  one.holdDuration = -1;
  one.zoom = 1;
  cinematics->targets.assign(1, one);
  if (_listeningTo.get() != cinematics.get()) Listen();
  ++_generation;
  _start = std::move(start);
  _reached = std::move(reached);
  _complete = std::move(complete);
  cinematics->endDuration = moveBackTime;
  // Comes last, so the target and callbacks are in place if an event fires during the call.
  cinematics->Play();
}

void CinematicView::Listen() {
  // Clearing first keeps a repeated Listen from doubling the calls.
  cinematics->onCinematicStarted.RemoveAllListeners();
  cinematics->onCinematicTargetReached.RemoveAllListeners();
  cinematics->onCinematicFinished.RemoveAllListeners();
  engine::Ref<CinematicView> self(this);
  cinematics->onCinematicStarted.AddListener([self] {
    if (self) self->Run(&CinematicView::_start);
  });
  cinematics->onCinematicTargetReached.AddListener([self](int) {
    if (self) self->Run(&CinematicView::_reached);
  });
  cinematics->onCinematicFinished.AddListener([self] {
    if (self) self->Run(&CinematicView::_complete);
  });
  _listeningTo = cinematics;
}

void CinematicView::Run(Callback CinematicView::*which) {
  // Called from a moved-out copy: a callback that starts the next cinematic replaces the stored
  // ones meanwhile, and those are kept; otherwise this one goes back for a later call.
  Callback run = std::exchange(this->*which, nullptr);
  const uint64_t generation = _generation;
  engine::Ref<CinematicView> self(this);
  if (run) run();
  // Say _complete runs at generation 4 and starts another cinematic: the counter is 5 by now, so
  // the old callback is not written over the new one. The view is tested too, since the callback
  // may have destroyed it.
  if (self && _generation == generation) this->*which = std::move(run);
}

engine::Routine CinematicView::JumpNext() {
  co_await engine::WaitForSecondsRealtime(waitTime);
  if (cinematics) cinematics->GoToNextTarget();
}

void CinematicView::Reflect(engine::TypeBuilder<CinematicView>& t) {
  t.Base<engine::Component>()
      .Field("cinematics", &CinematicView::cinematics)
      .Field("moveTime", &CinematicView::moveTime)
      .Field("waitTime", &CinematicView::waitTime)
      .Field("moveBackTime", &CinematicView::moveBackTime);
}

ENGINE_REGISTER_TYPE(CinematicView)

}  // namespace game
