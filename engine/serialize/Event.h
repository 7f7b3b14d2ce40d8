#pragma once
// Events.
// - Event<Args...>: a serialized event. Scene data binds persistent calls (target object, component
//   type, method, optional static argument); code adds run-time listeners. Invoke calls the
//   persistent calls first, in data order, then the listeners. Calls whose target is gone are skipped.
// - Action<Args...>: a multicast delegate for code. A handler added with an owner is skipped once
//   that owner is destroyed.
//
// Data form of an Event field: [{"target": "door", "component": "Door", "method": "Open", "arg": 1}]
// ("arg" is optional; without it the event's own arguments are passed).

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  bool hasArgument = false;
  std::any argument;
  Json rawArgument;
  std::string origin;

  // Runs the call; false when the target, component or method is missing (logged once per call).
  bool Invoke(std::span<const std::any> eventArgs);
};

namespace detail {

// Tells the innermost running Invoke of an Event or Action (and through it the outer ones) that
// the event was destroyed. A moved event starts with no running Invoke.
struct DestroyGuard {
  bool* destroyed = nullptr;
  DestroyGuard() = default;
  DestroyGuard(DestroyGuard&& /*other*/) noexcept {}
  DestroyGuard& operator=(DestroyGuard&& /*other*/) noexcept { return *this; }
  DestroyGuard(const DestroyGuard&) = delete;
  DestroyGuard& operator=(const DestroyGuard&) = delete;
  ~DestroyGuard() {
    if (destroyed != nullptr) *destroyed = true;
  }
};
// Points the guard at this Invoke's flag and back at the outer one's when it ends; a destruction
// seen here is passed on to the outer Invoke.
class InvokeScope {
 public:
  InvokeScope(DestroyGuard& guard, bool& destroyed)
      : _guard(guard), _destroyed(destroyed), _outer(guard.destroyed) {
    guard.destroyed = &destroyed;
  }
  ~InvokeScope() {
    if (_destroyed) {
      if (_outer != nullptr) *_outer = true;
    } else {
      _guard.destroyed = _outer;
    }
  }
  InvokeScope(const InvokeScope&) = delete;
  InvokeScope& operator=(const InvokeScope&) = delete;

 private:
  DestroyGuard& _guard;
  bool& _destroyed;
  bool* _outer;
};

}  // namespace detail

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId;
    entry->listener = std::move(listener);
    _listeners.push_back(std::move(entry));
    return _nextId++;
  }
  void RemoveListener(int id) {
    Remove([id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() {
    Remove([](const Entry&) { return true; });
  }
  // No authored call and no listener: an Invoke would do nothing.
  bool empty() const { return persistentCalls.empty() && _listeners.empty(); }
  int listenerCount() const {
    return static_cast<int>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const auto& e) { return e->removedAt == 0; }));
  }

  // Listeners added by a listener wait for the next Invoke; listeners removed by one are still
  // called this time (the list as it stood when Invoke began). A call that destroys the event's owner
  // (a button that loads the next scene) ends the Invoke: nothing of the event is touched after it.
  void Invoke(Args... args) {
    bool destroyed = false;
    detail::InvokeScope scope(_guard, destroyed);
    if (!persistentCalls.empty()) {
      std::array<std::any, sizeof...(Args)> packed{detail::EventArgToAny<Args>(args)...};
      for (size_t i = 0; i < persistentCalls.size(); ++i) {
        persistentCalls[i].Invoke(std::span<const std::any>(packed.data(), packed.size()));
        if (destroyed) return;
      }
    }
    if (_listeners.empty()) return;
    const uint64_t began = _removals;
    const size_t count = _listeners.size();
    ++_invoking;
    for (size_t i = 0; i < count; ++i) {
      Entry& e = *_listeners[i];  // entries stay put while the list grows
      if (e.removedAt != 0 && e.removedAt <= began) continue;
      e.listener(args...);
      if (destroyed) return;
    }
    if (--_invoking == 0 && _pendingErase) {
      _pendingErase = false;
      std::erase_if(_listeners, [](const auto& e) { return e->removedAt != 0; });
    }
  }

  std::vector<PersistentCall> persistentCalls;

 private:
  struct Entry {
    int id = 0;
    Listener listener;
    uint64_t removedAt = 0;  // the removal count when removed; 0 while listening
  };
  template <class Match>
  void Remove(Match match) {
    if (_invoking == 0) {
      std::erase_if(_listeners, [&](const auto& e) { return match(*e); });
      return;
    }
    // A running Invoke walks the entries; they go once it ends.
    for (auto& e : _listeners) {
      if (e->removedAt == 0 && match(*e)) {
        e->removedAt = ++_removals;
        _pendingErase = true;
      }
    }
  }

  std::vector<std::unique_ptr<Entry>> _listeners;
  int _nextId = 1;
  int _invoking = 0;
  uint64_t _removals = 0;
  bool _pendingErase = false;
  detail::DestroyGuard _guard;  // last, so it is destroyed first
};

