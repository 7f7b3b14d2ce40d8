// Trigger and collision contacts: enter/stay/exit, what the hooks receive, layer and pair
// filtering, kinematic contacts, and hooks that rebuild the scene.

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsState.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::RigidbodyType2D;
using engine::Vector2;

// Builds small scenes, steps them and checks which contact hooks run, how often and with what
// data. The listeners defined here are components that also implement ContactListener: some only
// count or record, others teleport, destroy, spawn or disable from inside a hook. Counters add up
// over a whole scene, so an expected number covers all the steps before it. Tests that rebuild
// their scene in a loop call Restart at the top of each round. A step lasts 0.02 seconds, which
// the step limits and fall distances rely on.
class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, Trigger_EnterOnceStayEachStepExitOnDisableAndDestroy) {
  auto* zone = Make("zone", {0, 0});
  auto* zoneCollider = AddBox(zone, {2, 2}, true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  auto* body = Make("body", {0, 0}, RigidbodyType2D::Dynamic);
  // Without gravity the body stays inside the zone, so only the changes made below can begin or
  // end the contact.
  body->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  AddBox(body, {0.5f, 0.5f});
  auto* log = body->AddComponent<ContactLog>();

  Steps(1);
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(log->events.front(), "TriggerEnter zone");
  EXPECT_EQ(zoneLog->events.front(), "TriggerEnter body");
  // The step that enters delivers no stay, so one step and five more give 1 enter and 5 stays.
  Steps(5);
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
  EXPECT_EQ(log->Count("TriggerStay"), 5);
  EXPECT_EQ(zoneLog->Count("TriggerStay"), 5);

  // No step runs between this call and the checks, so both exits must be delivered inside
  // SetEnabled itself.
  zoneCollider->SetEnabled(false);
  EXPECT_EQ(log->Count("TriggerExit"), 1) << "a disabled collider's contacts end at once";
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
  Steps(3);
  EXPECT_EQ(log->Count("TriggerStay"), 5);

  // Enabling the collider again starts a new contact, which brings the enter count from 1 to 2.
  zoneCollider->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log->Count("TriggerEnter"), 2);

  engine::Destroy(zone);
  Steps(1);
  EXPECT_EQ(log->Count("TriggerExit"), 2) << "destroying the other object ends the contact";
  // Counts events of every kind, so a stray stay or a repeated exit from the destroyed zone would
  // show here.
  int before = static_cast<int>(log->events.size());
  Steps(3);
  EXPECT_EQ(static_cast<int>(log->events.size()), before);
  // Leaving by moving also ends it.
  auto* other = Make("other", {0, 0});
  AddBox(other, {1, 1}, true);
  Steps(1);
  EXPECT_EQ(log->Count("TriggerEnter"), 3);
  // At x = 5 the body's left edge is at 4.75, well clear of the trigger, which ends at 0.5.
  body->transform()->SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(log->Count("TriggerExit"), 3);
}

// A stay hook that says, step by step, whether it has anything to do.
class StayGate final : public engine::Component, public engine::ContactListener {
 public:
  // Tests flip this between steps. HearsStay returns the current value, so a result cached by the
  // physics code would give wrong stay counts.
  bool hears = false;
  int enters = 0;
  int stays = 0;
  int exits = 0;
  void OnTriggerEnter2D(engine::Collider2D* /*other*/) override { ++enters; }
  void OnTriggerStay2D(engine::Collider2D* /*other*/) override { ++stays; }
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override { ++exits; }
  // Asked about stays only; the enter and exit counters grow whatever this returns.
  bool HearsStay() const override { return hears; }
  static void Reflect(engine::TypeBuilder<StayGate>& t) { t.Base<engine::Component>(); }
};
ENGINE_REGISTER_TYPE(StayGate)

