// Waypoint movers, rotators and followers: the legs a mover runs, its events and sounds, sending it
// home, the switch-driven mover with and without a camera cinematic, and the rotator's stops.

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Cinematics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/mechanisms/movers/AutoMoving.h"
#include "game/mechanisms/movers/AutoRotate.h"
#include "game/mechanisms/movers/FollowTarget.h"
#include "game/mechanisms/movers/MovingSine.h"
#include "game/mechanisms/movers/TriggerMoving.h"
#include "tests/game/mechanisms/MechanismsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using mechanisms_test::Build;
using mechanisms_test::Find;
using mechanisms_test::Get;
using mechanisms_test::X;

// Moves objects along waypoints and turns them through stops, and checks where they are after a
// known number of frames. Every count rests on this fixed step: at 10 units per second a mover
// covers 0.2 units a frame, so a leg of 2 units takes ten frames. Scenes come from JSON, listeners
// on the movers' events record the order of legs, and positions are looked up by object name.
// Active, DeActive, Stop and Pause are called between runs of frames, as a switch in a level would
// call them, and the cinematic tests also watch the global time scale.
constexpr float DT = 1.0f / 50.0f;

// A mover over waypoints at x = 0, 2, 4 (one hidden at x = 9 when `hidden`), 10 units per second.
std::string MoverScene(const std::string& type, const std::string& extra, bool hidden = false,
                       bool withAudio = true) {
  // `extra` is pasted straight after the last property, so it has to begin with a comma. The
  // hidden point goes between P1 and P2, where it would change the route if it were counted.
  return R"({"objects": [
    {"id": "points", "name": "Points", "children": [
      {"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [2, 0, 0]},)" +
         std::string(hidden ? R"({"name": "Hidden", "active": false, "position": [9, 0, 0]},)" : "") +
         R"({"name": "P2", "position": [4, 0, 0]}]},
    {"id": "audio", "name": "Audio", "components": [
      {"type": "AudioSource", "playOnAwake": false}, {"type": "SimpleAudio"}]},
    {"id": "mover", "name": "Mover", "position": [0, 0, 0], "components": [
      {"type": ")" +
         type + R"(", "target": "mover", "pointParent": "points", "speed": 10, "reserveSpeed": 10,
       "startAtFirstPoint": true)" +
         std::string(withAudio ? R"(, "simpleAudio": "audio")" : "") + extra + R"(}]}
  ]})";
}

class MoversTest : public testing_support::WorldTest {
 protected:
  void Frames(int n) { Step(n, DT); }
};

TEST_F(MoversTest, PingPongRunsBackAndForthAndRaisesItsEndsAfterTheTurn) {
  Build(MoverScene("AutoMoving", R"(, "openEnded": true)", true).c_str());
  auto* mover = Get<game::AutoMoving>("Mover");
  ASSERT_EQ(mover->PointList().size(), 3u);  // the hidden child is no waypoint
  // Called by hand, this rebuild takes in the hidden child as well, which makes four points.
  mover->UpdateListPoint();
  EXPECT_EQ(mover->PointList().size(), 4u);
  // Waking the mover again brings back the list of three; the expected legs below turn round at
  // index 2, which is the last only in that list.
  mover->Awake();

  std::vector<std::string> log;
  mover->onStartMoving.AddListener([&] { log.push_back("leg from " + std::to_string(mover->pointIndex)); });
  // The direction is logged along with the event to show that the turn has been made before
  // listeners hear of the end: it reads 0 at the far waypoint.
  mover->onMoveNextComplete.AddListener(
      [&] { log.push_back("next complete, increasing " + std::to_string(mover->increasing())); });
  mover->onMoveBackComplete.AddListener([&] { log.push_back("back complete"); });
  Frames(60);  // 1.2 s: 0→1→2→1→0→1 takes 1 s at 10 units per second
  const std::vector<std::string> expected = {"leg from 0", "leg from 1", "next complete, increasing 0",
                                             "leg from 2", "leg from 1", "back complete",
                                             "leg from 0"};
  // Only the first seven entries are compared, since the 1.2 s run may log more.
  ASSERT_GE(log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 7), expected);
}

TEST_F(MoversTest, ClosedLoopGoesRoundWithAStopSoundAtEveryWaypointAndDrawsAClosedPath) {
  Build(MoverScene("AutoMoving", R"(, "openEnded": false, "stopSound": "checkpoint")").c_str());
  auto* mover = Get<game::AutoMoving>("Mover");
  // Three waypoints give four path points, because a closed path repeats the first one, at x = 0,
  // at its end.
  EXPECT_EQ(mover->GetListPoint().size(), 4u);
  EXPECT_EQ(mover->GetListPoint().back().x, 0);
  std::vector<int> reached;
  int stops = 0;
  auto* source = Find("Audio")->GetComponent<engine::AudioSource>();
  mover->onMoveNextComplete.AddListener([&] {
    reached.push_back(mover->pointIndex);
    // Sampled inside the listener, so the stop sound must already be playing when the arrival is
    // announced.
    stops += source->isPlaying() ? 1 : 0;
  });
  Frames(50);  // 0→1→2→0 is 8 units: 0.8 s
  ASSERT_GE(reached.size(), 3u);
  // The third arrival is index 0: the loop closes straight from x = 4 to x = 0 instead of going
  // back through waypoint 1.
  EXPECT_EQ(std::vector<int>(reached.begin(), reached.begin() + 3), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(stops, static_cast<int>(reached.size()));
}

TEST_F(MoversTest, DeActiveSendsTheMoverHomeAndEndsAtOnceWhenItIsHomeAlready) {
  Build(MoverScene("AutoMoving", R"(, "openEnded": true)").c_str());
  auto* mover = Get<game::AutoMoving>("Mover");
  Frames(15);  // 0.3 s: on the leg 1→2
  // 0.3 s at 10 units per second is about x = 3, past waypoint 1 and short of waypoint 2.
  EXPECT_GT(X("Mover"), 2.5f);
  mover->DeActive();
  // The mover counts as stopped at once, although it still has the way home to run in the frames
  // below.
  EXPECT_FALSE(mover->started());
  Frames(60);
  EXPECT_NEAR(X("Mover"), 0, 1e-4);
  EXPECT_EQ(mover->pointIndex, 0);

  // Home and heading back: a second send-home has no leg to run and changes nothing.
  mover->DeActive();
  // These frames would show a leg started by mistake, as the mover would have left x = 0.
  Frames(10);
  EXPECT_NEAR(X("Mover"), 0, 1e-4);
  EXPECT_EQ(mover->pointIndex, 0);

  // Active() starts from waypoint 0 again.
  mover->Active();
  Frames(10);
  EXPECT_GT(X("Mover"), 1.0f);
}

TEST_F(MoversTest, StopHaltsWhereItIsAndActiveHeadsOnForTheSameWaypoint) {
  Build(MoverScene("AutoMoving", R"(, "openEnded": true)").c_str());
  auto* mover = Get<game::AutoMoving>("Mover");
  // Five frames are 0.1 s, about one unit, which is the middle of the leg from 0 to 1.
  Frames(5);
  mover->Stop();
  const float stoppedAt = X("Mover");
  Frames(20);
  EXPECT_FLOAT_EQ(X("Mover"), stoppedAt);
  mover->Active();
  Frames(1);
  // The index names the waypoint the leg started from, so it stays 0 until waypoint 1 is reached.
  EXPECT_EQ(mover->pointIndex, 0);
  // About one unit is left of the leg, or five frames; with the frame above, seven have run,
  // enough to pass waypoint 1.
  Frames(6);  // the rest of the leg to waypoint 1, then on towards 2
  EXPECT_EQ(mover->pointIndex, 1);
  EXPECT_GT(X("Mover"), stoppedAt);
}

TEST_F(MoversTest, TriggerMoverRunsForwardAndBackAndEndsItsRunWithoutDeactivatingItself) {
  Build(MoverScene("TriggerMoving", "").c_str());
  auto* mover = Get<game::TriggerMoving>("Mover");
  auto* source = Find("Audio")->GetComponent<engine::AudioSource>();
  Frames(1);

  // Switched off at rest on waypoint 0: nothing moves, the run ends at once and silences the source.
  source->Play();
  // The source was started by hand just before, so its silence below can only come from the end of
  // the run.
  mover->DeActive();
  Frames(5);
  EXPECT_NEAR(X("Mover"), 0, 1e-4);
  EXPECT_FALSE(source->isPlaying());
  // Ending a run must leave both the mover and its audio object active, or a later Active() would
  // have nothing to move.
  EXPECT_TRUE(Find("Mover")->activeInHierarchy());
  EXPECT_TRUE(Find("Audio")->activeInHierarchy());

  mover->Active();
  // The whole way is 4 units, 0.4 s or 20 frames; 30 leave a margin and show that the mover rests
  // at the end.
  Frames(30);
  EXPECT_NEAR(X("Mover"), 4, 1e-4);
  // The direction has already turned at the last waypoint, so the next run goes back.
  EXPECT_FALSE(mover->increasing());

  mover->DeActive();
  Frames(5);        // half way back along 2→1
  // At this moment the mover is near x = 3. It has to turn and finish at 4, not complete the way
  // home first.
  mover->Active();  // interrupts the backward run
  Frames(30);
  EXPECT_NEAR(X("Mover"), 4, 1e-4);
  mover->DeActive();
  Frames(30);
  EXPECT_NEAR(X("Mover"), 0, 1e-4);
}

TEST_F(MoversTest, CinematicMoverWithoutACinematicMovesWithoutPausing) {
  Build(MoverScene("TriggerMoving", R"(, "useCinematic": true)").c_str());
  auto* mover = Get<game::TriggerMoving>("Mover");
  Frames(1);
  mover->Active();
  // With no cinematic in the scene, Active() clears the flag itself and moves on ordinary time.
  EXPECT_FALSE(mover->useCinematic);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Frames(30);
  EXPECT_NEAR(X("Mover"), 4, 1e-4);
}

// A two-waypoint switch mover with a gear, a camera with its cinematics and, when `withView`, the
// level's cinematic view on them.
std::string CinematicMoverScene(bool withView) {
  // The single leg from 0 to 4 takes 0.4 s. The camera is there in both variants; only the view,
  // which holds the move and wait times, is optional.
  return R"({"objects": [
    {"id": "points", "name": "Points", "children": [
      {"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [4, 0, 0]}]},
    {"id": "gear", "name": "Gear"},
    {"id": "cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera"}, {"type": "Camera2D"}, {"type": "Cinematics"}]},)" +
         std::string(withView ? R"(
    {"id": "view", "name": "View", "components": [{"type": "CinematicView", "cinematics": "cam",
     "moveTime": 1, "waitTime": 0.5, "moveBackTime": 0.5}]},)"
                              : "") +
         R"(
    {"id": "mover", "name": "Mover", "components": [
      {"type": "TriggerMoving", "target": "mover", "pointParent": "points", "speed": 10, "reserveSpeed": 10,
       "startAtFirstPoint": true, "useCinematic": true, "pivotGear": "gear"}]}
  ]})";
}

