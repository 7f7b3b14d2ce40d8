// Physics components made from scene data by type name.

#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// Builds four objects from JSON text through SceneLoader and checks their physics components in
// two stages. Properties and the joint's reference to another body are read straight after the
// build, before the simulation has run. One step later come the results that involve the
// simulation: the tilemap's shapes, the box's attached body, the hinge's connection and a point
// query.
class SceneDataTest : public PhysicsTest {};

TEST_F(SceneDataTest, PhysicsComponents_LoadFromSceneData) {
  auto scene = engine::ParseJson(R"({"objects": [
    {"id": "floor", "name": "floor", "position": [0, 0, 0], "components": [
      {"type": "TilemapCollider2D", "rows": ["####", "#..#"], "solid": "#", "cellSize": [2, 1]}]},
    {"id": "crate", "name": "crate", "position": [1, 3, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "mass": 2.5,
       "useFullKinematicContacts": true},
      {"type": "BoxCollider2D", "size": [1, 2], "offset": [0, 0.5], "isTrigger": true},
      {"type": "CircleCollider2D", "radius": 0.25},
      {"type": "CapsuleCollider2D", "size": [0.5, 1.5], "direction": "Horizontal"},
      {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
      {"type": "EdgeCollider2D", "points": [[0, 0], [1, 1], [2, 0]], "edgeRadius": 0.1}]},
    {"id": "bob", "name": "bob", "position": [4, 3, 0], "components": [
      {"type": "Rigidbody2D"},
      {"type": "HingeJoint2D", "connectedBody": "crate", "anchor": [-1, 0]},
      {"type": "SpringJoint2D", "connectedBody": "crate", "frequency": 2, "dampingRatio": 0.2}]},
    {"id": "pond", "name": "pond", "components": [
      {"type": "BoxCollider2D", "isTrigger": true, "bounciness": 2},
      {"type": "BuoyancyEffector2D", "surfaceLevel": 0.4, "density": 3}]}
  ]})",
                                 "test scene");
  // The result is dereferenced below, so a parse failure has to end the test here.
  ASSERT_TRUE(scene);
  // Made before the build so that a complaint about an unknown name, logged while the objects are
  // being made, can be found in it.
  engine::LogCapture capture;
  engine::SceneLoader::Build(*scene, "test scene");
  EXPECT_FALSE(capture.Contains("unknown")) << capture.Text();

  auto* crate = engine::GameObject::Find("crate");
  ASSERT_NE(crate, nullptr);
  auto* rb = crate->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0);
  EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
  EXPECT_TRUE(rb->useFullKinematicContacts());
  auto* box = crate->GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(box->size(), (engine::Vector2{1, 2}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(crate->GetComponent<engine::CapsuleCollider2D>()->direction(),
            engine::CapsuleDirection2D::Horizontal);
  EXPECT_EQ(crate->GetComponent<engine::EdgeCollider2D>()->pointCount(), 3);
  auto* bob = engine::GameObject::Find("bob");
  // The data gives only the id "crate"; the loaded joint must hold that object's own Rigidbody2D,
  // the same pointer as rb.
  EXPECT_EQ(bob->GetComponent<engine::HingeJoint2D>()->connectedBody(), rb);
  EXPECT_FLOAT_EQ(bob->GetComponent<engine::SpringJoint2D>()->frequency(), 2);
  auto* pond = engine::GameObject::Find("pond");
  EXPECT_FLOAT_EQ(pond->GetComponent<engine::BuoyancyEffector2D>()->density, 3);
  EXPECT_FLOAT_EQ(pond->GetComponent<engine::BoxCollider2D>()->bounciness(), 2);

  Steps(1);
  // The rows hold six solid cells but three shapes are expected, so neighbouring cells are merged:
  // for example the full first row as one shape, plus the two separate cells of the second.
  EXPECT_EQ(engine::GameObject::Find("floor")->GetComponent<engine::TilemapCollider2D>()->shapeCount(), 3);
  EXPECT_EQ(box->attachedRigidbody(), rb);
  EXPECT_TRUE(bob->GetComponent<engine::HingeJoint2D>()->isConnected());
  // The box's centre is at y 3 + 0.5 and its half height is 1, so it spans 2.5 to 4.5 and holds
  // 4.4. The polygon ends at 4 and the edge, with its radius, at about 4.1. The crate is kinematic
  // and unmoved, so the step leaves these heights as loaded. The box is a trigger, so the query
  // must report triggers too.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 4.4f}), box) << "its offset raises it above the other shapes";
}

}  // namespace
}  // namespace physics_test
