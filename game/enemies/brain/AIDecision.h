#pragma once
// A question a brain transition asks about its enemy. Decisions are shared assets like actions:
// they keep nothing per enemy between calls and read the enemy through the brain.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/serialize/Reflect.h"

namespace game {

class AIBrain;

class AIDecision : public engine::Asset {
 public:
  // Set when a state holding the decision is entered, cleared when it is left; nothing reads it.
  bool DecisionInProgress = false;

  virtual bool Decide(AIBrain* brain) = 0;
  virtual void Initialization() {}
  virtual void OnEnterState(AIBrain* /*brain*/) { DecisionInProgress = true; }
  virtual void OnExitState(AIBrain* /*brain*/) { DecisionInProgress = false; }

  static std::shared_ptr<AIDecision> Create(const std::string& typeName);
  static std::shared_ptr<AIDecision> Shared(const std::string& typeName);

  using Factory = std::function<std::shared_ptr<AIDecision>()>;
  static std::map<std::string, Factory, std::less<>>& Factories();

  static void Reflect(engine::TypeBuilder<AIDecision>& /*t*/) {}
};

namespace detail {
template <class T>
struct DecisionRegistrar {
  DecisionRegistrar() {
    const engine::TypeInfo& info = engine::TypeRegistry::Get().Of<T>();
    AIDecision::Factories()[info.name] = [] { return std::make_shared<T>(); };
  }
};
}  // namespace detail

}  // namespace game

#define GAME_REGISTER_DECISION(T) \
  static const ::game::detail::DecisionRegistrar<T> ENGINE_CONCAT(game_decision_registrar_, __COUNTER__){};