TEST_F(MoversTest, CinematicMoverWithACameraCinematicButNoViewMovesWithoutPausing) {
  Build(CinematicMoverScene(false).c_str());
  auto* mover = Get<game::TriggerMoving>("Mover");
  Frames(1);
  mover->Active();
  // A camera with cinematics is not enough to pause the game: without a view the time scale must
  // stay at 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Get<engine::Cinematics>("Camera")->isPlaying());
  Frames(30);
  EXPECT_NEAR(X("Mover"), 4, 1e-4);
}

TEST_F(MoversTest, CinematicMoverPausesTheGameWhileTheCameraShowsItAndMovesOnUnscaledTime) {
  Build(CinematicMoverScene(true).c_str());
  auto* mover = Get<game::TriggerMoving>("Mover");
  auto* cinematics = Get<engine::Cinematics>("Camera");
  Frames(1);
  mover->Active();
  // The pause takes hold within Active() itself, before another frame runs.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(cinematics->isPlaying());
  // 75 frames are 1.5 s and the ease and the run end at 1.4 s, so this looks into the 0.5 s wait.
  // Frames still advance unscaled time while the scale is 0, and the mover runs on that.
  Frames(75);  // the ease in 1 s, the run 0.4 s: the camera holds for the view's wait
  EXPECT_NEAR(X("Mover"), 4, 1e-4);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // 3 s in all, beyond the 1 + 0.4 + 0.5 + 0.5 = 2.4 s of the whole cinematic.
  Frames(75);  // the wait 0.5 s, the way back 0.5 s
  EXPECT_FALSE(cinematics->isPlaying());
  EXPECT_FLOAT_EQ(Find("Gear")->transform()->localRotation(), 0);  // the gear follows scaled time
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  mover->DeActive();  // the second call runs without the cinematic
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Frames(30);
  EXPECT_NEAR(X("Mover"), 0, 1e-4);
  // This run went by at time scale 1, so the gear turned with it, in contrast to the zero above.
  EXPECT_NE(Find("Gear")->transform()->localRotation(), 0);
}

