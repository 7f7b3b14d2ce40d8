// Transform sync in both directions, colliders under bodies, re-parenting, moving edge points and
// run-time resizing.

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector2;

class SyncTest : public PhysicsTest {};

TEST_F(SyncTest, BodyParentedToAMovingKinematicPlatform_RidesWithIt) {
  auto* platform = Make("platform", {0, 0}, RigidbodyType2D::Kinematic);
  AddBox(platform, {4, 0.5f});
  auto* rider = Make("rider", {0, 0.75f}, RigidbodyType2D::Dynamic);
  AddBox(rider, {0.5f, 0.5f});
  auto* stayer = Make("stayer", {-1.2f, 0.75f}, RigidbodyType2D::Dynamic);
  AddBox(stayer, {0.5f, 0.5f});
  Steps(20);
  ASSERT_NEAR(Pos(rider).y, 0.5f, 0.03f);
  rider->transform()->SetParent(platform->transform());  // the carrier platform takes the player
  float riderX = Pos(rider).x;
  float stayerX = Pos(stayer).x;
  for (int i = 1; i <= 30; ++i) {
    platform->transform()->SetPosition({0.02f * static_cast<float>(i), 0, 0});  // a waypoint mover's tween
    Steps(1);
  }
  EXPECT_NEAR(Pos(platform).x, 0.6f, 1e-4f);
  EXPECT_NEAR(Pos(rider).x - riderX, 0.6f, 0.02f) << "the child body follows its parent";
  EXPECT_NEAR(Pos(rider).y, 0.5f, 0.03f) << "and keeps standing on it";
  EXPECT_NEAR(Pos(stayer).x - stayerX, 0, 0.05f) << "a body that is not a child stays behind";
  // Detached again it stays where it was left.
  rider->transform()->SetParent(nullptr);
  float left = Pos(rider).x;
  platform->transform()->SetPosition({-1, 0, 0});
  Steps(5);
  EXPECT_NEAR(Pos(rider).x, left, 0.05f);
}

TEST_F(SyncTest, BodylessCollider_FollowsItsTransformAndJoinsABodyWhenReparented) {
  auto* marker = Make("marker", {0, 0});
  auto* collider = AddBox(marker, {1, 1});
  Steps(1);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  marker->transform()->SetPosition({10, 0, 0});  // a static collider moved by a tween
  Steps(1);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({10, 0}), collider);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), nullptr);

  auto* carrier = Make("carrier", {10, 5}, RigidbodyType2D::Dynamic);
  marker->transform()->SetParent(carrier->transform());
  Steps(1);
  EXPECT_EQ(collider->attachedRigidbody(), carrier->GetComponent<engine::Rigidbody2D>());
  Steps(30);
  EXPECT_LT(Pos(marker).y, -1) << "it now falls with its body";
  EXPECT_NEAR(Pos(carrier).y - Pos(marker).y, 5, 1e-3f);
}

TEST_F(SyncTest, StaticTriggerMovedOntoASleepingBody_WakesItAndOnlyIt) {
  Ground();
  auto* near = Make("near", {0, 0.25f}, RigidbodyType2D::Dynamic);
  AddBox(near, {0.5f, 0.5f});
  auto* far = Make("far", {8, 0.25f}, RigidbodyType2D::Dynamic);
  AddBox(far, {0.5f, 0.5f});
  auto* coin = Make("coin", {0, 3});
  AddBox(coin, {0.5f, 0.5f}, true);
  auto* log = coin->AddComponent<ContactLog>();
  Steps(100);  // both boxes come to rest and fall asleep
  auto* nearBody = near->GetComponent<engine::Rigidbody2D>();
  auto* farBody = far->GetComponent<engine::Rigidbody2D>();
  ASSERT_FALSE(nearBody->IsAwake());
  ASSERT_FALSE(farBody->IsAwake());
  coin->transform()->SetPosition({0, 0.4f, 0});  // a bobbing pick-up lowered onto the box
  Steps(1);
  EXPECT_TRUE(nearBody->IsAwake()) << "the body under the moved trigger is woken";
  EXPECT_FALSE(farBody->IsAwake()) << "one elsewhere sleeps on";
  EXPECT_EQ(log->Count("TriggerEnter"), 1) << "and the touch is heard";
}

