/*
 * Reports a coroutine frame's creation, end and destruction to the AsyncSystem that drives it.
 */
#include "engine/async/CoFrame.h"

#include <exception>

#include "engine/async/AsyncSystem.h"
#include "engine/core/Debug.h"

namespace engine::detail {

CoFrame::CoFrame() { AsyncSystem::Get().Register(*this); }

CoFrame::~CoFrame() { hub->Unregister(*this); }

bool CoFrame::OnFinalSuspend() noexcept { return hub->OnFinal(*this); }

void CoFrame::OnUnhandledException() noexcept {
  try {
    // Rethrows the current exception to read its message; the catch-all keeps it inside this
    // noexcept function.
    throw;
  } catch (const std::exception& e) {
    Debug::LogError("A coroutine stopped on an exception: {}", e.what());
  } catch (...) {
    Debug::LogError("A coroutine stopped on an exception");
  }
  hub->Cancel(*this);
}

}  // namespace engine::detail
