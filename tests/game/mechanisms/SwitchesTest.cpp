// Pressure plates, levers and the lunging trap.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/mechanisms/switches/JoySwitch.h"
#include "game/mechanisms/switches/MovingAnim.h"
#include "game/mechanisms/switches/StandUpSwitch.h"
#include "tests/game/mechanisms/MechanismsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using mechanisms_test::Build;
using mechanisms_test::Find;
using mechanisms_test::Get;

// At 0.02 s a frame, the usual Step(10, DT) covers 0.2 s, twice the 0.1 s duration of the
// switches, so a swing or a plate's travel is over by then.
constexpr float DT = 1.0f / 50.0f;

// A z angle in (-180, 180].
float Angle(const char* name) {
  // fmod keeps the sign of its input, so the result can lie on either side of the range and both
  // corrections are needed: 270 becomes -90, and -190 becomes 170.
  float z = std::fmod(Find(name)->transform()->localRotation(), 360.0f);
  if (z > 180) z -= 360;
  if (z <= -180) z += 360;
  return z;
}

class SwitchesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Build(R"({"objects": [
      {"id": "audio", "name": "Audio", "components": [
        {"type": "AudioSource", "playOnAwake": false, "clip": "checkpoint"}, {"type": "SimpleAudio"}]},
      {"id": "plate", "name": "Plate", "position": [0, 0, 0], "components": [
        {"type": "StandUpSwitch", "duration": 0.1, "switchObj": "handle", "off": "offMark", "on": "onMark",
         "simpleAudio": "audio"}],
       "children": [{"id": "handle", "name": "Handle", "position": [0, 0.3, 0]},
                    {"id": "offMark", "name": "Off", "position": [0, 0.3, 0]},
                    {"id": "onMark", "name": "On", "position": [0, 0.05, 0]}]},
      {"id": "lever", "name": "Lever", "position": [10, 0, 0], "components": [
        {"type": "JoySwitch", "duration": 0.1, "switchObj": "stick", "offAngle": -30, "onAngle": 30}],
       "children": [{"id": "stick", "name": "Stick"}]},
      {"id": "oneTime", "name": "OneTime", "position": [20, 0, 0], "components": [
        {"type": "JoySwitch", "duration": 0.1, "switchObj": "stick2", "oneTime": true}],
       "children": [{"id": "stick2", "name": "Stick2"}]},
      {"id": "left", "name": "LeftPusher", "position": [-1, 0, 0], "components": [{"type": "BoxCollider2D"}]},
      {"id": "right", "name": "RightPusher", "position": [1, 0, 0], "components": [{"type": "BoxCollider2D"}]}
    ]})");
    // This frame runs before the listeners are added, so nothing raised while the scene starts
    // gets into the log.
    Step(1, DT);
    plate = Get<game::StandUpSwitch>("Plate");
    plate->switchOn.AddListener([this] { log += "on "; });
    plate->switchOff.AddListener([this] { log += "off "; });
  }
  // Moves the named box to x at height 0 and returns its collider for a direct TriggerEnter call.
  // The levers judge the side of a push from this position, so it has to be set first.
  engine::Collider2D* Pusher(const char* name, float x) {
    engine::GameObject* go = Find(name);
    go->transform()->SetPosition({x, 0, 0});
    return go->GetComponent<engine::Collider2D>();
  }
  game::StandUpSwitch* plate = nullptr;
  std::string log;
};

