// The brain's state machine on graphs built from data: throttles, transition order, a transition to
// the current state, unknown targets (at load and at run time), AND/OR short-circuits, ResetBrain,
// the gates (pause, level state, deactivation) and a shared asset driving two brains.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/brain/AIBrain.h"
#include "game/enemies/brain/BrainStateData.h"
#include "game/level/GamePlayController.h"
#include "tests/support/TestSupport.h"

namespace enemies_test {

// What the test catalogue entries did, in order.
std::vector<std::string>& Calls() {
  // One list serves the whole process, so calls from an earlier test would remain in it if SetUp
  // did not clear it.
  static std::vector<std::string> calls;
  return calls;
}

// Each call is logged as its kind plus the entry's key in the graph's "actions" object, such as
// "tick:a". Tests compare these strings exactly, so the prefixes are part of the expectations.
class RecordingAction final : public game::AIAction {
 public:
  void OnEnterState(game::AIBrain* /*brain*/) override { Calls().push_back("enter:" + assetName); }
  void OnExitState(game::AIBrain* /*brain*/) override { Calls().push_back("exit:" + assetName); }
  void PerformAction(game::AIBrain* /*brain*/) override { Calls().push_back("tick:" + assetName); }
  static void Reflect(engine::TypeBuilder<RecordingAction>& t) { t.Base<game::AIAction>(); }
};

class FixedDecision final : public game::AIDecision {
 public:
  // A graph entry that leaves out "answer", as "no" does, therefore decides false.
  bool answer = false;
  bool Decide(game::AIBrain* /*brain*/) override {
    // The question is logged before the answer is returned, which lets a test see which decisions
    // were skipped as well as how the transition ended.
    Calls().push_back("ask:" + assetName);
    return answer;
  }
  static void Reflect(engine::TypeBuilder<FixedDecision>& t) {
    t.Base<game::AIDecision>().Field("answer", &FixedDecision::answer);
  }
};

// The graphs below refer to these classes by name in their "type" values, so renaming a class
// means changing the JSON too.
GAME_REGISTER_ACTION(RecordingAction)
GAME_REGISTER_DECISION(FixedDecision)

namespace {

// A power of two is exact in binary floating point, so sums of frames land exactly on an interval.
// With 1/60 the test of "strictly more than" could tip either way through rounding.
constexpr float DT = 1.0f / 64.0f;

// Whole strings are compared, so "tick:a" does not count "tick:b" or "enter:a".
int Count(const std::string& call) {
  int n = 0;
  for (const std::string& c : Calls()) n += c == call ? 1 : 0;
  return n;
}

class AIBrainTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Calls().clear();
    engine::GameObject* levelObject = engine::GameObject::Create("Level");
    level = levelObject->AddComponent<game::GamePlayController>();
    // The controller is here for its State, which the brain's gate depends on. It is disabled, and
    // the tests set State by hand.
    level->SetEnabled(false);
    level->State = game::GameState::Playing;
  }

  // A brain named `name` on `data`, started the way an enemy root starts it.
  game::AIBrain* MakeBrain(const std::shared_ptr<game::BrainStateData>& data, const char* name = "Goblin") {
    // The graph must be assigned before StartUp, because StartUp already enters the first state
    // and logs its "enter" calls. No character is attached, so graphs used here must cope with a
    // null one.
    auto* brain = engine::GameObject::Create(name)->AddComponent<game::AIBrain>();
    brain->stateData = data;
    brain->StartUp(static_cast<game::Character*>(nullptr));
    return brain;
  }

  static std::shared_ptr<game::BrainStateData> Graph(const char* json) {
    return game::BrainStateData::FromJson(engine::Json::parse(json), "test brain");
  }

  void Frames(int n) { world->Frames(n, DT); }

  game::GamePlayController* level = nullptr;
};

// Neither state has a transition, so a brain on this graph changes state only when a test calls
// for it.
constexpr const char* TWO_STATES = R"({
  "actions": {"a": {"type": "RecordingAction"}, "b": {"type": "RecordingAction"}, "c": {"type": "RecordingAction"}},
  "decisions": {"yes": {"type": "FixedDecision", "answer": true}, "no": {"type": "FixedDecision"}},
  "States": [
    {"StateName": "A", "Actions": ["a"], "Transitions": []},
    {"StateName": "B", "Actions": ["b"], "Transitions": []}]})";

TEST_F(AIBrainTest, ActionsRunOnlyWhenStrictlyMoreThanTheIntervalHasPassed) {
  game::AIBrain* brain = MakeBrain(Graph(TWO_STATES));
  // Two frames of 1/64 s make exactly the interval: not yet more than it.
  brain->ActionsFrequency = 2 * DT;
  brain->DecisionFrequency = 2 * DT;
  // Time since the last tick is 1/64 and then 2/64 s, which equals the interval and is not enough.
  // The third frame makes 3/64 and ticks, and counting starts again, so the next tick falls on
  // frame 6.
  Frames(2);
  EXPECT_EQ(Count("tick:a"), 0);
  Frames(1);
  EXPECT_EQ(Count("tick:a"), 1);
  Frames(2);
  EXPECT_EQ(Count("tick:a"), 1);
  Frames(1);
  EXPECT_EQ(Count("tick:a"), 2);
  EXPECT_EQ(brain->StateName, "A");
  // Time in the state grows on all six frames, whether or not the throttle let an action run.
  EXPECT_FLOAT_EQ(brain->TimeInThisState, 6 * DT);
}