TEST_F(ContactTest, StayHookThatHearsNothing_IsAskedEveryStepAndGetsStaysOnlyWhileItHears) {
  auto* zone = Make("zone", {0, 0});
  AddBox(zone, {2, 2}, true);
  auto* gate = zone->AddComponent<StayGate>();
  auto* body = Make("body", {0, 0}, RigidbodyType2D::Dynamic);
  body->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  AddBox(body, {0.5f, 0.5f});

  // Three steps make one enter and two chances for a stay, and both stays are withheld while hears
  // is false.
  Steps(3);
  EXPECT_EQ(gate->enters, 1) << "enter and exit do not ask";
  EXPECT_EQ(gate->stays, 0);
  gate->hears = true;
  Steps(2);
  EXPECT_EQ(gate->stays, 2) << "the answer is not kept from an earlier step";
  // A second listener that hears stays does not make the gate's answer count for it, and the
  // other way round: each step asks every stay hook of the collider.
  auto* log = zone->AddComponent<ContactLog>();
  gate->hears = false;
  // The gate answers false, but the log on the same object hears stays, so both get them: the gate
  // goes from 2 to 4.
  Steps(2);
  EXPECT_EQ(log->Count("TriggerStay"), 2);
  EXPECT_EQ(gate->stays, 4) << "a pair with one hearing hook delivers its stays to all";
  engine::Destroy(log);
  // With the log gone no hook of the pair hears stays, so the gate's count must hold at 4.
  Steps(2);
  EXPECT_EQ(gate->stays, 4);
  body->transform()->SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(gate->exits, 1);
}

// A trigger listener that acts only on the layers it is given.
class LayeredLog final : public engine::Component, public engine::ContactListener {
 public:
  // A plain field with no setter, so nothing is notified when a test changes it; the new mask is
  // seen only when TriggerLayers is called again.
  engine::LayerMask layers;
  std::vector<std::string> events;
  void OnTriggerEnter2D(engine::Collider2D* other) override {
    events.push_back("enter " + other->gameObject()->name);
  }
  void OnTriggerExit2D(engine::Collider2D* other) override {
    events.push_back("exit " + other->gameObject()->name);
  }
  engine::LayerMask TriggerLayers() const override { return layers; }
  static void Reflect(engine::TypeBuilder<LayeredLog>& t) { t.Base<engine::Component>(); }
};
ENGINE_REGISTER_TYPE(LayeredLog)

// An unheard trigger pair has no Box2D contact; these scenes count the world's contacts.
class UnheardTriggerTest : public PhysicsTest {
 protected:
  // Box2D makes a contact as soon as two bounding boxes overlap, before it tests the shapes, so 0
  // means that the pair was refused and not merely that it does not touch.
  int Box2DContacts() { return physics().state().world.GetContactCount(); }
  // A trigger zone and a floating box inside it, neither with hooks.
  void MakeOverlap() {
    // The zone and the body get different layers, 8 and 9, so that a listener's mask can accept or
    // refuse the body alone.
    zone = Make("zone", {0, 0});
    zone->SetLayer(8);
    zoneCollider = AddBox(zone, {2, 2}, true);
    body = Make("body", {0, 0}, RigidbodyType2D::Dynamic);
    body->SetLayer(9);
    body->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    bodyCollider = AddBox(body, {0.5f, 0.5f});
  }
  // These stay null in tests that build their own scene and do not call MakeOverlap.
  engine::GameObject* zone = nullptr;
  engine::GameObject* body = nullptr;
  engine::BoxCollider2D* zoneCollider = nullptr;
  engine::BoxCollider2D* bodyCollider = nullptr;
};

TEST_F(UnheardTriggerTest, ListenerAddedWhileTheTriggerOverlaps_HearsTheEnterStaysAndExit) {
  MakeOverlap();
  Steps(3);
  EXPECT_EQ(Box2DContacts(), 0) << "nobody hears the pair";
  EXPECT_TRUE(zoneCollider->IsTouching(bodyCollider)) << "the query tests the shapes themselves";
  // The box still lies inside the zone (0.3 + 0.25 is less than 1), so the count stays 0 because
  // of the refusal, not because the shapes parted.
  body->transform()->SetPosition({0.3f, 0, 0});
  Steps(1);
  EXPECT_EQ(Box2DContacts(), 0) << "a moved pair is refused again";

  // A listener on either side is enough to start the pair. Both rounds share one scene, so each
  // must end with the box back inside, the log destroyed and no contact left.
  for (engine::GameObject* listenerObject : {body, zone}) {
    SCOPED_TRACE(listenerObject->name);
    auto* log = listenerObject->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(log->Count("TriggerEnter"), 1) << "the pair begins in the step after the listener came";
    Steps(2);
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_EQ(log->Count("TriggerStay"), 2);
    // The body leaves before the log is destroyed, so the contact has already ended by then. The
    // block after the loop destroys the log during the touch and gets the other result.
    body->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(log->Count("TriggerExit"), 1);
    EXPECT_FALSE(zoneCollider->IsTouching(bodyCollider));
    engine::Destroy(log);
    body->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(Box2DContacts(), 0) << "unheard again once its listener is gone";
  }
  auto* log = zone->AddComponent<ContactLog>();
  Steps(1);
  engine::Destroy(log);
  Steps(2);
  EXPECT_EQ(Box2DContacts(), 1) << "a touch that holds is not cut when its listener goes";
}

