// The ground, wall and shadow probes keep their answers: the same question is answered again from
// memory, and asked of the physics anew once the inputs or the ground it asks about changed, in
// the same frame or after a step.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/GroundProbe.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Bounds;
using engine::Vector2;

constexpr int GROUND = 8;
const engine::LayerMask GROUND_MASK{1 << GROUND};

class GroundProbeTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Time::SetFixedDeltaTime(STEP);
  }
  // A static box of the ground layer, centred at `center`.
  engine::BoxCollider2D* Block(const char* name, Vector2 center, Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(GROUND);
    go->transform()->SetPosition({center.x, center.y, 0});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  static constexpr float STEP = 0.02f;
  // A squat body standing on the floor's top (y = 0).
  const Bounds body{{0, 0.45f}, {0.9f, 0.9f}};
  const Vector2 feet{0, 0};
};

TEST_F(GroundProbeTest, Answers_AreAskedAgainWhenTheGroundChangesOrTheInputsDo) {
  // Room for several answers, as an enemy's patrol keeps: an old one must not outlive a change.
  game::GroundProbe probe(8);
  engine::BoxCollider2D* floor = Block("floor", {0, -0.5f}, {10, 1});
  Step();
  EXPECT_TRUE(probe.Ground(feet, body, 0.1f, GROUND_MASK));
  EXPECT_FALSE(probe.Wall(body, 1, 0.1f, GROUND_MASK));
  EXPECT_FALSE(probe.Ground({20, 0}, body, 0.1f, GROUND_MASK)) << "new inputs: nothing under them";

  // A wall put right ahead, in the same frame: the same question now meets it.
  engine::BoxCollider2D* wall = Block("wall", {0.6f, 1}, {0.2f, 2});
  EXPECT_TRUE(probe.Wall(body, 1, 0.1f, GROUND_MASK));
  EXPECT_FALSE(probe.Wall(body, -1, 0.1f, GROUND_MASK)) << "the other way is clear";

  // The wall taken away, and the floor moved from under the feet by its transform (seen from the
  // next step): both answers come back changed.
  wall->gameObject()->SetActive(false);
  floor->transform()->SetPosition({20, -0.5f, 0});
  EXPECT_FALSE(probe.Wall(body, 1, 0.1f, GROUND_MASK));
  EXPECT_TRUE(probe.Ground(feet, body, 0.1f, GROUND_MASK)) << "the move shows from the step";
  Step();
  EXPECT_FALSE(probe.Ground(feet, body, 0.1f, GROUND_MASK));
  EXPECT_TRUE(probe.Ground({20, 0}, body, 0.1f, GROUND_MASK)) << "the earlier answer there is gone";
}

TEST_F(GroundProbeTest, Wall_InAClearSpace_IsLookedForAgainWhenSomethingComesInOrTheReachLeavesIt) {
  game::GroundProbe probe;
  Block("floor", {0, -0.5f}, {40, 1});
  Block("far wall", {10.6f, 1}, {0.2f, 2});
  Step();
  auto spaceAround = [](const Bounds& b) { return Bounds{b.center, {6, b.size.y / 2}}; };
  const Bounds space = spaceAround(body);
  EXPECT_FALSE(probe.Wall(body, 1, 0.1f, GROUND_MASK, &space)) << "the floor below is not in the space";

  // A wall set right ahead, in the same frame, inside the space found clear: it is met.
  engine::BoxCollider2D* wall = Block("wall", {0.6f, 1}, {0.2f, 2});
  EXPECT_TRUE(probe.Wall(body, 1, 0.1f, GROUND_MASK, &space));
  wall->gameObject()->SetActive(false);
  EXPECT_FALSE(probe.Wall(body, 1, 0.1f, GROUND_MASK, &space));

  // Nothing changed since, but the body has walked up to a wall beyond the space looked at.
  const Bounds there{{10, body.center.y}, body.size};
  const Bounds spaceThere = spaceAround(there);
  EXPECT_TRUE(probe.Wall(there, 1, 0.1f, GROUND_MASK, &spaceThere));
  EXPECT_FALSE(probe.Wall(there, -1, 0.1f, GROUND_MASK, &spaceThere)) << "behind it, open ground";
}

TEST_F(GroundProbeTest, DropShadow_IsPlacedAgainEveryTime_AndFollowsTheLandBelow) {
  game::GroundProbe probe(8);
  engine::BoxCollider2D* floor = Block("floor", {0, -0.5f}, {10, 1});
  engine::GameObject* shadow = engine::GameObject::Create("shadow");
  Step();
  const Bounds high{{0, 1.45f}, {0.9f, 0.9f}};  // a body 1 above the floor
  probe.DropShadow(shadow->transform(), high, 3, GROUND_MASK);
  EXPECT_TRUE(shadow->activeSelf());
  EXPECT_NEAR(shadow->transform()->position().y, game::GroundProbe::SHADOW_LIFT, 1e-5f);

  // Moved by someone else in between, the shadow is put back on the land, from the kept answer.
  shadow->transform()->SetPosition({0, 5, 0});
  probe.DropShadow(shadow->transform(), high, 3, GROUND_MASK);
  EXPECT_NEAR(shadow->transform()->position().y, game::GroundProbe::SHADOW_LIFT, 1e-5f);

  // The land lowered: the shadow follows it; then gone: the shadow hides.
  floor->transform()->SetPosition({0, -1.5f, 0});
  Step();
  probe.DropShadow(shadow->transform(), high, 3, GROUND_MASK);
  EXPECT_NEAR(shadow->transform()->position().y, -1 + game::GroundProbe::SHADOW_LIFT, 1e-5f);
  floor->SetEnabled(false);
  probe.DropShadow(shadow->transform(), high, 3, GROUND_MASK);
  EXPECT_FALSE(shadow->activeSelf());
}

}  // namespace
