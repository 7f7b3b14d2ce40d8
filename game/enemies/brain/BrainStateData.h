#pragma once
// The state graph of one enemy kind (assets/brains/NAME.json), shared by every brain that uses it:
//
//   {"actions":   {"hop": {"type": "AIActionSetForce", "force": [2, 6]}},
//    "decisions": {"wait": {"type": "AIDecisionWaitForSecond", "time": 2}},
//    "States": [{"StateName": "Patrol", "Actions": ["AIActionPatrol", "hop"],
//                "Transitions": [{"transitionType": "AND", "Decisions": ["wait"], "TrueState": "Turn"}]}]}
//
// An entry of Actions or Decisions names an asset of the file's own tables, or a catalogue type
// without fields (one instance of it serves every brain). The first state is the initial one. A
// transition target that names no state is logged when the file loads.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/enemies/brain/AIAction.h"
#include "game/enemies/brain/AIDecision.h"

namespace game {

class AIBrain;

class AITransition {
 public:
  enum class TransitionType : int { AND = 0, OR = 1 };

  TransitionType transitionType = TransitionType::AND;
  std::vector<std::shared_ptr<AIDecision>> Decisions;
  std::string TrueState;
  std::string FalseState;

  // AND stops asking at the first false decision, OR at the first true one; another type value is
  // false without asking.
  bool GetResult(AIBrain* brain) const;
  void OnEnterState(AIBrain* brain) const;
  void OnExitState(AIBrain* brain) const;
};

class AIState {
 public:
  std::string StateName;
  std::vector<std::shared_ptr<AIAction>> Actions;
  std::vector<AITransition> Transitions;
  int32_t EnteredStateCount = 0;

  virtual ~AIState() = default;
  virtual void EnterState(AIBrain* brain);
  virtual void ExitState(AIBrain* brain);
  virtual void PerformActions(AIBrain* brain);
  virtual void EvaluateTransitions(AIBrain* brain);
};

class BrainStateData final : public engine::Asset {
 public:
  std::vector<AIState> States;

  static std::shared_ptr<BrainStateData> LoadAsset(const std::string& name);
  // Builds a graph from data already read; `origin` names it in log lines.
  static std::shared_ptr<BrainStateData> FromJson(const engine::Json& json, const std::string& origin);
  // Logs every transition target that names no state; returns how many there are.
  int ReportUnknownTargets(const std::string& origin) const;
};

}  // namespace game
