#include "game/level/CinematicView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace game {

void CinematicView::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  _instance = this;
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
  cinematics->targets = {one};
  cinematics->onCinematicStarted.RemoveAllListeners();
  cinematics->onCinematicTargetReached.RemoveAllListeners();
  cinematics->onCinematicFinished.RemoveAllListeners();
  cinematics->onCinematicStarted.AddListener([start = std::move(start)] {
    if (start) start();
  });
  cinematics->onCinematicTargetReached.AddListener([reached = std::move(reached)](int) {
    if (reached) reached();
  });
  cinematics->onCinematicFinished.AddListener([complete = std::move(complete)] {
    if (complete) complete();
  });
  cinematics->endDuration = moveBackTime;
  cinematics->Play();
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
