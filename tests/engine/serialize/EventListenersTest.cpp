// Run-time listeners of an event and handlers of an action: a listener may add or remove listeners
// while the event runs; the call sees the list as it stood when it began.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialize/Event.h"

namespace {

TEST(EventListeners, ChangesDuringInvoke_ApplyFromTheNextInvoke) {
  engine::Event<int> event;
  std::vector<std::string> log;
  int second = 0;
  int added = 0;
  event.AddListener([&](int v) {
    log.push_back("first " + std::to_string(v));
    if (v == 1) {
      event.RemoveListener(second);
      added = event.AddListener([&](int w) { log.push_back("added " + std::to_string(w)); });
    }
  });
  second = event.AddListener([&](int v) { log.push_back("second " + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1"}));
  EXPECT_EQ(event.listenerCount(), 2);
  log.clear();
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first 2", "added 2"}));
  event.RemoveListener(added);
  event.RemoveAllListeners();
  EXPECT_EQ(event.listenerCount(), 0);
}

TEST(EventListeners, NestedInvoke_SkipsWhatWasRemovedBeforeIt) {
  engine::Event<int> event;
  std::vector<std::string> log;
  int last = 0;
  event.AddListener([&](int v) {
    log.push_back("outer " + std::to_string(v));
    if (v == 1) {
      event.RemoveListener(last);
      event.Invoke(2);  // runs inside the first call, after the removal
    }
  });
  last = event.AddListener([&](int v) { log.push_back("last " + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 1", "outer 2", "last 1"}));
  log.clear();
  event.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"outer 3"}));
}

// An action walks its handlers in place: a handler added by a handler joins when the outermost
// Invoke ends (a nested Invoke does not call it yet), handlers cleared by one are still called this
// time, and a nested Invoke after the clear calls none of them.
TEST(ActionHandlers, ChangesDuringInvoke_ApplyFromTheNextInvoke) {
  engine::Action<int> action;
  std::vector<std::string> log;
  action.Add([&](int v) {
    log.push_back("first " + std::to_string(v));
    if (v == 1) {
      action.Clear();
      action.Add([&](int w) { log.push_back("added " + std::to_string(w)); });
      action.Invoke(2);  // inside the first call, after the clear
    }
  });
  action.Add([&](int v) { log.push_back("second " + std::to_string(v)); });

  action.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1"}));
  EXPECT_EQ(action.count(), 1);
  log.clear();
  action.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"added 3"}));
}

void AddHandler(engine::Event<>& event, std::function<void()> f) { event.AddListener(std::move(f)); }
void AddHandler(engine::Action<>& action, std::function<void()> f) { action.Add(std::move(f)); }

template <class T>
class DestroyedByItsHandler : public testing::Test {};
using Multicasts = testing::Types<engine::Event<>, engine::Action<>>;
TYPED_TEST_SUITE(DestroyedByItsHandler, Multicasts);

// A button whose listener loads the next scene destroys its own event mid-call (the sanitizers catch
// any touch of it afterwards): the Invoke ends there, also from inside a nested Invoke.
TYPED_TEST(DestroyedByItsHandler, EndsTheInvoke) {
  for (bool nested : {false, true}) {
    SCOPED_TRACE(nested);
    auto event = std::make_unique<TypeParam>();
    TypeParam* raw = event.get();
    int later = 0;
    bool inner = false;
    AddHandler(*event, [&] {
      if (nested && !inner) {
        inner = true;
        raw->Invoke();
        return;
      }
      event.reset();
    });
    AddHandler(*event, [&] { ++later; });
    raw->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 0);
  }
}

}  // namespace
