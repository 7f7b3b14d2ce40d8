#pragma once
// A step of enemy behaviour that a brain state runs: once when the state is entered, on every action
// tick while it is current, and when it is left. Actions are shared assets: one instance may sit in
// many states of many brains, so they keep nothing per enemy; everything they touch is reached
// through the brain passed to them.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/serialize/Reflect.h"

namespace game {

class AIBrain;

class AIAction : public engine::Asset {
 public:
  virtual void PerformAction(AIBrain* /*brain*/) {}
  virtual void Initialization() {}
  virtual void OneTimeAction(AIBrain* /*brain*/) {}
  virtual void OnEnterState(AIBrain* brain) { OneTimeAction(brain); }
  virtual void OnExitState(AIBrain* /*brain*/) {}

  // Makes an action of a catalogue type by its type name; none for an unknown name.
  static std::shared_ptr<AIAction> Create(const std::string& typeName);
  // The one field-less instance of a catalogue type, shared by every brain that names the type.
  static std::shared_ptr<AIAction> Shared(const std::string& typeName);

  using Factory = std::function<std::shared_ptr<AIAction>()>;
  static std::map<std::string, Factory, std::less<>>& Factories();

  static void Reflect(engine::TypeBuilder<AIAction>& /*t*/) {}
};

namespace detail {
template <class T>
struct ActionRegistrar {
  ActionRegistrar() {
    const engine::TypeInfo& info = engine::TypeRegistry::Get().Of<T>();
    AIAction::Factories()[info.name] = [] { return std::make_shared<T>(); };
  }
};
}  // namespace detail

}  // namespace game

// Registers a catalogue action by its class name, so brain data can name it.
#define GAME_REGISTER_ACTION(T) \
  static const ::game::detail::ActionRegistrar<T> ENGINE_CONCAT(game_action_registrar_, __COUNTER__){};
