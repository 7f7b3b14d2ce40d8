// Hinge and spring joints, and the buoyancy effector.

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector2;

class JointAndFluidTest : public PhysicsTest {};

TEST_F(JointAndFluidTest, HingeToTheWorld_SwingsAtAFixedDistanceFromItsPin) {
  auto* bob = Make("bob", {1, 0}, RigidbodyType2D::Dynamic);
  AddBox(bob, {0.2f, 0.2f});
  auto* hinge = bob->AddComponent<engine::HingeJoint2D>();
  // The anchor is relative to the bob: (1, 0) + (-1, 0) gives the origin, so the arm is 1 long and
  // starts level.
  hinge->SetAnchor({-1, 0});  // pinned at the world origin
  EXPECT_FALSE(hinge->isConnected()) << "made at the next step";
  float lowest = 0;
  // 100 steps are 2 s, while the first fall from level to the bottom takes about 0.6 s, so the
  // loop surely sees the lowest point.
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    lowest = std::min(lowest, Pos(bob).y);
    EXPECT_NEAR(Pos(bob).magnitude(), 1, 0.01f);
  }
  EXPECT_TRUE(hinge->isConnected());
  EXPECT_LT(lowest, -0.9f) << "it swings down through the bottom";
  EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-4f) << "the world anchor is where the pin was";
}

TEST_F(JointAndFluidTest, HingedChain_HangsFromItsAnchorAndBreaksWhenALinkGoes) {
  // The chain builder's way: links under a container, each with a body and a hinge to the one above.
  auto* anchor = Make("anchor", {0, 0}, RigidbodyType2D::Static);
  engine::Rigidbody2D* above = anchor->GetComponent<engine::Rigidbody2D>();
  std::vector<engine::GameObject*> links;
  for (int i = 0; i < 4; ++i) {
    auto* link = Make("link" + std::to_string(i), {0, -0.5f * static_cast<float>(i + 1)});
    AddBox(link, {0.1f, 0.4f});
    // The box is already there when the body arrives, the reverse of the order in the other tests,
    // and the body keeps its default type.
    link->AddComponent<engine::Rigidbody2D>();
    auto* joint = link->AddComponent<engine::HingeJoint2D>();
    // The pin sits 0.25 above the link's centre, halfway to the centre of the one above and just
    // clear of the box, whose top is at 0.2.
    joint->SetAnchor({0, 0.25f});
    joint->SetConnectedBody(above);
    above = link->GetComponent<engine::Rigidbody2D>();
    links.push_back(link);
  }
  links.back()->GetComponent<engine::Rigidbody2D>()->SetVelocity({3, 0});
  Steps(100);
  for (size_t i = 0; i < links.size(); ++i) {
    Vector2 top = i == 0 ? Vector2{0, 0} : Pos(links[i - 1]);
    // Two centres, each 0.25 from their shared pin, are 0.5 apart only in a straight line; the
    // tolerance allows a bend of about 32 degrees.
    EXPECT_NEAR(Vector2::Distance(Pos(links[i]), top), 0.5f, 0.02f) << "link " << i;
  }
  engine::Destroy(links[1]);
  // The joint to the destroyed link is checked only after a step has run.
  Steps(1);
  EXPECT_FALSE(links[2]->GetComponent<engine::HingeJoint2D>()->isConnected());
  Steps(50);
  // 51 steps are about 1 s, a free fall of some 5 units from near -2, so about -7. A link still
  // pinned would stay far above -5.
  EXPECT_LT(Pos(links[3]).y, -5) << "the links below the gap fall; they are not pinned to the world";
  EXPECT_TRUE(links[0]->GetComponent<engine::HingeJoint2D>()->isConnected());
}

TEST_F(JointAndFluidTest, Spring_OscillatesAboutItsLengthAndSettlesWhereGravityStretchesIt) {
  struct Case {
    const char* name;
    float frequency;
    float dampingRatio;
    // For the soft spring, 9.81 / (4 pi)^2 is about 0.062, so the balloon rests near y = -1.062.
    // Frequency 0 stands for a rigid rod, with no stretch.
    float stretch;  // expected at rest: m g / k with k = m (2 pi f)^2
  };
  for (const Case& c :
       {Case{"soft", 2, 0.7f, 9.81f / std::pow(2 * engine::PI * 2, 2.0f)}, Case{"rigid", 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    Restart();
    auto* balloon = Make("balloon", {0, -1}, RigidbodyType2D::Dynamic);
    balloon->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* spring = balloon->AddComponent<engine::SpringJoint2D>();
    spring->SetFrequency(c.frequency);
    spring->SetDampingRatio(c.dampingRatio);
    // Turned off so that the anchor set next is the one used.
    spring->SetAutoConfigureConnectedAnchor(false);
    spring->SetConnectedAnchor({0, 0});
    Steps(1);
    EXPECT_NEAR(spring->distance(), 1, 1e-4f) << "the distance it was made at";
    Steps(150);
    EXPECT_NEAR(-Pos(balloon).y, 1 + c.stretch, 0.02f);
  }
}

TEST_F(JointAndFluidTest, BoxInWater_FloatsAtTheDepthItsDensityGives) {
  struct Case {
    const char* name;
    float mass;    // a 1 x 1 box, so also its density
    float centre;  // expected height of its centre; the surface is at 0
  };
  // Water of density 2: half of a density-1 box is under, a quarter of a density-0.5 one.
  for (const Case& c : {Case{"half under", 1, 0}, Case{"quarter under", 0.5f, 0.25f}}) {
    SCOPED_TRACE(c.name);
    Restart();
    auto* water = Make("water", {0, -2});
    AddBox(water, {10, 4}, true);
    auto* fluid = water->AddComponent<engine::BuoyancyEffector2D>();
    // Measured from the water object's own position: -2 + 2 puts the surface at y = 0, the top
    // face of the 4-high box.
    fluid->surfaceLevel = 2;
    fluid->density = 2;
    fluid->linearDrag = 8;
    auto* box = Make("box", {0, 2}, RigidbodyType2D::Dynamic);
    AddBox(box, {1, 1});
    // The depth under water is mass / 2, so the centre rests at 0.5 - mass / 2: 0 for mass 1, 0.25
    // for mass 0.5.
    box->GetComponent<engine::Rigidbody2D>()->SetMass(c.mass);
    // 8 s to drop in and settle, then 1 s of watching the height; a single reading could catch a
    // bobbing box as it passes the right level.
    Steps(400);
    float low = 1e9f;
    float high = -1e9f;
    for (int i = 0; i < 50; ++i) {
      Steps(1);
      low = std::min(low, Pos(box).y);
      high = std::max(high, Pos(box).y);
    }
    EXPECT_NEAR(Pos(box).y, c.centre, 0.03f);
    EXPECT_LT(high - low, 0.01f) << "stable, not bobbing";
    EXPECT_NEAR(box->transform()->rotation(), 0, 1);
  }
}

}  // namespace
}  // namespace physics_test
