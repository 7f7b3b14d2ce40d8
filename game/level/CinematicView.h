#pragma once
// The one-target camera cinematic of a level: the camera eases to a target and holds there until told
// to go back. One view serves the scene (a second one removes itself); switch-driven movers reach it
// through Instance() and run JumpNext, whose wait is real time, so it ends at time scale 0 too.

#include <cstdint>

#include "engine/async/Routine.h"
#include "engine/camera/Cinematics.h"
#include "engine/core/Component.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"

namespace game {

class CinematicView final : public engine::Component {
 public:
  // Room for a callback holding two object references: starting a cinematic allocates nothing.
  using Callback = engine::InlineFunction<void(), 48>;

  engine::Ref<engine::Cinematics> cinematics;
  float moveTime = 1;
  float waitTime = 1;
  float moveBackTime = 1;

  // The registered view, or none; a destroyed view counts as none.
  static CinematicView* Instance() { return _instance.get(); }

  void Awake() override;

  void StartCinematic(engine::Transform* target, Callback start, Callback reached, Callback complete);
  // Runs on the caller's routine runner: waits waitTime of real time, then lets the camera go back.
  engine::Routine JumpNext();

  static void Reflect(engine::TypeBuilder<CinematicView>& t);

 private:
  // Listens to the cinematics' events once; each start only swaps the callbacks they call.
  void Listen();
  void Run(Callback CinematicView::*which);

  static inline engine::Ref<CinematicView> _instance;
  engine::Ref<engine::Cinematics> _listeningTo;
  Callback _start;
  Callback _reached;
  Callback _complete;
  uint64_t _generation = 0;  // starts so far
};

}  // namespace game