TEST_F(UnheardTriggerTest, ListenerLayers_RefuseOtherLayersUntilTheyWiden) {
  MakeOverlap();
  auto* log = zone->AddComponent<LayeredLog>();
  // Bit n of the mask stands for layer n. With only bit 10 set, the body on layer 9 is refused.
  log->layers.value = 1 << 10;
  Steps(3);
  EXPECT_EQ(Box2DContacts(), 0);
  EXPECT_TRUE(log->events.empty());
  log->layers.value |= 1 << 9;  // a field changed in play, with no other sign
  Steps(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter body"}));
  // Layer 10 is also in the mask by now. The log records no stays, so a size of 1 proves that
  // there was neither an exit nor a second enter.
  body->SetLayer(10);
  Steps(2);
  EXPECT_EQ(log->events.size(), 1u) << "the touch holds over the layer change";
  body->transform()->SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter body", "exit body"}));
  // The other object's layer changing to one the listener hears starts the pair too.
  body->SetLayer(11);
  // Layer 11 is outside the mask, so coming back into the zone adds no event until the layer
  // changes below.
  body->transform()->SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_EQ(log->events.size(), 2u);
  body->SetLayer(10);
  Steps(1);
  EXPECT_EQ(log->events.back(), "enter body");
}

TEST_F(UnheardTriggerTest, FluidAddedToAnUnheardTrigger_LiftsTheSleepingBodyInIt) {
  // The water spans y from -4 to 0 and the floor's top is at -3, so the box at -2.5 rests on the
  // floor, fully under water.
  auto* water = Make("water", {0, -2});
  AddBox(water, {10, 4}, true);
  Ground(-3);
  auto* box = Make("box", {0, -2.5f}, RigidbodyType2D::Dynamic);
  AddBox(box, {1, 1});
  auto* body = box->GetComponent<engine::Rigidbody2D>();
  Steps(150);
  // The body has to be asleep here, because the test is about the new effector waking it; an awake
  // body would pass without that.
  ASSERT_FALSE(body->IsAwake()) << "the box rests on the bottom";
  EXPECT_EQ(Box2DContacts(), 1) << "only the floor's";
  auto* fluid = water->AddComponent<engine::BuoyancyEffector2D>();
  fluid->surfaceLevel = 2;
  // The fluid is denser than the box, which has mass 1 on an area of 1, so the box rises once it
  // is awake.
  fluid->density = 2;
  fluid->linearDrag = 8;
  Steps(200);
  EXPECT_GT(Pos(box).y, -1) << "the box floats up";
}

TEST_F(UnheardTriggerTest, RefusedTriggerMadeSolid_CollidesAtOnce) {
  auto* ground = Ground(0);
  // The box is 0.5 from centre to bottom, so at 0.4 it starts 0.1 deep in the ground. With no
  // gravity, only the contact solver can move it.
  auto* box = Make("box", {0, 0.4f}, RigidbodyType2D::Dynamic);
  box->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  auto* boxCollider = AddBox(box, {1, 1}, true);
  Steps(3);
  EXPECT_EQ(Box2DContacts(), 0);
  EXPECT_NEAR(Pos(box).y, 0.4f, 1e-4f) << "a trigger sinks into the ground unheard";
  // Nothing moves at this point, so the flag change alone has to bring back the pair that was
  // refused before.
  boxCollider->SetIsTrigger(false);
  Steps(20);
  EXPECT_GT(Pos(box).y, 0.45f) << "the solid box is pushed out of the ground";
  EXPECT_TRUE(boxCollider->IsTouching(ground));
}

TEST_F(ContactTest, CollisionEnter_NormalPointsFromTheOtherColliderTowardsTheReceiver) {
  auto* ground = Ground(0)->gameObject();
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* box = Make("box", {0, 1}, RigidbodyType2D::Dynamic);
  AddBox(box, {1, 1});
  auto* log = box->AddComponent<ContactLog>();
  auto* wall = Make("wall", {3, 1});
  AddBox(wall, {1, 4});

  // The box falls 0.5, which takes about 0.32 seconds or 16 steps. The loop stops at the first
  // collision, and the limit of 60 keeps a failure from running forever.
  for (int i = 0; i < 60 && log->collisions.empty(); ++i) Steps(1);
  ASSERT_FALSE(log->collisions.empty());
  // This reference points into the log's list, so it must not be used after the list is cleared or
  // after another step adds to it.
  const engine::Collision2D& landing = log->collisions.front();
  EXPECT_EQ(log->events.front(), "CollisionEnter ground");
  ASSERT_GE(landing.contactCount(), 1);
  EXPECT_NEAR(landing.GetContact(0).normal.x, 0, 1e-4f);
  EXPECT_NEAR(landing.GetContact(0).normal.y, 1, 1e-4f) << "the ground pushes the box up";
  EXPECT_NEAR(landing.GetContact(0).point.y, 0, 0.05f);
  // Seen from the receiver, collider and rigidbody belong to the other object, while otherCollider
  // and otherRigidbody are the receiver's own.
  EXPECT_EQ(landing.collider.get(), ground->GetComponent<engine::Collider2D>());
  EXPECT_EQ(landing.otherCollider.get(), box->GetComponent<engine::Collider2D>());
  EXPECT_EQ(landing.rigidbody.get(), nullptr) << "the ground has no body";
  EXPECT_EQ(landing.otherRigidbody.get(), box->GetComponent<engine::Rigidbody2D>());
  // The value is the other side's velocity minus the receiver's: the ground's 0 minus about -3.1
  // for the box gives about +3.1.
  EXPECT_GT(landing.relativeVelocity.y, 1) << "the ground approaches the falling box from below";
  ASSERT_FALSE(groundLog->collisions.empty());
  EXPECT_NEAR(groundLog->collisions.front().GetContact(0).normal.y, -1, 1e-4f);

  // Sliding into a wall on the right: the wall pushes back to the left.
  log->collisions.clear();
  // The gap between the box's right side at 0.5 and the wall at 2.5 is 2. At 4 units per second
  // that takes 25 steps without friction, half the limit.
  box->GetComponent<engine::Rigidbody2D>()->SetVelocity({4, 0});
  bool hitWall = false;
  for (int i = 0; i < 50 && !hitWall; ++i) {
    Steps(1);
    for (const auto& c : log->collisions) {
      // The log may also hold collisions with the ground, so the wall is picked out by its object,
      // and the point count is checked before the first point is read.
      if (c.gameObject.get() == wall && c.contactCount() > 0) {
        hitWall = true;
        EXPECT_NEAR(c.GetContact(0).normal.x, -1, 1e-3f);
      }
    }
  }
  EXPECT_TRUE(hitWall);
}

TEST_F(ContactTest, LayerAndPairIgnoring_StopAndRestoreCollisions) {
  struct Case {
    const char* name;
    bool byLayer;
  };
  // Both ways of ignoring must behave the same, so one body of checks serves them; only the ignore
  // lambda differs.
  for (const Case& c : {Case{"layers", true}, Case{"pair", false}}) {
    SCOPED_TRACE(c.name);
    Restart();
    auto* ground = Ground(0);
    ground->gameObject()->SetLayer(8);
    auto* box = Make("box", {0, 0.5f}, RigidbodyType2D::Dynamic);
    auto* boxCollider = AddBox(box, {1, 1});
    box->SetLayer(9);
    auto* log = box->AddComponent<ContactLog>();
    Steps(25);
    ASSERT_NEAR(Pos(box).y, 0.5f, 0.02f);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);

    // Sets the rule with the arguments in one order and reads it back in the other, so a rule
    // stored for one order only would fail.
    auto ignore = [&](bool on) {
      if (c.byLayer) {
        engine::Physics2D::IgnoreLayerCollision(8, 9, on);
        EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(9, 8), on);
      } else {
        engine::Physics2D::IgnoreCollision(boxCollider, ground, on);
        EXPECT_EQ(engine::Physics2D::GetIgnoreCollision(ground, boxCollider), on);
      }
    };
    ignore(true);
    Steps(1);
    EXPECT_EQ(log->Count("CollisionExit"), 1) << "a resting contact ends at the next step";
    // With the step above this makes 31 steps or 0.62 seconds of free fall, about 1.9 units, which
    // takes the box from 0.5 to about -1.4.
    Steps(30);
    EXPECT_LT(Pos(box).y, -1) << "the box falls through the ground";

    ignore(false);
    // By now the box is below the ground and falling, so it must be lifted above it and its speed
    // cleared before it can land again.
    box->GetComponent<engine::Rigidbody2D>()->SetPosition({0, 2});
    box->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    Steps(80);
    EXPECT_NEAR(Pos(box).y, 0.5f, 0.02f) << "and lands again once restored";
    EXPECT_EQ(log->Count("CollisionEnter"), 2);
  }
}