TEST_F(SwitchesTest, PlateStaysOnUntilTheLastOfTwoBodiesLeaves) {
  EXPECT_FLOAT_EQ(Find("Handle")->transform()->localPosition().y, 0.3f);
  EXPECT_FALSE(plate->off->gameObject()->activeSelf());
  engine::Collider2D* a = Find("LeftPusher")->GetComponent<engine::Collider2D>();
  engine::Collider2D* b = Find("RightPusher")->GetComponent<engine::Collider2D>();
  plate->TriggerEnter(a);
  Step(10, DT);
  plate->TriggerEnter(b);  // restarts the handle and raises switchOn again when it arrives
  Step(10, DT);
  EXPECT_EQ(log, "on on ");
  EXPECT_TRUE(plate->isOn);
  // One body is still on the plate, so this exit must neither raise switchOff nor move the handle
  // from its on mark at 0.05.
  plate->TriggerExit(a);
  Step(10, DT);
  EXPECT_EQ(log, "on on ");
  EXPECT_FLOAT_EQ(Find("Handle")->transform()->localPosition().y, 0.05f);
  plate->TriggerExit(b);
  Step(10, DT);
  EXPECT_EQ(log, "on on off ");
  EXPECT_FALSE(plate->isOn);
  EXPECT_FLOAT_EQ(Find("Handle")->transform()->localPosition().y, 0.3f);
  EXPECT_EQ(plate->countTrigger(), 0);
}

TEST_F(SwitchesTest, PlateMovesOnUnscaledTimeWhileTheGameIsPaused) {
  // The time scale is static and outlives the call, so it goes back to 1 once the frames have run.
  // With scaled time the handle would never arrive and the log would stay empty.
  engine::Time::SetTimeScale(0);
  plate->TriggerEnter(Find("LeftPusher")->GetComponent<engine::Collider2D>());
  Step(10, DT);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(log, "on ");
}

TEST_F(SwitchesTest, LeverFlipsOnlyWhenPushedFromTheSideItTiltsAwayFrom) {
  struct Case {
    float scaleX;
    float pusherX;
    bool flips;
  };
  // The goal angle (off → on) is +30: unmirrored it flips from the right, mirrored from the left.
  const Case cases[] = {{1, 11, true}, {1, 9, false}, {-1, 9, true}, {-1, 11, false}};
  for (const Case& c : cases) {
    auto* lever = Get<game::JoySwitch>("Lever");
    // All four cases share one lever, and a case that flips leaves it on, so the state is cleared
    // before each push.
    lever->isOn = false;
    Find("Lever")->transform()->SetLocalScale({c.scaleX, 1, 1});
    lever->TriggerEnter(Pusher("RightPusher", c.pusherX));
    Step(10, DT);
    EXPECT_EQ(lever->isOn, c.flips) << c.scaleX << " " << c.pusherX;
  }
}

TEST_F(SwitchesTest, PushDuringTheSwingFlipsTheLeverOnceAndItRestsAtTheMatchingAngle) {
  auto* lever = Get<game::JoySwitch>("Lever");
  int ons = 0;
  lever->switchOn.AddListener([&] { ++ons; });
  lever->TriggerEnter(Pusher("RightPusher", 11));
  Step(2, DT);
  // The swing takes 0.1 s, or five frames, so a push after two frames (0.04 s) arrives in the
  // middle of it. The 20 frames that follow leave room for an unwanted second swing to show up in
  // the count or the angle.
  lever->TriggerEnter(Pusher("RightPusher", 11));
  Step(20, DT);
  EXPECT_EQ(ons, 1);
  EXPECT_TRUE(lever->isOn);
  EXPECT_FLOAT_EQ(Angle("Stick"), 30);
}

TEST_F(SwitchesTest, OneTimeLeverSwingsAwayFromItsPusherOnce) {
  auto* lever = Get<game::JoySwitch>("OneTime");
  int ons = 0;
  lever->switchOn.AddListener([&] { ++ons; });
  lever->TriggerEnter(Pusher("LeftPusher", 19));
  Step(10, DT);
  // The scene sets no angles for this lever. Positive z turns counterclockwise, so -90 tips an
  // upright stick to the right, away from the pusher at 19 on the left of x = 20.
  EXPECT_FLOAT_EQ(Angle("Stick2"), -90);
  // A later push from the opposite side must change neither the count nor the angle.
  lever->TriggerEnter(Pusher("RightPusher", 21));
  Step(10, DT);
  EXPECT_EQ(ons, 1);
  EXPECT_FLOAT_EQ(Angle("Stick2"), -90);
}

