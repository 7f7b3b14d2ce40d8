// Run-time listeners of an event: a listener may add or remove listeners while the event runs;
// the call sees the list as it stood when it began.

#include <gtest/gtest.h>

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

}  // namespace
