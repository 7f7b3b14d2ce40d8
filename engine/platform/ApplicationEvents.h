#pragma once
// The application going to and coming back from the background, and gaining or losing focus. The
// runner (or a test) reports them; handlers run on the main thread. A handler added with an owner
// stops being called once that owner is destroyed.

#include "engine/serialize/Event.h"

namespace engine {

class ApplicationEvents final {
 public:
  ApplicationEvents() = delete;

  // true: going to the background; false: back in the game.
  static Action<bool>& pause();
  // true: the application gained focus.
  static Action<bool>& focus();

  static void NotifyPause(bool isPause) { pause().Invoke(isPause); }
  static void NotifyFocus(bool hasFocus) { focus().Invoke(hasFocus); }
  static void ClearAll();
};

}  // namespace engine
