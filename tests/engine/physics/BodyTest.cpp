// Rigid bodies: falling and resting, body types, mass and impulses, teleports, handles.

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector2;

// Box2D keeps resting shapes within its contact skin of each other.
constexpr float REST_TOLERANCE = 0.02f;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, FallingBox_SettlesOnGroundAtItsHalfHeight) {
  Ground(0);
  auto* box = Make("box", {0.3f, 3}, RigidbodyType2D::Dynamic);
  AddBox(box, {1, 0.6f});
  auto* rb = box->GetComponent<engine::Rigidbody2D>();
  Steps(20);
  EXPECT_LT(Pos(box).y, 3 - 0.3f) << "it falls under the project gravity";
  Steps(130);
  EXPECT_NEAR(Pos(box).y, 0.3f, REST_TOLERANCE);
  EXPECT_NEAR(Pos(box).x, 0.3f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
  // The transform and the body agree.
  EXPECT_NEAR(rb->position().y, Pos(box).y, 1e-5f);
}

TEST_F(BodyTest, Gravity_ComesFromProjectAndScalesPerBody) {
  EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, -9.81f);
  auto* normal = Make("normal", {0, 0}, RigidbodyType2D::Dynamic);
  auto* light = Make("light", {5, 0}, RigidbodyType2D::Dynamic);
  light->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.5f);
  Steps(50);  // one second
  EXPECT_NEAR(normal->GetComponent<engine::Rigidbody2D>()->velocity().y, -9.81f, 0.05f);
  EXPECT_NEAR(light->GetComponent<engine::Rigidbody2D>()->velocity().y, -4.905f, 0.05f);
}

TEST_F(BodyTest, JumpImpulse_RisesTheHeightItWasComputedFor) {
  // The movement's jump: v = sqrt(-2 h g scale) as an impulse on a body of mass 1.
  auto* player = Make("player", {0, 0}, RigidbodyType2D::Dynamic);
  AddBox(player, {0.5f, 1});
  auto* rb = player->GetComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(3);
  float height = 2;
  rb->AddForce({0, std::sqrt(-2 * height * engine::Physics2D::gravity().y * 3)},
               engine::ForceMode2D::Impulse);
  float top = 0;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    top = std::max(top, Pos(player).y);
  }
  // The stepped integration tops out about v * dt / 2 short of the exact apex.
  EXPECT_NEAR(top, height, 0.15f);
  // Twice the mass halves the velocity change of the same impulse.
  rb->SetVelocity({0, 0});
  rb->SetMass(2);
  rb->AddForce({0, 4}, engine::ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().y, 2, 1e-4f);
}

TEST_F(BodyTest, BodyType_SwitchesAtRunTime) {
  auto* box = Make("box", {0, 10}, RigidbodyType2D::Dynamic);
  AddBox(box, {1, 1});
  auto* rb = box->GetComponent<engine::Rigidbody2D>();
  Steps(10);
  rb->SetVelocity({0, 0});
  rb->SetIsKinematic(true);
  float held = Pos(box).y;
  Steps(20);
  EXPECT_FLOAT_EQ(Pos(box).y, held) << "kinematic bodies ignore gravity";
  rb->SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(Pos(box).x, 1, 1e-3f) << "and move by their velocity";
  rb->SetIsKinematic(false);
  EXPECT_NEAR(rb->mass(), 1, 1e-6f);
  Steps(10);
  EXPECT_LT(Pos(box).y, held - 0.1f);
}

TEST_F(BodyTest, TransformWrite_TeleportsTheBody) {
  Ground(0);
  auto* box = Make("box", {0, 0.5f}, RigidbodyType2D::Dynamic);
  AddBox(box, {1, 1});
  Steps(50);
  box->transform()->SetPosition({7, 4, 0});  // a respawn at a checkpoint
  Steps(1);
  EXPECT_NEAR(Pos(box).x, 7, 1e-4f);
  EXPECT_GT(Pos(box).y, 3.9f);
  EXPECT_LT(Pos(box).y, 4.0f) << "it fell from the new place";
  // Through the body: the transform follows at once.
  box->GetComponent<engine::Rigidbody2D>()->SetPosition({-3, 2});
  EXPECT_NEAR(Pos(box).x, -3, 1e-5f);
  Steps(1);
  EXPECT_NEAR(Pos(box).x, -3, 1e-4f);
}

TEST_F(BodyTest, FreezeRotation_KeepsTheAngle) {
  Ground(0);
  auto* tilted = Make("tilted", {0, 2}, RigidbodyType2D::Dynamic);
  tilted->transform()->SetRotation(30);
  AddBox(tilted, {1, 1});
  auto* frozen = Make("frozen", {5, 2}, RigidbodyType2D::Dynamic);
  frozen->transform()->SetRotation(30);
  AddBox(frozen, {1, 1});
  frozen->GetComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  Steps(150);
  EXPECT_GT(std::fabs(tilted->transform()->rotation() - 30), 5) << "a free box tips over";
  EXPECT_NEAR(frozen->transform()->rotation(), 30, 1e-3f);
}

TEST_F(BodyTest, Simulated_False_RemovesTheBodyFromContactsAndQueries) {
  Ground(0);
  auto* box = Make("box", {0, 0.5f}, RigidbodyType2D::Dynamic);
  AddBox(box, {1, 1});
  auto* rb = box->GetComponent<engine::Rigidbody2D>();
  Steps(10);
  ASSERT_NE(engine::Physics2D::OverlapPoint({0, 0.5f}), nullptr);
  rb->SetSimulated(false);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0.5f}), nullptr);
  float y = Pos(box).y;
  Steps(20);
  EXPECT_FLOAT_EQ(Pos(box).y, y) << "a body out of the simulation does not fall";
  rb->SetSimulated(true);
  EXPECT_NE(engine::Physics2D::OverlapPoint({0, 0.5f}), nullptr);
}

TEST_F(BodyTest, StaleHandle_IsRefusedAfterTheBodyIsGone) {
  auto* first = Make("first", {0, 0}, RigidbodyType2D::Dynamic);
  engine::BodyHandle old = first->GetComponent<engine::Rigidbody2D>()->handle();
  ASSERT_TRUE(physics().IsValid(old));
  EXPECT_EQ(physics().Resolve(old), first->GetComponent<engine::Rigidbody2D>());
  engine::Destroy(first);
  Steps(1);
  EXPECT_FALSE(physics().IsValid(old));
  EXPECT_EQ(physics().Resolve(old), nullptr);
  // The slot is reused by the next body; the old handle still names nothing.
  auto* second = Make("second", {0, 0}, RigidbodyType2D::Dynamic);
  engine::BodyHandle fresh = second->GetComponent<engine::Rigidbody2D>()->handle();
  EXPECT_EQ(fresh.index, old.index);
  EXPECT_NE(fresh.generation, old.generation);
  EXPECT_FALSE(physics().IsValid(old));
  EXPECT_EQ(physics().Resolve(fresh), second->GetComponent<engine::Rigidbody2D>());
  // A deactivated object's body leaves too; its settings come back with it.
  second->GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 0});
  second->SetActive(false);
  EXPECT_FALSE(physics().IsValid(fresh));
  second->SetActive(true);
  EXPECT_NEAR(second->GetComponent<engine::Rigidbody2D>()->velocity().x, 2, 1e-5f);
}

}  // namespace
}  // namespace physics_test
