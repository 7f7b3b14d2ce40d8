#pragma once
// A hand-held owner for tasks: every task run with the token (RunTask(token, ...)) is cancelled when
// Cancel() is called. Copies share one state. Dropping the token does not cancel anything.

#include <memory>

#include "engine/async/CoFrame.h"

namespace engine {

class CancelToken final {
 public:
  CancelToken() : _state(std::make_shared<detail::CancelState>()) {}

  // Cancels every task that has this token as owner, now and from now on.
  void Cancel();
  bool IsCancelled() const { return _state->cancelled; }

  const std::shared_ptr<detail::CancelState>& state() const { return _state; }

 private:
  std::shared_ptr<detail::CancelState> _state;
};

}  // namespace engine