TEST_F(ContactTest, KinematicBulletMovedByItsTransform_EntersAStaticWallWithFullKinematicContacts) {
  // Box2D pairs two shapes only if at least one body is dynamic, so a kinematic bullet and a
  // static wall meet only through the full contacts option. The second round checks that nothing
  // is heard without it.
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "full kinematic contacts" : "plain kinematic");
    Restart();
    auto* wall = Make("wall", {5, 0});
    AddBox(wall, {1, 4});
    auto* bullet = Make("bullet", {0, 0}, RigidbodyType2D::Kinematic);
    bullet->GetComponent<engine::Rigidbody2D>()->SetUseFullKinematicContacts(full);
    auto* shot = bullet->AddComponent<engine::CircleCollider2D>();
    shot->SetRadius(0.2f);
    shot->SetIsTrigger(true);
    auto* log = bullet->AddComponent<ContactLog>();
    auto* wallLog = wall->AddComponent<ContactLog>();
    // What a tween does: write the position every frame.
    for (int i = 0; i < 60; ++i) {
      // Each step moves 0.1, far less than the wall's width of 1, so the bullet cannot jump over
      // it. It first touches at x = 4.3 and ends at 5.9.
      bullet->transform()->SetPosition({0.1f * static_cast<float>(i), 0, 0});
      Steps(1);
    }
    EXPECT_EQ(log->Count("TriggerEnter"), full ? 1 : 0);
    EXPECT_EQ(wallLog->Count("TriggerEnter"), full ? 1 : 0);
    if (full) {
      EXPECT_EQ(log->events.front(), "TriggerEnter wall");
    }
  }
}