TEST_F(SyncTest, ChildColliderMovedUnderItsBody_IsRebuiltAtTheNewOffset) {
  auto* body = Make("body", {0, 0}, RigidbodyType2D::Kinematic);
  auto* arm = Make("arm", {1, 0}, std::nullopt, body->transform());
  auto* hand = AddBox(arm, {0.5f, 0.5f});
  Steps(1);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 0}), hand);
  arm->transform()->SetLocalPosition({0, 2, 0});
  body->transform()->SetRotation(90);
  Steps(1);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({-2, 0}), hand);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 0}), nullptr);
}

TEST_F(SyncTest, EdgePointsMovedEveryFrame_KeepOneContinuousTouch) {
  auto* bolt = Make("bolt", {0, 0});
  auto* edge = bolt->AddComponent<engine::EdgeCollider2D>();
  edge->SetIsTrigger(true);
  auto* player = Make("player", {0, 0}, RigidbodyType2D::Dynamic);
  player->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  AddBox(player, {1, 1});
  auto* log = player->AddComponent<ContactLog>();
  for (int i = 0; i < 40; ++i) {
    float f = 0.01f * static_cast<float>(i);
    if (i < 20) {
      edge->SetPoints({{f, 2 + f}, {-f, -2 - f}});  // the strike's ends move each frame
    } else {
      // The number of points changes too: the shapes are rebuilt, the touch holds.
      edge->SetPoints(i % 2 == 0 ? std::vector<Vector2>{{f, 2}, {-f, -2}}
                                 : std::vector<Vector2>{{0, 2}, {f, 0}, {0, -2}});
    }
    Steps(1);
  }
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
  EXPECT_EQ(log->Count("TriggerExit"), 0);
  EXPECT_EQ(log->Count("TriggerStay"), 39);
  edge->SetPoints({{5, 2}, {5, -2}});
  Steps(1);
  EXPECT_EQ(log->Count("TriggerExit"), 1);
}

TEST_F(SyncTest, ResizeToZero_LeavesTheSimulationWithoutADegenerateShape) {
  Ground(0);
  auto* brick = Make("brick", {0, 0.5f});
  auto* icon = AddBox(brick, {1, 1});
  auto* player = Make("player", {0, 1.5f}, RigidbodyType2D::Dynamic);
  AddBox(player, {0.5f, 1});
  Steps(30);
  ASSERT_NEAR(Pos(player).y, 1.5f, 0.03f);
  ASSERT_EQ(icon->shapeCount(), 1);

  brick->transform()->SetLocalScale({0, 0, 0});  // a broken brick's icon
  Steps(1);
  EXPECT_EQ(icon->shapeCount(), 0);
  EXPECT_FLOAT_EQ(icon->bounds().size.x, 0);
  EXPECT_NEAR(icon->bounds().center.y, 0.5f, 1e-5f);
  Steps(30);
  EXPECT_NEAR(Pos(player).y, 0.5f, 0.03f) << "the player drops onto the ground below";

  brick->transform()->SetLocalScale({1, 1, 1});
  for (engine::Vector2 size : {Vector2{0, 1}, Vector2{1, 0}, Vector2{1e-4f, 1}}) {
    icon->SetSize(size);
    Steps(1);
    EXPECT_EQ(icon->shapeCount(), 0);
  }
  icon->SetSize({1, 1});
  Steps(1);
  EXPECT_EQ(icon->shapeCount(), 1) << "it comes back when it grows again";
  // Degenerate polygons and circles are refused the same way, with a log line for the polygon.
  engine::LogCapture capture;
  auto* flat = Make("flat", {5, 5})->AddComponent<engine::PolygonCollider2D>();
  flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  auto* dot = Make("dot", {6, 5})->AddComponent<engine::CircleCollider2D>();
  dot->SetRadius(0);
  Steps(1);
  EXPECT_EQ(flat->shapeCount(), 0);
  EXPECT_EQ(dot->shapeCount(), 0);
  EXPECT_TRUE(capture.Contains("PolygonCollider2D on \"flat\""));
}

TEST_F(SyncTest, PolygonCollider_ConcaveOutlineCollidesWhereItIsSolid) {
  // An L: solid at (0.5, 0.5) and (0.5, 1.5), empty at (1.5, 1.5).
  auto* l = Make("l", {0, 0})->AddComponent<engine::PolygonCollider2D>();
  l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  Steps(1);
  EXPECT_GE(l->shapeCount(), 2);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 0.5f}), l);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.5f, 1.5f}), l);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1.5f, 0.5f}), l);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  EXPECT_NEAR(l->bounds().size.x, 2, 1e-4f);
}

