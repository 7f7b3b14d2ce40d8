/*
 * Ties a task's handle object to its coroutine frame with pointers both ways, and passes release,
 * ownership and awaiting on to the frame's hub. A holder that was moved from or released has a
 * null frame, and releasing it or adding an owner then does nothing.
 */
#include "engine/async/Task.h"

#include "engine/async/AsyncSystem.h"

namespace engine::detail {

TaskHolder::TaskHolder(CoFrame* frame) : _frame(frame) { _frame->holder = this; }

TaskHolder::TaskHolder(TaskHolder&& other) noexcept
    : _frame(std::exchange(other._frame, nullptr)), _cancelled(other._cancelled) {
  // The frame's back pointer must follow the move, or it would keep the address of the moved-from
  // holder.
  if (_frame != nullptr) _frame->holder = this;
}

TaskHolder& TaskHolder::operator=(TaskHolder&& other) noexcept {
  if (this != &other) {
    Release();
    _frame = std::exchange(other._frame, nullptr);
    _cancelled = other._cancelled;
    if (_frame != nullptr) _frame->holder = this;
  }
  return *this;
}

void TaskHolder::Release() {
  if (_frame == nullptr) return;
  // Cleared before the hub is called, so a later Release, such as the destructor's, finds null.
  CoFrame* f = std::exchange(_frame, nullptr);
  f->hub->ReleaseTask(*f);
}

void TaskHolder::AddOwner(const Component* owner) {
  if (_frame != nullptr) _frame->hub->AddOwner(*_frame, owner);
}

void TaskHolder::AddOwner(const CancelToken& token) {
  if (_frame != nullptr) _frame->hub->AddOwner(*_frame, token.state());
}

TaskPromiseBase::TaskPromiseBase() {
  domain = CoDomain::Task;
  hub->BeginEager(*this);
}

void TaskPromiseBase::AdoptOwner(const Component* owner) { hub->AddOwner(*this, owner); }

bool AwaitTask(CoFrame& parent, CoFrame* child) { return parent.hub->AwaitTask(parent, child); }

void EndTaskAwait(CoFrame* parent, CoFrame* child) {
  if (parent != nullptr) parent->hub->EndTaskAwait(parent, child);
}

}  // namespace engine::detail