namespace detail {
void ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, ReadContext& ctx);
}

template <class... Args>
struct Serializer<Event<Args...>> {
  static void Read(const Json& j, Event<Args...>& v, ReadContext& ctx) {
    detail::ReadPersistentCalls(j, v.persistentCalls, ctx);
  }
  static Json Write(const Event<Args...>& v, WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& c : v.persistentCalls) {
      Json e = Json::object();
      e["target"] = detail::WriteObjectRef(c.target.get(), nullptr, ctx);
      e["component"] = c.component;
      e["method"] = c.method;
      if (c.hasArgument) e["arg"] = c.rawArgument;
      out.push_back(std::move(e));
    }
    return out;
  }
};

template <class... Args>
class Action {
 public:
  using Handler = std::function<void(Args...)>;

  // A handler tied to `owner` stops being called once the owner is destroyed.
  void Add(Handler handler, const Object* owner = nullptr) {
    Entry e;
    e.handler = std::move(handler);
    if (owner != nullptr) {
      e.owner = owner->lifeToken();
      e.owned = true;
    }
    // A running Invoke walks the list in place, so it must not move: the handler waits.
    (_invoking == 0 ? _handlers : _waiting).push_back(std::move(e));
  }
  // Room for `count` handlers, so that adding up to that many allocates nothing.
  void Reserve(size_t count) { _handlers.reserve(count); }
  void Clear() {
    _waiting.clear();
    if (_invoking == 0) {
      _handlers.clear();
      return;
    }
    for (Entry& e : _handlers) {
      if (e.removedAt == 0) e.removedAt = ++_removals;
    }
    _pendingErase = true;
  }
  int count() const {
    return static_cast<int>(_waiting.size()) +
           static_cast<int>(std::count_if(_handlers.begin(), _handlers.end(),
                                          [](const Entry& e) { return e.removedAt == 0; }));
  }

  // Walks the handlers in place (the list keeps its room between calls, so invoking allocates
  // nothing). Handlers added by a handler join when the outermost Invoke ends; handlers cleared by
  // one are still called this time (the list as it stood when Invoke began), unless their owner is
  // gone by then. A handler that destroys the action ends the Invoke: nothing of it is touched after.
  void Invoke(Args... args) {
    if (_invoking == 0) std::erase_if(_handlers, [](const Entry& e) { return e.Gone(); });
    if (_handlers.empty()) return;
    bool destroyed = false;
    detail::InvokeScope scope(_guard, destroyed);
    const uint64_t began = _removals;
    const size_t count = _handlers.size();
    ++_invoking;
    for (size_t i = 0; i < count; ++i) {
      Entry& e = _handlers[i];
      if ((e.removedAt != 0 && e.removedAt <= began) || e.Gone()) continue;
      e.handler(args...);
      if (destroyed) return;
    }
    if (--_invoking == 0) Settle();
  }

 private:
  struct Entry {
    Handler handler;
    std::shared_ptr<detail::LifeToken> owner;
    bool owned = false;
    uint64_t removedAt = 0;  // the removal count when cleared; 0 while listening
    bool Gone() const { return owned && (!owner || owner->object == nullptr); }
  };

  // After the outermost Invoke: cleared handlers go, waiting ones join.
  void Settle() {
    if (_pendingErase) {
      _pendingErase = false;
      std::erase_if(_handlers, [](const Entry& e) { return e.removedAt != 0; });
    }
    for (Entry& e : _waiting) _handlers.push_back(std::move(e));
    _waiting.clear();
  }

  std::vector<Entry> _handlers;
  std::vector<Entry> _waiting;  // added while an Invoke ran
  int _invoking = 0;
  uint64_t _removals = 0;
  bool _pendingErase = false;
  detail::DestroyGuard _guard;  // last, so it is destroyed first
};

}  // namespace engine