TEST_F(AIBrainTest, TwoTrueTransitionsBothFireInOrderAndTheSecondWins) {
  game::AIBrain* brain = MakeBrain(Graph(R"({
    "actions": {"a": {"type": "RecordingAction"}, "b": {"type": "RecordingAction"}, "c": {"type": "RecordingAction"}},
    "decisions": {"yes": {"type": "FixedDecision", "answer": true}},
    "States": [
      {"StateName": "A", "Actions": ["a"], "Transitions": [
        {"Decisions": ["yes"], "TrueState": "B"}, {"Decisions": ["yes"], "TrueState": "C"}]},
      {"StateName": "B", "Actions": ["b"]},
      {"StateName": "C", "Actions": ["c"]}]})"));
  // This drops the "enter:a" logged during start-up, so the expected list begins with the first
  // tick.
  Calls().clear();
  Frames(2);
  ASSERT_NE(brain->CurrentState(), nullptr);
  EXPECT_EQ(brain->CurrentState()->StateName, "C");
  // B has no transitions, so the second "ask:yes" can only come from A's list, which is still
  // being walked after A was left. B is entered and left with no tick in between.
  const std::vector<std::string> expected{"tick:a",  "ask:yes", "exit:a", "enter:b",
                                          "ask:yes", "exit:b",  "enter:c"};
  EXPECT_EQ(Calls(), expected);
  // The new state counts this frame's time from 0.
  EXPECT_FLOAT_EQ(brain->TimeInThisState, DT);
}

TEST_F(AIBrainTest, ATransitionToTheCurrentStateNeitherReentersNorResetsTime) {
  game::AIBrain* brain = MakeBrain(Graph(R"({
    "actions": {"a": {"type": "RecordingAction"}},
    "decisions": {"yes": {"type": "FixedDecision", "answer": true}},
    "States": [{"StateName": "A", "Actions": ["a"], "Transitions": [{"Decisions": ["yes"], "TrueState": "A"}]}]})"));
  Frames(10);
  // The single entry is the one from start-up. The decision keeps answering true, yet taking the
  // transition changes nothing.
  EXPECT_EQ(Count("enter:a"), 1);
  EXPECT_EQ(Count("exit:a"), 0);
  EXPECT_FLOAT_EQ(brain->TimeInThisState, 10 * DT);
}

TEST_F(AIBrainTest, AnUnknownTargetIsReportedAtLoadAndStopsTheBrainWhenTaken) {
  // The capture has to exist before the graph is built, since the first message is logged while
  // loading.
  engine::LogCapture log;
  auto data = Graph(R"({
    "decisions": {"yes": {"type": "FixedDecision", "answer": true}},
    "States": [{"StateName": "Patrol", "Transitions": [{"Decisions": ["yes"], "TrueState": "Chsae"}]}]})");
  EXPECT_EQ(log.Count("state \"Patrol\" has a transition to \"Chsae\", which names no state"), 1);
  game::AIBrain* brain = MakeBrain(data, "Goblin");
  // Taking the transition leaves the brain with no current state. Three frames produce one message
  // because a stopped brain does not try again.
  Frames(3);
  EXPECT_EQ(
      log.Count("You're trying to transition to state 'Chsae' in Goblin's AI Brain, but no state of this "
                "name exists."),
      1);
  EXPECT_EQ(brain->CurrentState(), nullptr);
  // This graph has no actions, but a running brain would still log "ask:yes", so an empty list
  // proves that decisions have stopped as well.
  Calls().clear();
  Frames(10);
  EXPECT_TRUE(Calls().empty());
  // A reset starts again from the first state even when there is no current state to leave.
  brain->ResetBrain();
  EXPECT_EQ(brain->CurrentState()->StateName, "Patrol");
}

// The type and the decisions are raw JSON text pasted into the graph, so a list must carry its own
// brackets and quotes. The asked list is the complete expected log, in order.
struct ShortCircuitCase {
  const char* type;
  const char* decisions;
  std::vector<std::string> asked;
  const char* endState;
};

// The fixture already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class AIBrainShortCircuit : public AIBrainTest, public ::testing::WithParamInterface<ShortCircuitCase> {};

