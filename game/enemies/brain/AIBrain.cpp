/*
 * Drives a state machine frame by frame: while a state is current, Update runs its actions and
 * then evaluates its transitions, each on its own timer. ResetBrain and TransitionToState leave
 * the old state before entering the new one and zero the state clock in between. The current state
 * is a raw pointer into the shared stateData's list, so that list must not grow or shrink while a
 * brain points into it.
 */
#include "game/enemies/brain/AIBrain.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/Character.h"
#include "game/enemies/MushroomGroup.h"
#include "game/level/GamePlayController.h"

namespace game {

void AIBrain::Update() {
  if (!brainActive || _currentState == nullptr || engine::Time::timeScale() == 0) return;
  const GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr || level->State != GameState::Playing) return;

  StateName = _currentState->StateName;
  const float now = engine::Time::time();
  // With a frequency of 0.03 and frames of 0.02 s, the gap is 0.02 (skipped), then 0.04 (run), so
  // actions run every second frame.
  if (now - _lastActionsUpdate > ActionsFrequency) {
    _currentState->PerformActions(this);
    _lastActionsUpdate = now;
  }
  if (now - _lastDecisionsUpdate > DecisionFrequency) {
    // An action may have changed the state.
    if (_currentState != nullptr) _currentState->EvaluateTransitions(this);
    _lastDecisionsUpdate = now;
  }
  // Added last, so a state entered during this tick already counts this frame's delta, while the
  // decisions above saw the time without it.
  TimeInThisState += engine::Time::deltaTime();
}

void AIBrain::Init(Character* playerController, std::shared_ptr<BrainStateData> data) {
  if (data) stateData = std::move(data);
  player = playerController;
  _routines.reserve(ROUTINE_ROOM);
}

void AIBrain::Init(game::MushroomGroup* mushroomGroup, std::shared_ptr<BrainStateData> data) {
  if (data) stateData = std::move(data);
  _mushroomGroup = mushroomGroup;
  _routines.reserve(ROUTINE_ROOM);
}

engine::Scheduler::Handle& AIBrain::RoutineOf(const void* asset) {
  for (auto& [key, handle] : _routines) {
    if (key == asset) return handle;
  }
  // A fifth asset outgrows the reserved room of four and may move the list, which invalidates
  // references handed out before.
  return _routines.emplace_back(asset, engine::Scheduler::Handle{}).second;
}

void AIBrain::StartUp(Character* owner) {
  Init(owner, nullptr);
  ActiveBrain("");
  ResetBrain();
}

void AIBrain::StartUp(game::MushroomGroup* owner) {
  Init(owner, nullptr);
  ActiveBrain("");
  ResetBrain();
}

void AIBrain::ActiveBrain(const std::string& initState) {
  brainActive = true;
  if (initState.empty()) return;
  if (AIState* state = FindState(initState)) {
    _currentState = state;
    _currentState->EnterState(this);
  }
}

// Restarts the graph even when its first state is already current: that state is left and entered
// again, whereas TransitionToState ignores a move to the current state.
void AIBrain::ResetBrain() {
  if (_currentState != nullptr) {
    _currentState->ExitState(this);
    OnExitState();
  }
  _currentState = nullptr;
  if (!stateData || stateData->States.empty()) return;
  _currentState = &stateData->States.front();
  _currentState->EnterState(this);
}

void AIBrain::TransitionToState(const std::string& newStateName) {
  if (_currentState != nullptr && _currentState->StateName == newStateName) return;
  if (_currentState != nullptr) {
    _currentState->ExitState(this);
    OnExitState();
  }
  // An unknown name leaves no current state, although the old one was already exited; Update then
  // returns early until a state is set again.
  _currentState = FindState(newStateName);
  if (_currentState != nullptr) _currentState->EnterState(this);
}

void AIBrain::OnExitState() { TimeInThisState = 0; }

AIState* AIBrain::FindState(const std::string& stateName) const {
  if (stateData) {
    for (AIState& state : stateData->States) {
      if (state.StateName == stateName) return &state;
    }
  }
  if (!stateName.empty()) {
    engine::Debug::LogError(
        "You're trying to transition to state '{}' in {}'s AI Brain, but no state of this name exists. "
        "Make sure your states are named properly, and that your transitions states match existing states.",
        stateName, gameObject()->name);
  }
  return nullptr;
}

void AIBrain::ReportMissing(const void* asset, const char* assetName, const char* part) {
  // The part is stored as a string, so equal texts from different literals count as the same
  // report.
  if (!_reported.insert({asset, part}).second) return;
  engine::Debug::LogWarning("{} on \"{}\": no {}; it does nothing here", assetName, gameObject()->name, part);
}

void AIBrain::Reflect(engine::TypeBuilder<AIBrain>& t) {
  t.Base<engine::Component>()
      .Field("stateData", &AIBrain::stateData)
      .Field("brainActive", &AIBrain::brainActive)
      .Field("ActionsFrequency", &AIBrain::ActionsFrequency)
      .Field("DecisionFrequency", &AIBrain::DecisionFrequency)
      .Method("TransitionToState", &AIBrain::TransitionToState)
      .Method("ResetBrain", &AIBrain::ResetBrain)
      .Method("DeActiveBrain", &AIBrain::DeActiveBrain);
}

ENGINE_REGISTER_TYPE(AIBrain)

}  // namespace game