TEST_F(ContactTest, KinematicSolidBody_GetsCollisionsWithStaticAndKinematicColliders) {
  for (bool kinematicWall : {false, true}) {
    SCOPED_TRACE(kinematicWall ? "kinematic wall" : "static wall");
    Restart();
    // The explicit std::optional gives both branches of the conditional a common type; a plain
    // enum value and std::nullopt have none.
    auto* wall =
        Make("wall", {2, 0}, kinematicWall ? std::optional(RigidbodyType2D::Kinematic) : std::nullopt);
    AddBox(wall, {1, 4});
    auto* wallLog = wall->AddComponent<ContactLog>();
    auto* mover = Make("mover", {0, 0}, RigidbodyType2D::Kinematic);
    mover->GetComponent<engine::Rigidbody2D>()->SetUseFullKinematicContacts(true);
    AddBox(mover, {1, 1});
    auto* log = mover->AddComponent<ContactLog>();
    // The gap to the wall is 1 and each step covers 0.04, so contact comes after about 25 steps,
    // within the limit of 40.
    mover->GetComponent<engine::Rigidbody2D>()->SetVelocity({2, 0});
    for (int i = 0; i < 40 && log->collisions.empty(); ++i) Steps(1);
    ASSERT_FALSE(log->collisions.empty());
    ASSERT_GE(log->collisions.front().contactCount(), 1);
    EXPECT_NEAR(log->collisions.front().GetContact(0).normal.x, -1, 1e-3f);
    EXPECT_EQ(wallLog->Count("CollisionEnter"), 1);
    mover->GetComponent<engine::Rigidbody2D>()->SetVelocity({-2, 0});
    Steps(20);
    EXPECT_EQ(log->Count("CollisionExit"), 1);
  }
}

// A hazard that sends whatever touches it back to a checkpoint under a carrier object.
class Respawner final : public engine::Component, public engine::ContactListener {
 public:
  // Must be set before the first contact, because the hook dereferences it without a check.
  engine::Transform* checkpoint = nullptr;
  void OnTriggerEnter2D(engine::Collider2D* other) override {
    // Goes through the attached body, so the whole body's object is moved even if a child's
    // collider was hit. The other collider therefore has to belong to a body.
    engine::Transform* t = other->attachedRigidbody()->transform();
    t->SetParent(checkpoint);
    // Written after SetParent, so the final position is the checkpoint's whatever the change of
    // parent did to it.
    t->SetPosition(checkpoint->position());
  }
  static void Reflect(engine::TypeBuilder<Respawner>& t) { t.Base<engine::Component>(); }
};
ENGINE_REGISTER_TYPE(Respawner)