TEST_F(MoversTest, SineMoverPauseTwiceResumesTheLeg) {
  Build(MoverScene("MovingSine", R"(, "autoMove": true, "rangeY": 0)", false, false).c_str());
  auto* mover = Get<game::MovingSine>("Mover");
  Frames(3);
  // Despite its argument the call is a switch: the first Pause(true) halts the mover and the
  // second sets it going again.
  mover->Pause(true);
  const float pausedAt = X("Mover");
  Frames(10);
  EXPECT_FLOAT_EQ(X("Mover"), pausedAt);
  EXPECT_FALSE(mover->started());
  mover->Pause(true);
  Frames(10);
  EXPECT_GT(X("Mover"), pausedAt + 1);
}

TEST_F(MoversTest, AutoRotateVisitsItsStopsOpenEndedOrRound) {
  struct Case {
    bool openEnded;
    std::vector<float> expected;
  };
  for (const Case& c : {Case{true, {90, 180, 90, 0, 90}}, Case{false, {90, 180, 0, 90, 180}}}) {
    // The old world goes before the new one is made, so two never exist together and the lookup of
    // Blade finds the one from this case.
    world.reset();
    world = std::make_unique<engine::World>();
    Build((std::string(R"({"objects": [{"id": "blade", "name": "Blade", "components": [
      {"type": "AutoRotate", "target": "blade", "rotateSpeed": 3.1415927, "openEnded": )") +
           (c.openEnded ? "true" : "false") + R"(, "rotatePoints": [
        {"degree": 0, "stayDuration": 0}, {"degree": 90, "stayDuration": 0.1}, {"degree": 180, "stayDuration": 0.1}]}]}]})")
              .c_str());
    auto* rotate = Get<game::AutoRotate>("Blade");
    std::vector<float> stops;
    engine::Transform* blade = Find("Blade")->transform();
    rotate->onStable.AddListener([&] {
      // Adding ten full turns keeps the remainder positive for a blade turned below zero: -90
      // becomes 3510, which leaves 270. Rounding then drops the small float error before the exact
      // comparison.
      float z = std::fmod(blade->localRotation() + 3600, 360.0f);
      stops.push_back(std::round(z));
    });
    Frames(200);
    ASSERT_GE(stops.size(), 5u) << c.openEnded;
    // From 180 an open-ended blade goes back through 90, while a round one goes on to 0. The first
    // entry is 90 in both, since the stop at 0 is where the blade starts and raises no event.
    EXPECT_EQ(std::vector<float>(stops.begin(), stops.begin() + 5), c.expected) << c.openEnded;
  }
}

