// The stand-in's poses: each animation family draws the character differently, the parts move by
// their role, and the pose never changes the bounds the game sees.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/StandInPose.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestSupport.h"

using engine::GameObject;
using engine::PoseRole;
using engine::SkeletonAnimation;
using engine::StandInPose;

namespace {

std::shared_ptr<engine::SkeletonData> Runner() {
  return engine::SkeletonData::FromJson(engine::Json::parse(R"({
    "size": [0.8, 1.4], "pivot": [0.5, 0],
    "slots": [{"name": "body"},
              {"name": "leg_L", "rect": [-0.32, 0, 0.26, 0.35]}, {"name": "leg_R", "rect": [0.06, 0, 0.26, 0.35]},
              {"name": "head", "rect": [-0.3, 0.9, 0.6, 0.5]},
              {"name": "hand_L", "rect": [-0.52, 0.5, 0.16, 0.16]}, {"name": "hand_R", "rect": [0.36, 0.5, 0.16, 0.16]},
              {"name": "wing", "rect": [-0.6, 0.7, 1.2, 0.2]}],
    "animations": [{"name": "idle", "duration": 1}, {"name": "run", "duration": 0.6}, {"name": "jump", "duration": 0.5},
                   {"name": "fall", "duration": 0.5}, {"name": "hit", "duration": 0.3}, {"name": "die", "duration": 0.8},
                   {"name": "attack", "duration": 0.5}, {"name": "layDown", "duration": 0.5}]})"),
                                        "runner");
}

class StandIn : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world->GetSystem<engine::Renderer>().SetBackend(
        std::make_unique<engine::NullBackend>(engine::ScreenInfo{1000, 1000}));
    GameObject::Create("camera")->AddComponent<engine::Camera>()->orthographicSize = 5;
    world->BeginBatch();
    hero = GameObject::Create("hero")->AddComponent<SkeletonAnimation>();
    hero->skeletonData = Runner();
    world->EndBatch();
  }
  // What is drawn `seconds` into `animation`: every part's box and turn.
  std::vector<float> Drawn(const std::string& animation, float seconds) {
    hero->animationState().SetAnimation(0, animation, true)->SetTrackTime(seconds);
    std::vector<float> out;
    for (const auto& c : world->GetSystem<engine::Renderer>().BuildFrame().commands()) {
      out.insert(out.end(), {c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.rotation});
    }
    return out;
  }
  SkeletonAnimation* hero = nullptr;
};

TEST_F(StandIn, EachStateDrawsItsOwnPose_BoundsStayThoseOfTheData) {
  engine::Bounds setup;
  ASSERT_TRUE(hero->GetWorldBounds(setup));
  const std::map<std::string, float> moments = {{"idle", 0.25f},  {"run", 0.15f}, {"jump", 0.1f},
                                                {"fall", 0.1f},   {"hit", 0.1f},  {"die", 0.8f},
                                                {"attack", 0.25f}};
  std::map<std::string, std::vector<float>> drawn;
  for (const auto& [name, t] : moments) {
    drawn[name] = Drawn(name, t);
    engine::Bounds b;
    ASSERT_TRUE(hero->GetWorldBounds(b));
    EXPECT_EQ(b.center, setup.center) << name;
    EXPECT_EQ(b.size, setup.size) << name;
  }
  for (const auto& [a, first] : drawn) {
    for (const auto& [b, second] : drawn) {
      if (a < b) {
        EXPECT_NE(first, second) << a << " and " << b << " look the same";
      }
    }
  }
}

TEST_F(StandIn, DieEndsLyingOnTheBack_RunSwingsTheLegsApart) {
  const StandInPose dead = StandInPose::Of("die", 5, 0.8f);
  // The head (above the pivot) ends beside it, behind the character's facing, lying on the
  // ground rather than in it.
  for (const engine::Vector2& corner : dead.Place({-0.3f, 0.9f, 0.6f, 0.5f}, PoseRole::Figure, 0)) {
    EXPECT_LT(corner.x, -0.8f);
    EXPECT_GE(corner.y, -0.01f);
    EXPECT_LT(corner.y, 0.8f);
  }
  // An animation outside the families keeps the setup pose.
  const engine::Rect leg{-0.32f, 0, 0.26f, 0.35f};
  const auto still = StandInPose::Of("layDown", 0.2f, 0.5f).Place(leg, PoseRole::Leg, -1);
  EXPECT_EQ(still[0], (engine::Vector2{leg.x, leg.y}));
  EXPECT_EQ(still[2], (engine::Vector2{leg.x + leg.width, leg.y + leg.height}));

  const StandInPose run = StandInPose::Of("run", 0.15f, 0.6f);
  const auto left = run.Place({-0.32f, 0, 0.26f, 0.35f}, PoseRole::Leg, -1);
  const auto right = run.Place({0.06f, 0, 0.26f, 0.35f}, PoseRole::Leg, 1);
  // Feet (bottom corners) swing opposite ways about the hips.
  const float leftFoot = left[0].x - (-0.32f);
  const float rightFoot = right[0].x - 0.06f;
  EXPECT_LT(leftFoot * rightFoot, 0);
  EXPECT_EQ(StandInPose::RoleOf("hand_R"), PoseRole::Hand);
  EXPECT_EQ(StandInPose::SideOf("hand_R"), 1);
  EXPECT_EQ(StandInPose::RoleOf("eye"), PoseRole::Figure);
}

// Drawing places every part through a Placer, which takes the turns once: it must place each
// role and side exactly as Place does, mirrored parts included.
TEST(StandInPose, PlacerPlacesEveryRoleAndSideExactlyAsPlace) {
  const engine::Rect part{-0.3f, 0.2f, 0.5f, 0.4f};
  for (const char* animation : {"run", "jump_spin", "die", "attack", "stun", "layDown"}) {
    const StandInPose pose = StandInPose::Of(animation, 0.37f, 0.6f);
    const StandInPose::Placer placer(pose);
    for (PoseRole role : {PoseRole::Figure, PoseRole::Leg, PoseRole::Hand, PoseRole::Wing}) {
      for (int side : {-1, 0, 1}) {
        EXPECT_EQ(placer.Place(part, role, side), pose.Place(part, role, side))
            << animation << " role " << static_cast<int>(role) << " side " << side;
      }
    }
  }
}

}  // namespace
