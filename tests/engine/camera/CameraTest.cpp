// Target following, update timing, camera rooms and cinematics.

#include <gmock/gmock.h>

#include "engine/camera/Camera2D.h"
#include "engine/camera/CameraRooms.h"
#include "engine/camera/Cinematics.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/support/TestSupport.h"

using engine::Camera2D;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ::testing::ElementsAre;

namespace {

class CameraPackage : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A 2:1 surface: with size 5 the view is 20 x 10 world units.
    world->GetSystem<engine::Renderer>().SetBackend(
        std::make_unique<engine::NullBackend>(engine::ScreenInfo{1000, 500}));
    auto* go = GameObject::Create("camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    follow = go->AddComponent<Camera2D>();
    follow->followSmoothness = 0;
  }
  Transform* MakeTarget(const std::string& name, Vector2 at) {
    auto* t = GameObject::Create(name)->transform();
    t->SetPosition(at);
    return t;
  }
  Vector2 CameraAt() const { return Vector2(cam->transform()->position()); }

  engine::Camera* cam = nullptr;
  Camera2D* follow = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(CameraPackage, Follow_WeightedAverageOfTargetsByInfluence) {
  Transform* a = MakeTarget("a", {0, 0});
  Transform* b = MakeTarget("b", {10, 4});
  follow->AddCameraTarget(a);
  follow->AddCameraTarget(b, 3, 1, {0, 2});
  Step();
  ExpectNear(CameraAt(), {7.5f, 3});
  EXPECT_FLOAT_EQ(cam->transform()->position().z, -10) << "depth is kept";

  EXPECT_TRUE(follow->AdjustCameraTargetInfluence(b, 0, 0));
  Step();
  ExpectNear(CameraAt(), {0, 0});
  EXPECT_FALSE(follow->AdjustCameraTargetInfluence(cam->transform(), 1, 1));

  // A destroyed target drops out; with no influence left the camera stays where it is.
  follow->AdjustCameraTargetInfluence(b, 1, 1);
  Step();
  engine::Destroy(a->gameObject());
  Step(2);
  ExpectNear(CameraAt(), {10, 6});
  follow->RemoveAllCameraTargets();
  Step();
  ExpectNear(CameraAt(), {10, 6});

  // Smoothing eases towards the point instead of jumping.
  follow->followSmoothness = 0.5f;
  follow->AddCameraTarget(MakeTarget("c", {20, 6}));
  Step();
  EXPECT_GT(CameraAt().x, 10);
  EXPECT_LT(CameraAt().x, 20);
}

// The eased share of each step follows both the frame time and the smoothness as they change.
TEST_F(CameraPackage, Smoothing_FollowsChangesOfFrameTimeAndSmoothness) {
  Transform* player = MakeTarget("player", {10, 0});
  follow->AddCameraTarget(player);
  follow->followSmoothness = 0.5f;
  Step(1, 0.1f);  // the first update snaps
  ExpectNear(CameraAt(), {10, 0});
  player->SetPosition({20, 0, 0});
  Step(1, 0.1f);  // 1 - e^-0.2 of the way
  ExpectNear(CameraAt(), {11.81269f, 0});
  follow->followSmoothness = 0.1f;
  Step(1, 0.1f);  // 1 - e^-1
  ExpectNear(CameraAt(), {16.98806f, 0});
  Step(1, 0.2f);  // 1 - e^-2
  ExpectNear(CameraAt(), {19.59238f, 0});
}

TEST_F(CameraPackage, DeadZoneHoldsTheCameraUntilItsEdge_LookAheadLeadsTheWayTheTargetMoves) {
  Transform* player = MakeTarget("player", {0, 0});
  follow->AddCameraTarget(player);
  follow->deadZone = {1, 2};
  Step();
  ExpectNear(CameraAt(), {0, 0});
  player->SetPosition({0.5f, 1.5f});  // inside the box: a jump's first rise moves nothing
  Step();
  ExpectNear(CameraAt(), {0, 0});
  player->SetPosition({0.5f, 5});  // past its top edge: dragged along by the edge
  Step();
  ExpectNear(CameraAt(), {0, 3});

  follow->lookAhead = {3, 2};
  player->SetPosition({4, 5});  // running right: the aim leads by 3, then the box drags it
  Step();
  ExpectNear(CameraAt(), {6, 3});
  player->SetPosition({4, 1});  // falling: the aim leads below
  Step();
  ExpectNear(CameraAt(), {6, 1});
  player->SetPosition({2, 1});  // turned round: the lead swings to the left
  Step();
  ExpectNear(CameraAt(), {0, 1});
}

TEST_F(CameraPackage, Settle_StartsAndComesBackToTheRestHeight_AJumpFromRestHasTheWholeBox) {
  Transform* player = MakeTarget("player", {0, 0});
  follow->AddCameraTarget(player);
  follow->deadZone = {0, 3};
  follow->lookAhead = {0, 1};
  follow->settleTime = 0.2f;
  Step();
  ExpectNear(CameraAt(), {0, 2});  // the target rests 2 below the centre
  player->SetPosition({0, 4.9f});  // a jump up to just under the box's top edge moves nothing
  Step();
  ExpectNear(CameraAt(), {0, 2});
  player->SetPosition({0, 3});  // landed on a ledge 3 higher: the view frames it as before
  Step(120, 1.0f / 60);
  EXPECT_NEAR(CameraAt().y, 5, 1e-3f);
  player->SetPosition({0, 3.5f});  // a moving target is left to the dead zone
  Step();
  EXPECT_NEAR(CameraAt().y, 5, 1e-3f);
}

TEST_F(CameraPackage, UpdateTiming_FixedFollowsOnlyInFixedSteps) {
  Transform* player = MakeTarget("player", {0, 0});
  follow->AddCameraTarget(player);
  follow->updateTiming = engine::CameraUpdateTiming::FixedUpdate;
  Step();
  engine::Time::SetTimeScale(0);
  player->SetPosition({5, 0, 0});
  Step(3);
  ExpectNear(CameraAt(), {0, 0});
  follow->updateTiming = engine::CameraUpdateTiming::LateUpdate;
  Step();
  ExpectNear(CameraAt(), {5, 0});
  follow->updateTiming = engine::CameraUpdateTiming::FixedUpdate;
  engine::Time::SetTimeScale(1);
  player->SetPosition({7, 0, 0});
  Step(1, 0.02f);
  ExpectNear(CameraAt(), {7, 0});
}

TEST_F(CameraPackage, Rooms_LimitTheViewAfterTheTransition_ExitReturnsToFollowing) {
  Transform* player = MakeTarget("player", {0, 0});
  follow->AddCameraTarget(player);
  auto* rooms = GameObject::Create("arena")->AddComponent<engine::CameraRooms>();
  // 30 x 8 units: wider than the 20-unit view, lower than its 10 units.
  rooms->rooms.push_back({"boss", {20, 0, 30, 8}, 1.0f, engine::CameraEase::Linear});
  Step();

  rooms->EnterRoom(0);
  EXPECT_EQ(rooms->currentRoomIndex(), 0);
  Step(2, 0.25f);
  // Halfway from (0, 0) to the room limit (30, 4).
  ExpectNear(CameraAt(), {15, 2});
  Step(2, 0.25f);
  ExpectNear(CameraAt(), {30, 4});
  player->SetPosition({100, 50, 0});
  Step();
  ExpectNear(CameraAt(), {40, 4});

  // Entering again changes nothing; forced, it restarts from where the view is.
  rooms->EnterRoom(0);
  EXPECT_FALSE(follow->inRoomTransition());
  rooms->EnterRoom(0, true, true);
  EXPECT_TRUE(follow->inRoomTransition());

  rooms->ExitRoom(false);
  Step();
  ExpectNear(CameraAt(), {100, 50});
  EXPECT_EQ(rooms->currentRoomIndex(), -1);
  engine::LogCapture log;
  rooms->EnterRoom(3);
  EXPECT_TRUE(log.Contains("no room 3"));
}

TEST_F(CameraPackage, Cinematic_PlaysAndFinishesAtTimeScaleZero) {
  Transform* player = MakeTarget("player", {0, 0});
  follow->AddCameraTarget(player);
  Transform* gate = MakeTarget("gate", {8, 4});
  auto* cinematic = cam->gameObject()->AddComponent<engine::Cinematics>();
  cinematic->targets.push_back({gate, 1.0f, 0.5f, 2.0f, engine::CameraEase::Linear});
  cinematic->endDuration = 1.0f;
  cinematic->endEase = engine::CameraEase::Linear;
  std::vector<std::string> events;
  cinematic->onCinematicStarted.AddListener([&] { events.push_back("started"); });
  cinematic->onCinematicTargetReached.AddListener(
      [&](int i) { events.push_back("reached " + std::to_string(i)); });
  cinematic->onCinematicFinished.AddListener([&] { events.push_back("finished"); });
  Step();

  engine::Time::SetTimeScale(0);
  cinematic->Play();
  EXPECT_THAT(events, ElementsAre("started"));
  Step(2, 0.25f);
  ExpectNear(CameraAt(), {4, 2});
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5 / 1.5f);
  Step(2, 0.25f);
  ExpectNear(CameraAt(), {8, 4});
  EXPECT_FLOAT_EQ(cam->orthographicSize, 2.5f);
  EXPECT_THAT(events, ElementsAre("started", "reached 0"));
  Step(2, 0.25f);  // the hold
  Step(4, 0.25f);  // the way back
  EXPECT_THAT(events, ElementsAre("started", "reached 0", "finished"));
  EXPECT_FALSE(cinematic->isPlaying());
  ExpectNear(CameraAt(), {0, 0});
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

// The poses are written after the cinematics: a controller that a cinematic's callback switches
// off in that pass writes none.
TEST_F(CameraPackage, Cinematic_CallbackThatSwitchesTheControllerOff_StopsItsPoseAtOnce) {
  follow->AddCameraTarget(MakeTarget("player", {0, 0}));
  Transform* gate = MakeTarget("gate", {8, 4});
  auto* cinematic = cam->gameObject()->AddComponent<engine::Cinematics>();
  cinematic->targets.push_back({gate, 0.5f, 1, 1, engine::CameraEase::Linear});
  cinematic->onCinematicTargetReached.AddListener([&](int) { follow->SetEnabled(false); });
  Step();
  cinematic->Play();
  Step(1, 0.25f);
  ExpectNear(CameraAt(), {4, 2});
  Step(1, 0.25f);  // reaches the gate; the callback switches the controller off
  ExpectNear(CameraAt(), {4, 2});
}

TEST_F(CameraPackage, Cinematic_HoldUntilToldThenReturnToAMovingFollow) {
  Transform* player = MakeTarget("player", {0, 0});
  follow->AddCameraTarget(player);
  Transform* lift = MakeTarget("lift", {6, 0});
  auto* cinematic = cam->gameObject()->AddComponent<engine::Cinematics>();
  cinematic->targets.push_back({lift, 0.5f, -1, 1, engine::CameraEase::EaseOut});
  cinematic->endDuration = 0.5f;
  bool finished = false;
  cinematic->onCinematicFinished.AddListener([&] { finished = true; });
  Step();
  cinematic->Play();
  Step(10, 0.25f);
  ExpectNear(CameraAt(), {6, 0});
  // The camera keeps to a target that moves while held.
  lift->SetPosition({6, 3, 0});
  Step();
  ExpectNear(CameraAt(), {6, 3});
  cinematic->GoToNextTarget();
  player->SetPosition({-2, 0, 0});
  Step(2, 0.25f);
  EXPECT_TRUE(finished);
  ExpectNear(CameraAt(), {-2, 0});

  engine::LogCapture log;
  cinematic->targets.clear();
  cinematic->Play();
  EXPECT_TRUE(log.Contains("Play without targets"));
  EXPECT_FALSE(cinematic->isPlaying());
}

TEST_F(CameraPackage, SceneJson_WiresTargetsRoomsAndCinematics) {
  engine::LogCapture log;
  engine::SceneLoader::Build(engine::Json::parse(R"({"objects": [
      {"id": "player", "name": "Player", "position": [3, 1, 0]},
      {"id": "gate", "name": "Gate", "position": [9, 0, 0]},
      {"id": "view", "name": "View", "components": [
        {"type": "CameraRooms", "rooms": [{"id": "boss", "bounds": [0, 0, 40, 20], "transitionDuration": 0, "ease": "Linear"}]},
        {"type": "Cinematics", "targets": [{"target": "gate", "easeInDuration": 0.5, "holdDuration": -1, "zoom": 1.5}],
         "endDuration": 0.5, "endEase": "EaseInOut"}]}]})"),
                             "camera-scene");
  EXPECT_EQ(log.Count("camera-scene"), 0) << log.Text();
  auto* view = GameObject::Find("View");
  auto* cinematic = view->GetComponent<engine::Cinematics>();
  ASSERT_EQ(cinematic->targets.size(), 1u);
  EXPECT_EQ(cinematic->targets[0].target.get(), GameObject::Find("Gate")->transform());
  EXPECT_FLOAT_EQ(cinematic->targets[0].holdDuration, -1);
  EXPECT_EQ(cinematic->endEase, engine::CameraEase::EaseInOut);

  follow->AddCameraTarget(GameObject::Find("Player")->transform());
  view->GetComponent<engine::CameraRooms>()->EnterRoomById("boss", false);
  Step();
  // The room keeps the 20 x 10 view inside it.
  ExpectNear(CameraAt(), {10, 5});
  cinematic->Play();
  Step(3, 0.25f);
  ExpectNear(CameraAt(), {9, 0});
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5 / 1.5f);
}

}  // namespace
