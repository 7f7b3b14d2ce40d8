// Ray casts, overlaps and shape casts: distances, normals, trigger flags, masks and the
// solid-first rule.

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::CapsuleDirection2D;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::RigidbodyType2D;
using engine::Vector2;

// b2ShapeCast converges to within half of Box2D's linear slop.
constexpr float CAST_TOLERANCE = 0.003f;

class QueryTest : public PhysicsTest {
 protected:
  // A wall whose left face is at x = 1.
  engine::BoxCollider2D* Wall() {
    auto* wall = AddBox(Make("wall", {1.5f, 0}), {1, 4});
    wall->gameObject()->SetLayer(8);
    return wall;
  }
};

TEST_F(QueryTest, Raycast_FindsTheWallAheadWithDistanceNormalAndPoint) {
  auto* wall = Wall();
  RaycastHit2D hit = Physics2D::Raycast({0.96f, 0.5f}, {1, 0}, 0.05f, 1 << 8);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.distance, 0.04f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.8f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 1, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
  EXPECT_FALSE(hit.isTrigger);
  EXPECT_EQ(hit.transform(), wall->transform());
  EXPECT_FALSE(Physics2D::Raycast({0.96f, 0.5f}, {1, 0}, 0.03f, 1 << 8)) << "too short";
  EXPECT_FALSE(Physics2D::Raycast({0.96f, 0.5f}, {1, 0}, 0.05f, 1 << 9)) << "masked out";
  EXPECT_FALSE(Physics2D::Raycast({0.96f, 0.5f}, {0, 0}, 1)) << "no direction, no ray";
  // A ray that starts inside reports that collider at distance 0.
  RaycastHit2D inside = Physics2D::Raycast({1.5f, 0}, {0, 1}, 10, 1 << 8);
  ASSERT_TRUE(inside);
  EXPECT_FLOAT_EQ(inside.distance, 0);
  EXPECT_NEAR(inside.normal.y, -1, 1e-6f);
}

TEST_F(QueryTest, Raycast_ReportsATriggerWithItsFlagAndAllHitsInOrder) {
  auto* wall = Wall();
  auto* coin = AddBox(Make("coin", {0.5f, 0}), {0.2f, 0.2f}, true);
  coin->gameObject()->SetLayer(8);
  RaycastHit2D first = Physics2D::Raycast({0, 0}, {1, 0}, 5, 1 << 8);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider, coin);
  EXPECT_TRUE(first.isTrigger);
  EXPECT_NEAR(first.distance, 0.4f, 1e-4f);
  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {1, 0}, 5, 1 << 8);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, coin);
  EXPECT_EQ(all[1].collider, wall);
  EXPECT_NEAR(all[1].distance, 1, 1e-4f);
  // Infinite rays reach it as well.
  EXPECT_EQ(Physics2D::Raycast({-100, 0}, {1, 0}, Physics2D::INFINITE_DISTANCE, 1 << 8).collider, coin);
}

TEST_F(QueryTest, ShapeCasts_FindTheWallAHairAheadAtTheRightDistance) {
  auto* wall = Wall();
  struct Case {
    const char* name;
    float gap;  // from the shape's front to the wall
    bool hit;
  };
  // The player's wall test: a vertical capsule of (width, height - width / 2), 0.05 ahead.
  Vector2 capsule{0.5f, 1 - 0.25f};
  for (const Case& c :
       {Case{"close", 0.04f, true}, Case{"touching", 0.0f, true}, Case{"beyond", 0.06f, false}}) {
    SCOPED_TRACE(c.name);
    Vector2 origin{1 - c.gap - capsule.x / 2, 0.3f};
    RaycastHit2D h =
        Physics2D::CapsuleCast(origin, capsule, CapsuleDirection2D::Vertical, 0, {1, 0}, 0.05f, 1 << 8);
    ASSERT_EQ(static_cast<bool>(h), c.hit);
    if (!c.hit) continue;
    EXPECT_EQ(h.collider, wall);
    EXPECT_NEAR(h.distance, c.gap, CAST_TOLERANCE);
    EXPECT_NEAR(h.normal.x, -1, 1e-3f);
    EXPECT_NEAR(h.point.x, 1, CAST_TOLERANCE);
    EXPECT_NEAR(h.centroid.x, origin.x + h.distance, 1e-5f);
    EXPECT_FALSE(h.isTrigger);
  }
  // Box and circle casts land on the same face (two polygons included).
  RaycastHit2D box = Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 2, 1 << 8);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box.distance, 0.5f, CAST_TOLERANCE);
  RaycastHit2D circle = Physics2D::CircleCast({0, 0}, 0.25f, {1, 0}, 2, 1 << 8);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle.distance, 0.75f, CAST_TOLERANCE);
  // A circle against a circle.
  auto* ball = Make("ball", {0, 3});
  ball->SetLayer(9);
  ball->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
  RaycastHit2D round = Physics2D::CircleCast({0, 0.5f}, 0.5f, {0, 1}, 5, 1 << 9);
  ASSERT_TRUE(round);
  EXPECT_NEAR(round.distance, 1, CAST_TOLERANCE);
  EXPECT_NEAR(round.normal.y, -1, 1e-3f);
}

