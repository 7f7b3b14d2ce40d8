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

#include <any>
#include <array>
#include <functional>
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

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    _listeners.push_back({_nextId, std::move(listener)});
    return _nextId++;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  int listenerCount() const { return static_cast<int>(_listeners.size()); }

  void Invoke(Args... args) {
    std::array<std::any, sizeof...(Args)> packed{detail::ToAny<Args>(args)...};
    for (auto& call : persistentCalls) call.Invoke(std::span<const std::any>(packed.data(), packed.size()));
    auto copy = _listeners;
    for (auto& [id, l] : copy) l(args...);
  }

  std::vector<PersistentCall> persistentCalls;

 private:
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextId = 1;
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
    _handlers.push_back(std::move(e));
  }
  void Clear() { _handlers.clear(); }
  int count() const { return static_cast<int>(_handlers.size()); }

  void Invoke(Args... args) {
    std::erase_if(_handlers,
                  [](const Entry& e) { return e.owned && (!e.owner || e.owner->object == nullptr); });
    auto copy = _handlers;
    for (auto& e : copy) {
      if (e.owned && e.owner->object == nullptr) continue;  // destroyed by an earlier handler
      e.handler(args...);
    }
  }

 private:
  struct Entry {
    Handler handler;
    std::shared_ptr<detail::LifeToken> owner;
    bool owned = false;
  };
  std::vector<Entry> _handlers;
};

}  // namespace engine