TEST_F(MoversTest, AutoRotateWithOneStopKeepsItsRotation_FollowerStaysWhenItsTargetIsGone) {
  Build(R"({"objects": [
    {"id": "blade", "name": "Blade", "rotation": 30, "components": [
      {"type": "AutoRotate", "target": "blade", "rotatePoints": [{"degree": 90, "stayDuration": 0}]}]},
    {"id": "lead", "name": "Lead", "position": [5, 1, 0]},
    {"id": "follower", "name": "Follower", "rotation": 45, "components": [
      {"type": "FollowTarget", "target": "lead", "offset": [0, 2, 0], "freezeRotation": true}]}
  ]})");
  int raised = 0;
  Get<game::AutoRotate>("Blade")->onStable.AddListener([&] { ++raised; });
  Frames(2);
  // The one stop is at 90, yet the blade keeps its 30 degrees and never reports being stable.
  EXPECT_FLOAT_EQ(Find("Blade")->transform()->localRotation(), 30);
  EXPECT_EQ(raised, 0);
  // The target's y of 1 plus the offset of 2.
  EXPECT_FLOAT_EQ(mechanisms_test::Y("Follower"), 3);
  engine::Destroy(Find("Lead"));
  Frames(2);
  // Turned by hand after the target is gone: the follower must stay at x = 5, but the frozen
  // rotation is still put back to 0 in each frame.
  Find("Follower")->transform()->SetRotation(20);
  Frames(1);
  EXPECT_FLOAT_EQ(X("Follower"), 5);
  EXPECT_FLOAT_EQ(Find("Follower")->transform()->rotation(), 0);
}

}  // namespace
