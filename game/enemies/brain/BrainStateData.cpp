/*
 * Runs a shared state graph on behalf of the calling brain, and builds such graphs from JSON. At
 * run time AIState passes the brain on to its actions and transitions, and a transition's result
 * may call back into the brain to change state. Loading goes from LoadAsset to FromJson, which
 * reads the named assets first, then the states that refer to them, and checks the transition
 * targets last. Bad input is logged or replaced by defaults, and the caller still gets a graph,
 * possibly with no states.
 */
#include "game/enemies/brain/BrainStateData.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"
#include "game/enemies/brain/AIBrain.h"

namespace game {

using engine::Json;

// A null decision makes AND false but is passed over by OR. Because asking stops early, the order
// of Decisions matters: a later detection that records what it saw may not run at all.
bool AITransition::GetResult(AIBrain* brain) const {
  switch (transitionType) {
    case TransitionType::AND:
      for (const auto& decision : Decisions) {
        if (!decision || !decision->Decide(brain)) return false;
      }
      return true;
    case TransitionType::OR:
      for (const auto& decision : Decisions) {
        if (decision && decision->Decide(brain)) return true;
      }
      return false;
  }
  // Reached when transitionType holds a number that is neither AND nor OR, which a file can supply
  // as an integer.
  return false;
}

void AITransition::OnEnterState(AIBrain* brain) const {
  for (const auto& decision : Decisions) {
    if (decision) decision->OnEnterState(brain);
  }
}

void AITransition::OnExitState(AIBrain* brain) const {
  for (const auto& decision : Decisions) {
    if (decision) decision->OnExitState(brain);
  }
}

void AIState::EnterState(AIBrain* brain) {
  for (const auto& action : Actions) {
    if (action) action->OnEnterState(brain);
  }
  for (const AITransition& transition : Transitions) {
    if (!transition.Decisions.empty()) transition.OnEnterState(brain);
  }
}

void AIState::ExitState(AIBrain* brain) {
  for (const auto& action : Actions) {
    if (action) action->OnExitState(brain);
  }
  for (const AITransition& transition : Transitions) {
    if (!transition.Decisions.empty()) transition.OnExitState(brain);
  }
}

void AIState::PerformActions(AIBrain* brain) {
  for (const auto& action : Actions) {
    // Null entries come from names that could not be resolved at load time. One is logged on each
    // run and the remaining actions still go ahead.
    if (!action) {
      engine::Debug::LogError("An action is null.");
      continue;
    }
    // An action that changes the brain's state does not end this loop: the rest of this state's
    // actions still run for the brain.
    action->PerformAction(brain);
  }
}

void AIState::EvaluateTransitions(AIBrain* brain) {
  // Every transition of this state is evaluated, also after an earlier one fired; each firing one
  // moves on from whatever state is current by then.
  for (const AITransition& transition : Transitions) {
    // Without this skip, an AND with no decisions would count as true and fire on every
    // evaluation.
    if (transition.Decisions.empty()) continue;
    const bool result = transition.GetResult(brain);
    // Both outcomes can move the brain; an empty target means staying put. If one transition leads
    // to "Turn" and a later one to "Run", Turn is entered and left within the same call, and the
    // later decisions already see TimeInThisState at 0.
    const std::string& target = result ? transition.TrueState : transition.FalseState;
    if (!target.empty()) brain->TransitionToState(target);
  }
}

namespace {

template <class T>
using Table = std::map<std::string, std::shared_ptr<T>, std::less<>>;

// Builds one named table of the file. A faulty entry is logged and skipped so that the others
// still load, while a missing table is simply empty.
template <class T>
Table<T> ReadTable(const Json& json, const char* member, const std::string& origin) {
  Table<T> table;
  auto it = json.find(member);
  if (it == json.end()) return table;
  if (!it->is_object()) {
    engine::Debug::LogError("{}: \"{}\" must be an object of named assets", origin, member);
    return table;
  }
  for (auto entry = it->begin(); entry != it->end(); ++entry) {
    const Json& body = entry.value();
    const std::string where = origin + ": " + member + "." + entry.key();
    if (!body.is_object() || !body.contains("type") || !body["type"].is_string()) {
      engine::Debug::LogError("{}: needs a \"type\" naming a catalogue class", where);
      continue;
    }
    const std::string typeName = body["type"].get<std::string>();
    // Each entry gets an instance of its own, so two waits of the same type can hold different
    // times, say 2 and 5.
    std::shared_ptr<T> made = T::Create(typeName);
    if (!made) {
      engine::Debug::LogError("{}: unknown type \"{}\"", where, typeName);
      continue;
    }
    made->assetName = entry.key();
    // Works on a copy because the input is const, and removes "type" because it selects the class
    // and is not one of its fields.
    Json fields = body;
    fields.erase("type");
    engine::ReadContext ctx(where);
    if (const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(typeName)) {
      engine::ReadFields(*info, made.get(), fields, ctx);
    }
    table[entry.key()] = std::move(made);
  }
  return table;
}

// A named entry of the file's table, else the shared field-less catalogue instance of that type.
template <class T>
std::shared_ptr<T> Resolve(const Json& ref, const Table<T>& table, const std::string& where) {
  if (!ref.is_string()) {
    engine::Debug::LogError("{}: expected the name of an asset", where);
    return nullptr;
  }
  const std::string name = ref.get<std::string>();
  // The file's own table wins, so an entry named like a catalogue type replaces that type within
  // this file. References to the same entry share one instance.
  if (auto it = table.find(name); it != table.end()) return it->second;
  if (std::shared_ptr<T> shared = T::Shared(name)) return shared;
  engine::Debug::LogError("{}: \"{}\" is neither an asset of this file nor a catalogue type", where, name);
  return nullptr;
}

// A missing member and one that is not a string both give empty text without a log line; for a
// transition target that means no move.
std::string ReadText(const Json& json, const char* member) {
  auto it = json.find(member);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<BrainStateData> BrainStateData::FromJson(const Json& json, const std::string& origin) {
  auto data = std::make_shared<BrainStateData>();
  if (!json.is_object()) {
    engine::Debug::LogError("{}: a brain must be an object with \"States\"", origin);
    return data;
  }
  const Table<AIAction> actions = ReadTable<AIAction>(json, "actions", origin);
  const Table<AIDecision> decisions = ReadTable<AIDecision>(json, "decisions", origin);
  auto states = json.find("States");
  if (states == json.end() || !states->is_array()) {
    engine::Debug::LogError("{}: \"States\" must be a list", origin);
    return data;
  }
  for (size_t i = 0; i < states->size(); ++i) {
    const Json& s = (*states)[i];
    const std::string where = origin + ": States." + std::to_string(i);
    // This reference holds only for the current pass, since adding the next state may move the
    // list.
    AIState& state = data->States.emplace_back();
    state.StateName = ReadText(s, "StateName");
    if (auto count = s.find("EnteredStateCount"); count != s.end() && count->is_number_integer())
      state.EnteredStateCount = count->get<int32_t>();
    if (auto list = s.find("Actions"); list != s.end() && list->is_array()) {
      // A reference that fails to resolve is still added, as a null entry, which the run-time
      // loops have to check for.
      for (const Json& ref : *list) state.Actions.push_back(Resolve(ref, actions, where + ".Actions"));
    }
    auto transitions = s.find("Transitions");
    // Leaves this state without transitions and goes on to the next, so reading of further state
    // members belongs above this line.
    if (transitions == s.end() || !transitions->is_array()) continue;
    for (const Json& t : *transitions) {
      AITransition& transition = state.Transitions.emplace_back();
      if (auto type = t.find("transitionType"); type != t.end()) {
        if (type->is_number_integer()) {
          // The number is not range-checked: 1 becomes OR, while 7 is kept as it is and makes
          // GetResult answer false. Among strings only "OR" has an effect; other text leaves the
          // default AND.
          transition.transitionType = static_cast<AITransition::TransitionType>(type->get<int>());
        } else if (type->is_string() && type->get<std::string>() == "OR") {
          transition.transitionType = AITransition::TransitionType::OR;
        }
      }
      if (auto list = t.find("Decisions"); list != t.end() && list->is_array()) {
        for (const Json& ref : *list)
          transition.Decisions.push_back(Resolve(ref, decisions, where + ".Transitions"));
      }
      transition.TrueState = ReadText(t, "TrueState");
      transition.FalseState = ReadText(t, "FalseState");
    }
  }
  // Runs after the loop because a transition may name a state that comes later in the list.
  data->ReportUnknownTargets(origin);
  return data;
}

int BrainStateData::ReportUnknownTargets(const std::string& origin) const {
  auto known = [this](const std::string& name) {
    for (const AIState& s : States) {
      if (s.StateName == name) return true;
    }
    return false;
  };
  int unknown = 0;
  for (const AIState& s : States) {
    for (const AITransition& t : s.Transitions) {
      for (const std::string* target : {&t.TrueState, &t.FalseState}) {
        if (target->empty() || known(*target)) continue;
        // Counted per target, not per transition: one with unknown names in both TrueState and
        // FalseState adds 2.
        ++unknown;
        engine::Debug::LogError("{}: state \"{}\" has a transition to \"{}\", which names no state", origin,
                                s.StateName, *target);
      }
    }
  }
  return unknown;
}

// The name "slug" is looked up as "brains/slug.json", and that relative path also labels the log
// lines of FromJson. A file that is absent or unreadable as JSON gives an empty graph, not null.
std::shared_ptr<BrainStateData> BrainStateData::LoadAsset(const std::string& name) {
  const std::string relative = "brains/" + name + ".json";
  if (!engine::Assets::Exists(relative)) {
    engine::Debug::LogError("BrainStateData: {} not found; the brain has no states",
                            engine::Assets::Path(relative));
    return std::make_shared<BrainStateData>();
  }
  std::optional<Json> json = engine::LoadJsonFile(engine::Assets::Path(relative));
  if (!json) {
    engine::Debug::LogError("BrainStateData: {} is not JSON; the brain has no states",
                            engine::Assets::Path(relative));
    return std::make_shared<BrainStateData>();
  }
  return FromJson(*json, relative);
}

}  // namespace game