// The step reads every written transform into its body; what it keeps of a transform's chain
// (parent, lossy scale, angle) is read again once a turn, scale or re-parenting up the chain moved.
class ReadInTest : public PhysicsTest {
 protected:
  engine::detail::PhysicsState& state() { return physics().state(); }
  // Where the collider's body is, as Box2D has it (a pose kept pending given first).
  Vector2 BodyAt(const engine::Collider2D* c) {
    b2Vec2 p = state().BodyOf(*c)->GetPosition();
    return {p.x, p.y};
  }
  uint32_t SlotOf(const engine::Collider2D* c) { return state().Record(*c)->owner.index; }
  static void Put(engine::GameObject* go, Vector2 at) { go->transform()->SetPosition({at.x, at.y, 0}); }
  // A move and the step that reads it in.
  void Move(engine::GameObject* go, Vector2 at) {
    Put(go, at);
    Steps(1);
  }
};

TEST_F(ReadInTest, AncestorWrites_ReachEveryBodyBelow) {
  auto* group = Make("group", {0, 0});
  auto* mid = Make("mid", {1, 0}, std::nullopt, group->transform());
  auto* child = AddBox(mid, {0.5f, 0.5f}, true);
  auto* leaf = AddBox(Make("leaf", {2, 0}, std::nullopt, mid->transform()), {0.5f, 0.5f}, true);
  Steps(1);
  ASSERT_NEAR(BodyAt(leaf).x, 2, 1e-5f);
  Move(group, {10, 0});
  EXPECT_NEAR(BodyAt(child).x, 11, 1e-5f);
  EXPECT_NEAR(BodyAt(leaf).x, 12, 1e-5f);
  // The group read (its world values fresh again) and written once more, the bodies below still stale.
  Put(group, {20, 0});
  ASSERT_NEAR(Pos(group).x, 20, 1e-5f);
  Move(group, {30, 5});
  EXPECT_NEAR(BodyAt(leaf).x, 32, 1e-5f);
  EXPECT_NEAR(BodyAt(leaf).y, 5, 1e-5f);
  // A turn and a re-parenting reach them too.
  group->transform()->SetRotation(90);
  Steps(1);
  EXPECT_NEAR(BodyAt(leaf).x, 30, 1e-4f);
  EXPECT_NEAR(BodyAt(leaf).y, 7, 1e-4f);
  auto* other = Make("other", {-50, 0});
  mid->transform()->SetParent(other->transform(), false);
  Steps(1);
  EXPECT_NEAR(BodyAt(child).x, -49, 1e-4f);
  EXPECT_NEAR(BodyAt(leaf).x, -48, 1e-4f);
  // The angle and scale a body last read are read again after a turn or scale above it, however
  // many moves came between.
  Move(other, {-50, 1});
  other->transform()->SetRotation(30);
  Steps(1);
  EXPECT_NEAR(state().BodyOf(*leaf)->GetAngle(), 30 * engine::DEG2RAD, 1e-5f);
  Move(other, {-50, 2});
  other->transform()->SetLocalScale({4, 4, 1});
  Steps(1);
  EXPECT_NEAR(BodyAt(leaf).y, 2 + 8 * std::sin(30 * engine::DEG2RAD), 1e-4f);
  EXPECT_NEAR(leaf->bounds().size.x, 2 * std::cos(30 * engine::DEG2RAD) + 2 * std::sin(30 * engine::DEG2RAD),
              1e-3f)
      << "its shape is rebuilt at the new scale";
}

TEST_F(ReadInTest, WrittenReadAndWrittenAgain_TheStepTakesTheLastPose) {
  auto* coin = AddBox(Make("coin", {0, 0}), {0.5f, 0.5f}, true);
  auto* crate = AddBox(Make("crate", {5, 0}, RigidbodyType2D::Kinematic), {0.5f, 0.5f});
  Steps(1);
  for (auto* c : {static_cast<engine::Collider2D*>(coin), static_cast<engine::Collider2D*>(crate)}) {
    Put(c->gameObject(), {3, 3});
    ASSERT_NEAR(Pos(c->gameObject()).x, 3, 1e-5f);  // a reader in between refreshes it
    Put(c->gameObject(), {c == coin ? -3.0f : -9.0f, 1});
  }
  Steps(1);
  EXPECT_NEAR(BodyAt(coin).x, -3, 1e-5f);
  EXPECT_NEAR(BodyAt(crate).x, -9, 1e-5f);
  // Away and back to where the body is before the step: it stays.
  Put(coin->gameObject(), {40, 0});
  Move(coin->gameObject(), {-3, 1});
  EXPECT_NEAR(BodyAt(coin).x, -3, 1e-5f);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({-3, 1}), coin);
}