TEST_F(QueryTest, ShapeCast_StartingInsideReportsDistanceZero) {
  auto* wall = Wall();
  RaycastHit2D h = Physics2D::BoxCast({0.8f, 0}, {1, 1}, 0, {1, 0}, 1, 1 << 8);
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider, wall);
  EXPECT_FLOAT_EQ(h.distance, 0);
  EXPECT_NEAR(h.normal.x, -1, 1e-6f);
  // With no direction a cast is an overlap test of its start.
  EXPECT_TRUE(Physics2D::CircleCast({0.9f, 0}, 0.2f, {0, 0}, 1, 1 << 8));
  EXPECT_FALSE(Physics2D::CircleCast({0.5f, 0}, 0.2f, {0, 0}, 1, 1 << 8));
  // A trigger in the way is reported first, with its flag.
  AddBox(Make("coin", {0.6f, 0}), {0.1f, 0.1f}, true)->gameObject()->SetLayer(8);
  RaycastHit2D t = Physics2D::CircleCast({0, 0}, 0.2f, {1, 0}, 2, 1 << 8);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t.isTrigger);
  EXPECT_NEAR(t.distance, 0.35f, CAST_TOLERANCE);
  EXPECT_NEAR(t.point.x, 0.55f, CAST_TOLERANCE);
  EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.2f, {1, 0}, 2, 1 << 8).size(), 2u);
}

TEST_F(QueryTest, OverlapCircleAtTheFeet_FindsTheGroundAndPrefersSolidColliders) {
  // A trigger made before the ground overlaps the same spot: the solid ground still wins.
  auto* pickup = AddBox(Make("pickup", {0, 0}), {1, 1}, true);
  auto* ground = Ground(0);
  ground->gameObject()->SetLayer(8);
  pickup->gameObject()->SetLayer(8);
  auto* player = Make("player", {0, 0.6f}, RigidbodyType2D::Dynamic);
  player->SetLayer(9);
  auto* body = player->AddComponent<engine::CapsuleCollider2D>();
  body->SetSize({0.5f, 1});
  auto* groundCheck = Make("groundCheck", {0, 0.1f}, std::nullopt, player->transform());
  Steps(40);

  auto feet = [&] {
    engine::Vector3 p = groundCheck->transform()->position();
    return Vector2{p.x, p.y};
  };
  float radius = body->bounds().size.x * 0.5f - 0.05f;
  EXPECT_NEAR(body->bounds().size.x, 0.5f, 1e-4f);
  EXPECT_NEAR(body->bounds().center.y, 0.5f, 0.02f) << "the capsule rests on the ground";
  EXPECT_EQ(Physics2D::OverlapCircle(feet(), radius, 1 << 8), ground);
  EXPECT_EQ(Physics2D::OverlapCircleAll(feet(), radius, 1 << 8).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapBox(feet(), {0.4f, 0.4f}, 0, 1 << 8), ground);

  // In the air only the trigger (or nothing) is found.
  player->GetComponent<engine::Rigidbody2D>()->SetPosition({0, 0.5f + radius + 0.1f});
  EXPECT_EQ(Physics2D::OverlapCircle(feet(), radius, 1 << 8), pickup);
  player->GetComponent<engine::Rigidbody2D>()->SetPosition({0, 3});
  EXPECT_EQ(Physics2D::OverlapCircle(feet(), radius, 1 << 8), nullptr);
}

