#pragma once
// The state machine of one enemy, or of a group of walkers that thinks as one. Its states, actions
// and transitions live on a shared BrainStateData asset; the brain keeps only which state is
// current, how long it has run and when it last acted and decided. It ticks every frame but runs
// actions and evaluates transitions at most every ActionsFrequency / DecisionFrequency seconds
// (strictly more), and only while the level is being played with time running.
//
// Per-enemy bookkeeping that shared actions need (a running volley, a missing part already
// reported) lives here, keyed by the action asset, never on the asset itself.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/serialize/SceneLoader.h"
#include "game/enemies/brain/BrainStateData.h"

namespace game {

class Character;
class MushroomGroup;

class AIBrain final : public engine::Component {
 public:
  static constexpr float DEFAULT_FREQUENCY = 0.03f;

  std::shared_ptr<BrainStateData> stateData;
  bool brainActive = true;
  std::string StateName;
  float TimeInThisState = 0;
  float ActionsFrequency = DEFAULT_FREQUENCY;
  float DecisionFrequency = DEFAULT_FREQUENCY;
  engine::Ref<Character> player;

  void Update() override;

  AIState* CurrentState() const { return _currentState; }
  Character* Player() const { return player.get(); }
  game::MushroomGroup* MushroomGroup() const { return _mushroomGroup.get(); }

  void Init(Character* playerController, std::shared_ptr<BrainStateData> data);
  void Init(game::MushroomGroup* mushroomGroup, std::shared_ptr<BrainStateData> data);
  void ActiveBrain(const std::string& initState);
  void TransitionToState(const std::string& newStateName);
  void OnExitState();
  void ResetBrain();
  AIState* FindState(const std::string& stateName) const;
  void DeActiveBrain() { brainActive = false; }
  // The owner's first-frame start: Init with the authored asset, ActiveBrain, ResetBrain.
  void StartUp(Character* owner);
  void StartUp(game::MushroomGroup* owner);

  // A part an asset needs is missing on this enemy: logged once per asset and part, so a graph
  // that pairs an action with the wrong enemy says so without flooding the log.
  void ReportMissing(const void* asset, const char* assetName, const char* part);
  // The scheduler routine an action runs for this enemy; starting a new one kills the previous.
  // The reference holds until the next call.
  engine::Scheduler::Handle& RoutineOf(const void* asset);

  static void Reflect(engine::TypeBuilder<AIBrain>& t);

 private:
  AIState* _currentState = nullptr;
  engine::Ref<game::MushroomGroup> _mushroomGroup;
  float _lastActionsUpdate = 0;
  float _lastDecisionsUpdate = 0;
  std::set<std::pair<const void*, std::string>> _reported;
  // Few actions of a graph run routines: a short list, with room made at start-up.
  static constexpr size_t ROUTINE_ROOM = 4;
  std::vector<std::pair<const void*, engine::Scheduler::Handle>> _routines;
};

}  // namespace game