TEST_F(ReadInTest, SlotFreedWhileMarked_IsLeftAloneAndItsNextBodyIsReadIn) {
  auto* a = Make("a", {0, 0});
  auto* first = AddBox(a, {0.5f, 0.5f}, true);
  Steps(1);
  const uint32_t slot = SlotOf(first);
  Put(a, {1, 0});
  first->SetEnabled(false);  // its holder goes with the mark set
  Put(a, {2, 0});            // no longer followed: it marks nothing
  // The step reads in before the new collider takes the free slot.
  auto* second = AddBox(Make("b", {7, 0}), {0.5f, 0.5f}, true);
  Steps(1);
  ASSERT_EQ(SlotOf(second), slot);
  EXPECT_NEAR(BodyAt(second).x, 7, 1e-5f);
  Move(second->gameObject(), {8, 0});
  EXPECT_NEAR(BodyAt(second).x, 8, 1e-5f);
  first->SetEnabled(true);
  Steps(1);
  EXPECT_NEAR(BodyAt(first).x, 2, 1e-5f);
  Move(a, {3, 0});
  EXPECT_NEAR(BodyAt(first).x, 3, 1e-5f);
  EXPECT_NEAR(BodyAt(second).x, 8, 1e-5f);
}

TEST_F(ReadInTest, HolderAndRigidBodyOnOneObject_TheBodyLeftFollowsTheTransform) {
  auto* go = Make("go", {0, 0});
  auto* box = AddBox(go, {0.5f, 0.5f});
  Steps(1);
  // Until the collider is rebuilt on the new body both follow the transform; then only the body.
  go->AddComponent<engine::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  Move(go, {1, 0});
  ASSERT_NE(box->attachedRigidbody(), nullptr);
  EXPECT_NEAR(BodyAt(box).x, 1, 1e-5f);
  Move(go, {2, 0});
  EXPECT_NEAR(BodyAt(box).x, 2, 1e-5f);
  // And back to a holder when the body goes.
  engine::Destroy(go->GetComponent<engine::Rigidbody2D>());
  Steps(1);
  ASSERT_EQ(box->attachedRigidbody(), nullptr);
  Move(go, {3, 0});
  EXPECT_NEAR(BodyAt(box).x, 3, 1e-5f);
}

// Triggers bobbing by small moves far from every body keep their poses pending; what reads them
// (queries, bounds, a body put onto them, a sleeping body beneath) gets the pose their transforms
// gave at the last step.
class PendingPoseTest : public PhysicsTest {
 protected:
  static constexpr float RADIUS = 0.35f;
  bool IsPending(const engine::Collider2D* coin) {
    engine::detail::PhysicsState& state = physics().state();
    const engine::detail::BodySlot* slot = state.Slot(state.Record(*coin)->owner);
    return slot != nullptr && slot->posePending;
  }
  engine::CircleCollider2D* Coin(Vector2 at, int layer = 0) {
    auto* coin = Make("coin", at);
    coin->SetLayer(layer);
    auto* circle = coin->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(RADIUS);
    circle->SetIsTrigger(true);
    return circle;
  }
  // Lowers the trigger by 0.02 a step onto the body's box: three moves keep it above the box (its
  // bottom 0.08 above the box's top to start), the fourth reaches the box and wakes the body.
  void LowerOnto(engine::Collider2D* coin, const engine::Rigidbody2D* body) {
    Bob(coin, {0, -0.02f}, 3);
    ASSERT_TRUE(IsPending(coin));
    EXPECT_FALSE(body->IsAwake());
    Bob(coin, {0, -0.02f}, 1);
    EXPECT_TRUE(body->IsAwake());
  }
  // One move of `by` per step, as a tween would.
  void Bob(engine::Collider2D* coin, Vector2 by, int count) {
    for (int i = 0; i < count; ++i) {
      Vector2 p = Pos(coin->gameObject()) + by;
      coin->transform()->SetPosition({p.x, p.y, 0});
      Steps(1);
    }
  }
};

