/*
 * Holds each event in a function-local static, built on first use, so every caller shares the same
 * two lists.
 */
#include "engine/platform/ApplicationEvents.h"

namespace engine {

Action<bool>& ApplicationEvents::pause() {
  static Action<bool> action;
  return action;
}

Action<bool>& ApplicationEvents::focus() {
  static Action<bool> action;
  return action;
}

void ApplicationEvents::ClearAll() {
  pause().Clear();
  focus().Clear();
}

}  // namespace engine