TEST_F(ContactTest, HookThatTeleportsAndReparents_WinsOverTheStepsPose) {
  auto* hazard = Make("hazard", {0, -3});
  AddBox(hazard, {4, 1}, true);
  auto* checkpoint = Make("checkpoint", {10, 5});
  hazard->AddComponent<Respawner>()->checkpoint = checkpoint->transform();
  auto* player = Make("player", {0, 0}, RigidbodyType2D::Dynamic);
  AddBox(player, {0.5f, 1});
  // The parent is set only by the hook, so the loop ends right after the step in which the hook
  // ran, about 32 steps into a fall of 2 units.
  for (int i = 0; i < 60 && player->transform()->parent() == nullptr; ++i) Steps(1);
  ASSERT_EQ(player->transform()->parent(), checkpoint->transform());
  EXPECT_NEAR(Pos(player).x, 10, 1e-4f);
  EXPECT_NEAR(Pos(player).y, 5, 1e-4f);
  // One more step shows that the body moved too and not just its transform; otherwise the old pose
  // would come back. The wider tolerance leaves room for one step of falling.
  Steps(1);
  EXPECT_NEAR(Pos(player).x, 10, 1e-4f);
  EXPECT_NEAR(Pos(player).y, 5, 0.2f) << "it falls on from the checkpoint, not from the hazard";
}

// Destroys both objects of its first contact with `target` and puts a new body in their place.
class Demolisher final : public engine::Component, public engine::ContactListener {
 public:
  std::string target;
  engine::GameObject* spawned = nullptr;
  int calls = 0;
  void OnCollisionEnter2D(const engine::Collision2D& c) override { Demolish(c.gameObject.get()); }
  void OnTriggerEnter2D(engine::Collider2D* other) override { Demolish(other->gameObject()); }
  static void Reflect(engine::TypeBuilder<Demolisher>& t) { t.Base<engine::Component>(); }

 private:
  void Demolish(engine::GameObject* other) {
    // Contacts with the ground or the watcher are ignored by name, and the counter lets the
    // demolition happen once even if more contacts arrive.
    if (other->name != target || calls > 0) return;
    ++calls;
    // The code below still uses this object's transform and components, so Destroy must leave it
    // alive until the hook has returned.
    engine::Destroy(gameObject());
    engine::Destroy(other);
    spawned = engine::GameObject::Create("spawned");
    spawned->transform()->SetPosition(transform()->position());
    spawned->AddComponent<engine::Rigidbody2D>();
    auto* box = spawned->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    spawned->AddComponent<ContactLog>();
    // Contacts of the dying objects may still arrive this step; the body switch must be safe too.
    gameObject()->GetComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    // This can end the contact while its enter is still being delivered, so the dispatch has to
    // cope with pairs that vanish under it.
    GetComponent<engine::Collider2D>()->SetEnabled(false);
  }
};
ENGINE_REGISTER_TYPE(Demolisher)

TEST_F(ContactTest, HookThatDestroysBothAndSpawnsAThird_LeavesAWorkingWorld) {
  Ground(0);
  auto* a = Make("a", {0, 0.6f}, RigidbodyType2D::Dynamic);
  AddBox(a, {1, 1});
  auto* demolisher = a->AddComponent<Demolisher>();
  demolisher->target = "b";
  auto* b = Make("b", {0.2f, 1.7f}, RigidbodyType2D::Dynamic);
  AddBox(b, {1, 1});
  b->AddComponent<ContactLog>();
  // A third object that keeps touching the dying ones: it must hear their exits safely.
  auto* watcher = Make("watcher", {0, 1});
  // The trigger covers y from -1 to 3, so a, b and the spawned box are all inside it from the
  // start.
  AddBox(watcher, {4, 4}, true);
  auto* watcherLog = watcher->AddComponent<ContactLog>();

  // The references turn false once their objects are destroyed, while the raw pointers a and b
  // must not be used after that.
  engine::Ref<engine::GameObject> refA(a);
  engine::Ref<engine::GameObject> refB(b);
  for (int i = 0; i < 50 && refA; ++i) Steps(1);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  // Looked up by name, because the demolisher that holds the pointer was destroyed along with its
  // object.
  auto* spawned = engine::GameObject::Find("spawned");
  ASSERT_NE(spawned, nullptr);
  Steps(60);
  // The three enters are a, b and the spawned box.
  EXPECT_EQ(watcherLog->Count("TriggerEnter"), 3);
  EXPECT_EQ(watcherLog->Count("TriggerExit"), 2) << "both dying objects left the watcher; the new one stays";
  EXPECT_NEAR(Pos(spawned).y, 0.5f, 0.05f) << "the new body simulates and lands";
}