TEST_F(PendingPoseTest, KeptTrigger_QueriesAndBoundsMeetItWhereItsTransformPutIt) {
  struct Case {
    const char* name = "";
    Vector2 by;
    int count = 0;
    float radiusMidway = 0;  // 0: unchanged
    bool kept = false;       // every move small enough to stay pending
  };
  const Case cases[] = {
      {"a small bob", {0, 0.02f}, 4, 0, true},
      {"out of its broad-phase box and its cells", {0.02f, 0}, 30, 0, false},
      {"resized while pending", {0, -0.02f}, 6, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    const Vector2 start{3, 2};
    auto* coin = Coin(start);
    Steps(2);
    Bob(coin, c.by, c.count / 2);
    if (c.radiusMidway > 0) coin->SetRadius(c.radiusMidway);
    Bob(coin, c.by, c.count - c.count / 2);
    if (c.kept) {
      ASSERT_TRUE(IsPending(coin));
    }
    const float radius = c.radiusMidway > 0 ? c.radiusMidway : RADIUS;
    const Vector2 at = Pos(coin->gameObject());
    const Vector2 moved = at - start;
    const Vector2 back = moved * (1 / std::sqrt(moved.x * moved.x + moved.y * moved.y));

    // A ray grazing the top of the new place, above the old one.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x - 5, at.y + radius - 0.01f}, {1, 0}, 10);
    EXPECT_EQ(hit.collider, coin);
    EXPECT_NEAR(hit.point.x, at.x - std::sqrt(radius * radius - (radius - 0.01f) * (radius - 0.01f)), 1e-3f);
    // Just inside its new edge, and just outside it where it stood before.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(at - back * (radius - 0.01f)), coin);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(at - back * (radius + 0.01f)), nullptr);
    EXPECT_NEAR(coin->bounds().center.x, at.x, 1e-5f);
    EXPECT_NEAR(coin->bounds().center.y, at.y, 1e-5f);
  }
}

TEST_F(PendingPoseTest, KeptTrigger_UpToTheEdgeOfItsBroadPhaseBox_StaysPendingAndLeavesTheTreeAsItWas) {
  auto* coin = Coin({3, 2});
  Steps(2);
  engine::detail::PhysicsState& state = physics().state();
  const b2Fixture* fixture = state.Record(*coin)->fixtures.front();
  // Whether Box2D's tree still files the coin under a box reaching down to y (its fat box from the
  // start reaches 0.1 below its own box).
  auto filedDownTo = [&](float y) {
    struct Query final : b2QueryCallback {
      const b2Fixture* wanted = nullptr;
      bool found = false;
      bool ReportFixture(b2Fixture* f) override {
        found = found || f == wanted;
        return true;
      }
    } query;
    query.wanted = fixture;
    state.world.QueryAABB(&query, b2AABB{b2Vec2(2.99f, y), b2Vec2(3.01f, y + 0.001f)});
    return query.found;
  };
  const float bottom = 2 - RADIUS - 0.1f;
  ASSERT_TRUE(filedDownTo(bottom + 0.005f));
  // Up by 0.0995: within the fat box by less than the margin its zone keeps.
  Bob(coin, {0, 0.0199f}, 5);
  EXPECT_TRUE(IsPending(coin));
  EXPECT_EQ(engine::Physics2D::OverlapPoint({3, 2.0995f + RADIUS - 0.01f}), coin) << "a query gives the pose";
  EXPECT_NEAR(state.BodyOf(*coin)->GetPosition().y, 2.0995f, 1e-5f);
  EXPECT_TRUE(filedDownTo(bottom + 0.005f)) << "and the tree leaf has not moved";
  // One more step leaves the fat box: the coin is moved in the tree at once.
  Bob(coin, {0, 0.0199f}, 1);
  EXPECT_FALSE(IsPending(coin));
  EXPECT_FALSE(filedDownTo(bottom + 0.005f));
  EXPECT_NEAR(state.BodyOf(*coin)->GetPosition().y, 2.1194f, 1e-5f);
}

TEST_F(PendingPoseTest, KeptTrigger_ABodyPutOntoItsNewPlace_EntersThatStep) {
  auto* coin = Coin({0, 0});
  auto* log = coin->gameObject()->AddComponent<ContactLog>();
  auto* walker = Make("walker", {10, 0}, RigidbodyType2D::Dynamic);
  AddBox(walker, {0.5f, 0.5f});
  Steps(2);
  Bob(coin, {0.02f, 0}, 4);  // its right edge from 0.35 to 0.43
  ASSERT_TRUE(IsPending(coin));
  // The walker's left face (with its skin) at 0.39: on the new place, clear of the old.
  walker->transform()->SetPosition({0.39f + 0.26f, 0, 0});
  Steps(1);
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
}

TEST_F(PendingPoseTest, KeptTrigger_LoweredOntoASleepingBodyItIgnores_WakesItWhereverItWent) {
  constexpr int BOX_LAYER = 8;
  constexpr int COIN_LAYER = 9;
  physics().SetLayersCollide(BOX_LAYER, COIN_LAYER, false);  // no contact: only the move can wake it
  Ground();
  auto* under = Make("under", {0, 0.5f}, RigidbodyType2D::Dynamic);
  under->SetLayer(BOX_LAYER);
  AddBox(under, {1, 1});  // at rest on the ground, its broad-phase box's top is at 1.025
  auto* far = Make("far", {8, 0.5f}, RigidbodyType2D::Dynamic);
  far->SetLayer(BOX_LAYER);
  AddBox(far, {1, 1});
  auto* coin = Coin({0, 1.1f + RADIUS}, COIN_LAYER);
  auto* elsewhere = Coin({-12, 1.1f + RADIUS}, COIN_LAYER);
  Steps(100);
  auto* underBody = under->GetComponent<engine::Rigidbody2D>();
  auto* farBody = far->GetComponent<engine::Rigidbody2D>();
  ASSERT_FALSE(underBody->IsAwake());
  ASSERT_FALSE(farBody->IsAwake());
  LowerOnto(coin, underBody);
  EXPECT_FALSE(farBody->IsAwake());

  // What a body keeps of the triggers around it is taken again when it comes to other cells...
  under->transform()->SetPosition({-12, 0.5f, 0});
  Steps(100);
  ASSERT_FALSE(underBody->IsAwake());
  LowerOnto(elsewhere, underBody);
  // ... and when a trigger is made near it.
  auto* late = Coin({8, 1.1f + RADIUS}, COIN_LAYER);
  Steps(100);
  ASSERT_FALSE(farBody->IsAwake());
  LowerOnto(late, farBody);
}

TEST_F(PendingPoseTest, KeptTrigger_TurnedReparentedOrOutOfItsZone_IsReadAtItsWorldPose) {
  enum class Change { OutOfZone, Turned, CarriedByNewParent, ReparentedOffItsPlace };
  struct Case {
    const char* name = "";
    Change change = Change::OutOfZone;
    bool pendingAfter = false;  // the change may leave the pose pending, read at its new place
  };
  const Case cases[] = {{"moved out of its zone", Change::OutOfZone, false},
                        {"turned", Change::Turned, false},
                        {"re-parented and carried by its parent", Change::CarriedByNewParent, true},
                        {"re-parented off its place", Change::ReparentedOffItsPlace, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    auto* coin = Coin({3, 2});
    auto* holder = Make("holder", {3.01f, 2});
    Steps(2);
    Bob(coin, {0, 0.01f}, 3);
    ASSERT_TRUE(IsPending(coin));
    engine::Transform* t = coin->transform();
    switch (c.change) {
      case Change::OutOfZone:
        t->SetPosition({4, 2.03f, 0});
        break;
      case Change::Turned:
        t->SetRotation(30);
        break;
      case Change::CarriedByNewParent:
        t->SetParent(holder->transform());
        Steps(1);
        holder->transform()->SetPosition({3.02f, 2, 0});  // the coin's local position stays
        break;
      case Change::ReparentedOffItsPlace:
        t->SetParent(holder->transform(), false);
        break;
    }
    Steps(1);
    EXPECT_EQ(IsPending(coin), c.pendingAfter);
    // Box2D's own pose, or the pending one, is the transform's.
    engine::detail::PhysicsState& state = physics().state();
    const engine::detail::BodySlot* slot = state.Slot(state.Record(*coin)->owner);
    ASSERT_NE(slot, nullptr);
    const b2Vec2 at = slot->posePending ? slot->pendingPosition : slot->body->GetPosition();
    const float angle = slot->posePending ? slot->pendingAngle : slot->body->GetAngle();
    EXPECT_NEAR(at.x, t->position().x, 1e-5f);
    EXPECT_NEAR(at.y, t->position().y, 1e-5f);
    EXPECT_NEAR(angle, t->rotation() * engine::DEG2RAD, 1e-5f);
  }
}

}  // namespace
}  // namespace physics_test
