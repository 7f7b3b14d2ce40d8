#include "engine/async/CancelToken.h"

#include "engine/async/AsyncSystem.h"
#include "engine/core/World.h"

namespace engine {

void CancelToken::Cancel() {
  if (_state->cancelled) return;
  _state->cancelled = true;
  // Tasks check their owners before every resume; this only frees their frames sooner.
  if (AsyncSystem* system = World::Current().FindSystem<AsyncSystem>()) system->CancelOwner(_state.get());
}

}  // namespace engine