TEST_F(QueryTest, Queries_SeeCollidersAddedOrResizedThisFrame) {
  auto* box = AddBox(Make("box", {0, 0}), {1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), box);
  box->SetSize({0.5f, 0.5f});
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), nullptr);
  EXPECT_TRUE(box->OverlapPoint({0.2f, 0}));
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), nullptr);
}

// Queries look only near themselves; a collider that moved far from where it was built, one wider
// than any neighbourhood, a ray longer than the level and a body taken out of the simulation are
// the cases where looking near could miss or see too much.
TEST_F(QueryTest, Queries_FollowAStaticTriggerMovedFarAndStillMeetTheBodyThere) {
  Ground(0, 80);
  auto* box = Make("box", {30, 0.25f}, RigidbodyType2D::Dynamic);
  AddBox(box, {0.5f, 0.5f});
  auto* coin = AddBox(Make("coin", {0, 3}), {0.5f, 0.5f}, true);
  coin->gameObject()->SetLayer(8);
  auto* log = coin->gameObject()->AddComponent<ContactLog>();
  Steps(100);  // the box comes to rest and falls asleep
  ASSERT_FALSE(box->GetComponent<engine::Rigidbody2D>()->IsAwake());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}, 1 << 8), coin);

  coin->transform()->SetPosition({30, 0.4f, 0});  // far outside the box it was first filed under
  Steps(1);
  EXPECT_EQ(log->Count("TriggerEnter"), 1) << "the sleeping box under it is woken and touched";
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}, 1 << 8), nullptr) << "gone from its old place";
  EXPECT_EQ(Physics2D::OverlapPoint({30, 0.5f}, 1 << 8), coin);
  RaycastHit2D hit = Physics2D::Raycast({20, 0.4f}, {1, 0}, 20, 1 << 8);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, coin);
  EXPECT_TRUE(hit.isTrigger);
  EXPECT_NEAR(hit.distance, 9.75f, 1e-4f);
  RaycastHit2D cast = Physics2D::CircleCast({30, 5}, 0.25f, {0, -1}, 10, 1 << 8);
  ASSERT_TRUE(cast);
  EXPECT_NEAR(cast.distance, 5 - 0.65f - 0.25f, CAST_TOLERANCE);

  // Small moves after the far one (a pick-up bobbing) are followed as well.
  coin->transform()->SetPosition({30, 0.6f, 0});
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapPoint({30, 0.8f}, 1 << 8), coin);
  EXPECT_EQ(Physics2D::OverlapPoint({30, 0.3f}, 1 << 8), nullptr);
}

TEST_F(QueryTest, Queries_SeeWideCollidersAtEitherEndLongRaysAndOnlySimulatedBodies) {
  auto* ground = Ground(0, 20000);
  ground->gameObject()->SetLayer(8);
  EXPECT_EQ(Physics2D::OverlapPoint({9000, -0.1f}, 1 << 8), ground);
  EXPECT_EQ(Physics2D::OverlapPoint({-9000, -0.1f}, 1 << 8), ground);
  auto* wall = AddBox(Make("wall", {600.5f, 2}), {1, 2});
  wall->gameObject()->SetLayer(9);
  RaycastHit2D far = Physics2D::Raycast({0, 2}, {1, 0}, Physics2D::INFINITE_DISTANCE, 1 << 9);
  ASSERT_TRUE(far) << "a ray with no end reaches a wall 600 units away";
  EXPECT_EQ(far.collider, wall);
  EXPECT_NEAR(far.distance, 600, 1e-2f);
  std::vector<RaycastHit2D> down = Physics2D::RaycastAll({600.5f, 10}, {0, -1}, 20, (1 << 8) | (1 << 9));
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].collider, wall);
  EXPECT_EQ(down[1].collider, ground);

  auto* crate = Make("crate", {5, 5}, RigidbodyType2D::Dynamic);
  AddBox(crate, {1, 1})->gameObject()->SetLayer(9);
  Steps(1);
  auto* body = crate->GetComponent<engine::Rigidbody2D>();
  body->SetSimulated(false);
  EXPECT_EQ(Physics2D::OverlapPoint(Pos(crate), 1 << 9), nullptr) << "not simulated: not seen";
  body->SetPosition({40, 5});
  body->SetSimulated(true);
  EXPECT_NE(Physics2D::OverlapPoint({40, 5}, 1 << 9), nullptr) << "seen again where it was put";
}