// A bullet's hit: it switches its own collider off from inside the hook.
class DisableOnEnter final : public engine::Component, public engine::ContactListener {
 public:
  int enters = 0;
  int exits = 0;
  void OnTriggerEnter2D(engine::Collider2D* /*other*/) override {
    ++enters;
    // Ends the contact during its own enter, possibly before the other side has heard that enter.
    GetComponent<engine::Collider2D>()->SetEnabled(false);
  }
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override { ++exits; }
  static void Reflect(engine::TypeBuilder<DisableOnEnter>& t) { t.Base<engine::Component>(); }
};
ENGINE_REGISTER_TYPE(DisableOnEnter)

TEST_F(ContactTest, ColliderDisabledInItsOwnHook_BothSidesHearEnterThenExit) {
  // Creation order may decide whose hook runs first, so both orders are tried. The zone must hear
  // the enter before the exit in either case.
  for (bool bulletFirst : {true, false}) {
    SCOPED_TRACE(bulletFirst ? "bullet made first" : "zone made first");
    Restart();
    auto makeZone = [&] {
      auto* zone = Make("zone", {0, 0});
      AddBox(zone, {2, 2}, true);
      return zone->AddComponent<ContactLog>();
    };
    ContactLog* zoneLog = bulletFirst ? nullptr : makeZone();
    auto* bullet = Make("bullet", {0, 0}, RigidbodyType2D::Dynamic);
    bullet->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    AddBox(bullet, {0.2f, 0.2f});
    auto* hit = bullet->AddComponent<DisableOnEnter>();
    if (zoneLog == nullptr) zoneLog = makeZone();
    Steps(3);
    EXPECT_EQ(hit->enters, 1);
    EXPECT_EQ(hit->exits, 1);
    // Comparing the whole list also rules out stays and repeated exits in the remaining steps.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter bullet", "TriggerExit bullet"}));
  }
}

TEST_F(ContactTest, HooksReachTheBodysObjectForAChildCollider) {
  Ground(0);
  auto* player = Make("player", {0, 2}, RigidbodyType2D::Dynamic);
  auto* playerLog = player->AddComponent<ContactLog>();
  // The child gets no body of its own, so its collider belongs to the player's body and contacts
  // are reported to both objects.
  auto* feet = Make("feet", {0, 1.5f}, std::nullopt, player->transform());
  AddBox(feet, {1, 1});
  auto* feetLog = feet->AddComponent<ContactLog>();
  Steps(60);
  EXPECT_EQ(playerLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(feetLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(feet->GetComponent<engine::Collider2D>()->attachedRigidbody(),
            player->GetComponent<engine::Rigidbody2D>());
  EXPECT_NEAR(Pos(feet).y, 0.5f, 0.02f) << "the child collider carries the body";
}

TEST_F(ContactTest, TriggerFlagSwitch_ExitsAsOneKindAndEntersAsTheOther) {
  Ground(0);
  auto* box = Make("box", {0, 0.5f}, RigidbodyType2D::Dynamic);
  auto* collider = AddBox(box, {1, 1});
  auto* log = box->AddComponent<ContactLog>();
  Steps(10);
  ASSERT_EQ(log->Count("CollisionEnter"), 1);
  collider->SetIsTrigger(true);  // the player's death: its collider becomes a trigger
  // The next step delivers both changes. The log hears triggers, so the new trigger pair with the
  // ground is not refused.
  Steps(1);
  EXPECT_EQ(log->Count("CollisionExit"), 1);
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
  Steps(30);
  EXPECT_LT(Pos(box).y, 0) << "a trigger falls through";
}

}  // namespace
}  // namespace physics_test
