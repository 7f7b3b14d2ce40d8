/*
 * Passes an awaited wait to the frame's hub, moving its condition out.
 */
#include "engine/async/Wait.h"

#include "engine/async/AsyncSystem.h"

namespace engine {

bool Wait::Suspend(detail::CoFrame& frame) {
  return frame.hub->BeginWait(frame, _kind, _seconds, std::move(_predicate));
}

}  // namespace engine