TEST_F(QueryTest, QueriesMaskedByLayer_FindTheRightPieceOfATerrainAndSkipWhatIsMaskedOut) {
  // Two floor stretches with a pit between; a trigger of another layer sits in the pit.
  auto* terrain = Make("terrain", {0, 0})->AddComponent<engine::TilemapCollider2D>();
  terrain->rows = {std::string(40, '#') + std::string(4, '.') + std::string(40, '#')};
  terrain->Rebuild();
  terrain->gameObject()->SetLayer(8);
  auto* pitTrigger = AddBox(Make("pit", {42, -0.5f}), {4, 1}, true);
  pitTrigger->gameObject()->SetLayer(9);
  Steps(1);
  RaycastHit2D floor = Physics2D::Raycast({70.5f, 3}, {0, -1}, 10, 1 << 8);
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor.collider, terrain);
  EXPECT_NEAR(floor.distance, 3, 1e-4f) << "the far stretch's top face";
  EXPECT_FALSE(Physics2D::Raycast({42, 3}, {0, -1}, 10, 1 << 8)) << "the pit, its trigger masked out";
  RaycastHit2D trigger = Physics2D::Raycast({42, 3}, {0, -1}, 10, 1 << 9);
  ASSERT_TRUE(trigger);
  EXPECT_EQ(trigger.collider, pitTrigger);
  EXPECT_EQ(Physics2D::OverlapCircle({42, -0.5f}, 2.5f, 1 << 8), terrain) << "reaches both edges";
  EXPECT_EQ(Physics2D::OverlapCircle({42, -0.5f}, 2.5f), terrain) << "solid before trigger";
  EXPECT_EQ(Physics2D::OverlapCircle({42, -0.5f}, 1.5f), pitTrigger);
}

// Queries pass over what is on a layer the mask leaves out; an object that changes layer after its
// collider was built is found under its new layer and no longer under its old one, whether its
// collider is filed in place (static) or on a moving body.
TEST_F(QueryTest, QueriesMaskedByLayer_FollowAnObjectThatChangesLayer) {
  auto* wall = AddBox(Make("wall", {3, 0}), {1, 2});
  auto* crate = Make("crate", {6, 0}, RigidbodyType2D::Kinematic);
  AddBox(crate, {1, 2});
  wall->gameObject()->SetLayer(8);
  crate->SetLayer(8);
  Steps(1);
  const int layer8 = 1 << 8;
  const int layer9 = 1 << 9;
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, layer8).collider, wall);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, layer9));
  EXPECT_FALSE(Physics2D::OverlapCircle({6, 0}, 0.5f, layer9));

  crate->SetLayer(9);
  RaycastHit2D ray = Physics2D::Raycast({0, 0}, {1, 0}, 10, layer9);
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray.collider, crate->GetComponent<engine::BoxCollider2D>());
  EXPECT_NEAR(ray.distance, 5.5f, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapCircle({6, 0}, 0.5f, layer9), ray.collider);
  EXPECT_EQ(Physics2D::OverlapCircle({6, 0}, 0.5f, layer8), nullptr);
  EXPECT_EQ(Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, layer9).collider, ray.collider);

  wall->gameObject()->SetLayer(9);
  Steps(1);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, layer8));
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, layer9).collider, wall);
  EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.25f, layer9), wall);
  EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.25f, {1, 0}, 10, layer9).collider, wall);
}

}  // namespace
}  // namespace physics_test