TEST_P(AIBrainShortCircuit, AsksOnlyUntilTheResultIsKnown) {
  const ShortCircuitCase& c = GetParam();
  const std::string json = std::string(R"({
    "decisions": {"yes": {"type": "FixedDecision", "answer": true}, "no": {"type": "FixedDecision"},
                  "yes2": {"type": "FixedDecision", "answer": true}, "no2": {"type": "FixedDecision"}},
    "States": [{"StateName": "S", "Transitions": [{"transitionType": )") +
                           c.type + R"(, "Decisions": )" + c.decisions +
                           R"(, "TrueState": "T", "FalseState": "F"}]},
               {"StateName": "T"}, {"StateName": "F"}]})";
  game::AIBrain* brain = MakeBrain(game::BrainStateData::FromJson(engine::Json::parse(json), "case"));
  // None of the three states has actions, and T and F have no transitions, so the log holds
  // nothing but the questions asked in S.
  Frames(2);
  EXPECT_EQ(Calls(), c.asked);
  EXPECT_EQ(brain->CurrentState()->StateName, c.endState);
}

// Type 0 is AND: "no" settles it as false, so "yes" and "yes2" are not asked. Type 1 is OR: a
// first "yes" settles it as true. When nothing settles the result early, the whole list is asked.
INSTANTIATE_TEST_SUITE_P(
    Cases, AIBrainShortCircuit,
    ::testing::Values(ShortCircuitCase{"0", R"(["no", "yes", "yes2"])", {"ask:no"}, "F"},
                      ShortCircuitCase{"0", R"(["yes", "yes2"])", {"ask:yes", "ask:yes2"}, "T"},
                      ShortCircuitCase{"1", R"(["yes", "no"])", {"ask:yes"}, "T"},
                      ShortCircuitCase{"1", R"(["no", "no2"])", {"ask:no", "ask:no2"}, "F"},
                      // Neither AND nor OR: false without asking.
                      ShortCircuitCase{"7", R"(["yes"])", {}, "F"}));

TEST_F(AIBrainTest, ResetBrainLeavesTheCurrentStateAndEntersTheFirst) {
  game::AIBrain* brain = MakeBrain(Graph(TWO_STATES));
  brain->TransitionToState("B");
  // These frames give B a time above 0, without which the later check for 0 would prove nothing
  // about the reset.
  Frames(4);
  Calls().clear();
  brain->ResetBrain();
  const std::vector<std::string> expected{"exit:b", "enter:a"};
  EXPECT_EQ(Calls(), expected);
  EXPECT_FLOAT_EQ(brain->TimeInThisState, 0);

  // With no states there is nothing to enter, and a reset must leave the current state null.
  game::AIBrain* empty = MakeBrain(Graph(R"({"States": []})"));
  empty->ResetBrain();
  EXPECT_EQ(empty->CurrentState(), nullptr);
}

TEST_F(AIBrainTest, PauseOtherLevelStatesAndDeactivationFreezeItWithoutLeavingTheState) {
  game::AIBrain* brain = MakeBrain(Graph(TWO_STATES));
  Frames(4);
  const int ticks = Count("tick:a");
  const float time = brain->TimeInThisState;

  // The three gates are closed one at a time, each earlier one reopened first, so a gate that
  // fails to hold shows up as extra ticks or time.
  engine::Time::SetTimeScale(0);
  Frames(4);
  engine::Time::SetTimeScale(1);
  level->State = game::GameState::Pause;
  Frames(4);
  level->State = game::GameState::Playing;
  brain->DeActiveBrain();
  Frames(4);
  EXPECT_EQ(Count("tick:a"), ticks);
  EXPECT_FLOAT_EQ(brain->TimeInThisState, time);

  // Waking the brain carries on in state A: ticks resume, while the entry count stays at the one
  // from start-up.
  brain->ActiveBrain("");
  Frames(4);
  EXPECT_GT(Count("tick:a"), ticks);
  EXPECT_EQ(Count("enter:a"), 1);
  EXPECT_EQ(Count("exit:a"), 0);
}

TEST_F(AIBrainTest, OneSharedGraphDrivesTwoBrainsApart) {
  auto data = Graph(TWO_STATES);
  game::AIBrain* first = MakeBrain(data, "First");
  game::AIBrain* second = MakeBrain(data, "Second");
  // The current state lives in the brain and not in the shared graph, so moving one brain must
  // leave the other in A.
  first->TransitionToState("B");
  Frames(3);
  EXPECT_EQ(first->StateName, "B");
  EXPECT_EQ(second->StateName, "A");
}

TEST_F(AIBrainTest, AFieldlessCatalogueTypeIsOneInstanceAcrossBrainFiles) {
  // Two separately parsed graphs hold the same action pointer. Such an action must keep no data
  // about a single brain in itself, because brains from different files would overwrite it.
  auto one = Graph(R"({"States": [{"StateName": "S", "Actions": ["AIActionPatrol"]}]})");
  auto two = Graph(R"({"States": [{"StateName": "S", "Actions": ["AIActionPatrol", "nothing"]}]})");
  ASSERT_EQ(two->States[0].Actions.size(), 2u);
  EXPECT_EQ(one->States[0].Actions[0], two->States[0].Actions[0]);
  // An unknown name leaves an empty entry, which the tick reports and skips.
  EXPECT_EQ(two->States[0].Actions[1], nullptr);
  engine::LogCapture log;
  MakeBrain(two);
  Frames(2);
  // The message may repeat on each tick, so the check asks for at least one.
  EXPECT_GE(log.Count("An action is null."), 1);
}

}  // namespace
}  // namespace enemies_test