// The trap with a lunging part moving 1 unit at 10 units per second (0.1 s each way).
class MovingAnimTest : public testing_support::WorldTest {
 protected:
  // Builds the trap with or without the "target" key; the Part child is in the scene either way.
  // The helper is called by its qualified name because this method hides it inside the class.
  void Build(bool withTarget) {
    mechanisms_test::Build((std::string(R"({"objects": [
      {"id": "trap", "name": "Trap", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "example"},
        {"type": "MovingAnim", "anim": "trap", "attackAnim": "shoot", "idleAnim": "idle", "prepareAnim": "run",
         "activeDelay": 1, "idleDuration": 2, "prepareDuration": 0.5, "moveSpeed": 10,
         "moveNextEase": "Linear", "start": "start", "end": "end")") +
                            (withTarget ? R"(, "target": "part")" : "") + R"(}],
       "children": [{"id": "start", "name": "Start"}, {"id": "end", "name": "End", "position": [1, 0, 0]},
                    {"id": "part", "name": "Part", "position": [1, 0, 0]}]}
    ]})")
                               .c_str());
    trap = Get<game::MovingAnim>("Trap");
    // The listeners stamp events with the clock, which Run advances after each step, so a stamp
    // shows the time at which its frame began. That can be one frame (0.02 s) early, which the
    // tolerances below absorb.
    trap->onStartIdle.AddListener([this] { events.push_back({"idle", clock}); });
    trap->onStartAttack.AddListener([this] { events.push_back({"attack", clock}); });
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count. Without it, a quotient just under a whole
    // number, such as 224.99999 for 4.5 s, would lose a frame. The clock counts these frames
    // whatever the time scale is.
    const int frames = static_cast<int>(seconds / DT + 0.5f);
    for (int i = 0; i < frames; ++i) {
      Step(1, DT);
      clock += DT;
    }
  }
  struct Event {
    std::string name;
    float at;
  };
  game::MovingAnim* trap = nullptr;
  std::vector<Event> events;
  float clock = 0;
};

TEST_F(MovingAnimTest, CycleTimings_PullBackAtThreeSecondsAndLungeHalfASecondAfterItEnds) {
  Build(true);
  // The phases add up as 1 s delay + 2 s idle = 3 s, then 0.1 s pulling back and 0.5 s preparing =
  // 3.6 s. The lunge ends at about 3.7 s, so by 4.5 s the part is out at x = 1 again.
  Run(4.5f);
  // idle at 1 s, prepare (raises onStartIdle too) at 3 s, the part back at 3.1 s, lunge at 3.6 s.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0].name, "idle");
  EXPECT_NEAR(events[0].at, 1, 0.05);
  EXPECT_EQ(events[1].name, "idle");
  EXPECT_NEAR(events[1].at, 3, 0.05);
  EXPECT_EQ(events[2].name, "attack");
  EXPECT_NEAR(events[2].at, 3.6, 0.06);
  EXPECT_NEAR(Find("Part")->transform()->localPosition().x, 1, 1e-4);
}

TEST_F(MovingAnimTest, WithoutATargetPhasesLastOnePlayOfTheirAnimation_PausedItFreezes) {
  Build(false);
  Run(3.0f);
  // prepare plays "run" once (0.6 s), then 0.5 s, then the attack "shoot" once (0.4 s).
  Run(1.2f);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_NEAR(events[2].at, 3 + 0.6 + 0.5, 0.06);
  engine::Time::SetTimeScale(0);
  // Unpaused, five more seconds would take the trap far beyond the end of its attack.
  Run(5);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(MovingAnimTest, DeActiveHidesThePartAndNoPhaseStartsAgain) {
  Build(true);
  Run(1.5f);
  // At 1.5 s the idle phase has begun and the next one is due at 3 s. The run goes on to 7.5 s, so
  // a phase that still started would add to the single event.
  trap->DeActive();
  Run(6);
  EXPECT_FALSE(trap->target->gameObject()->activeSelf());
  EXPECT_EQ(events.size(), 1u);
}

}  // namespace
