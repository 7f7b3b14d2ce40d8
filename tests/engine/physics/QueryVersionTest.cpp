// Physics2D::QueryVersion: it moves with every change a query of the mask's layers could see, and
// stays put through steps and changes that only touch other layers (so answers kept under it are
// redone exactly when they could differ).

#include <functional>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::Physics2D;
using engine::RigidbodyType2D;

// Runs a table of scene changes against one layer mask and checks whether the version reported for
// that mask differs afterwards, as each case's flag says. Every case starts in a restarted world
// with the ground on the masked layer and a coin, a crate and a spare object off it, steps twice,
// reads the version, runs its change and reads again. Some changes take a reading of their own
// midway, so that their setup can't pass for the effect under test. A second test compares
// versions across a restart, where an equal number would make an answer from the earlier world
// look current.
constexpr int GROUND = 8;
constexpr int ITEM = 12;
// One bit per layer: 1 << 8 is 256, while ITEM's bit would be 1 << 12, or 4096, so items fall
// outside the mask.
constexpr int32_t GROUND_MASK = 1 << GROUND;

// The changes get the fixture as a QueryVersionTest&, a base of the class TEST_F generates.
// Protected members can't be reached through such a reference, so the helpers are named again as
// public.
class QueryVersionTest : public PhysicsTest {
 public:
  // For the cases' changes.
  using PhysicsTest::AddBox;
  using PhysicsTest::Make;
  using PhysicsTest::Steps;
};

TEST_F(QueryVersionTest, QueryVersion_MovesWithWhatAQueryOfTheLayersCouldSee) {
  struct Scene {
    engine::BoxCollider2D* ground;
    engine::GameObject* coin;   // a static item, off the mask
    engine::GameObject* crate;  // a falling body, off the mask
    engine::GameObject* spare;  // off the mask, no collider yet
  };
  struct Case {
    const char* name;
    std::function<void(QueryVersionTest&, Scene&)> change;
    bool moves;
  };
  const Case cases[] = {
      {"a step that moves only a body of another layer", [](QueryVersionTest& t, Scene&) { t.Steps(1); },
       false},
      {"a static collider of another layer moved",
       [](QueryVersionTest& t, Scene& s) {
         s.coin->transform()->SetPosition({3, 2.5f, 0});
         t.Steps(1);
       },
       false},
      {"a collider of another layer joins",
       [](QueryVersionTest& t, Scene& s) {
         t.AddBox(s.spare, {0.2f, 0.2f}, true);
       },
       false},
      {"a step that moves a body of the layer",
       [](QueryVersionTest& t, Scene& s) {
         // Changing the layer moves the version by itself, so the reading is taken after it; the
         // outer check alone would pass even if the step did nothing.
         s.crate->SetLayer(GROUND);
         const uint64_t before = Physics2D::QueryVersion(GROUND_MASK);
         t.Steps(1);
         EXPECT_NE(Physics2D::QueryVersion(GROUND_MASK), before);
       },
       true},
      {"a body of another layer carries a collider of the layer that joined it",
       [](QueryVersionTest& t, Scene& s) {
         // The crate stays on ITEM and only the child's box is on GROUND, so the version has to
         // follow the layers of the colliders a body carries, not just its own object's.
         auto* child = t.Make("child", {-2, 6.4f}, std::nullopt, s.crate->transform());
         child->SetLayer(GROUND);
         t.Steps(1);
         t.AddBox(child, {0.2f, 0.2f});
         // Takes in the new box before the reading, which leaves the crate's fall as the only
         // change in the last step.
         t.Steps(1);
         const uint64_t before = Physics2D::QueryVersion(GROUND_MASK);
         t.Steps(1);
         EXPECT_NE(Physics2D::QueryVersion(GROUND_MASK), before);
       },
       true},
      {"a static collider of the layer moved",
       [](QueryVersionTest& t, Scene& s) {
         s.ground->transform()->SetPosition({0, -0.4f, 0});
         t.Steps(1);
       },
       true},
      {"a trigger of the layer moved a little, its pose kept pending",
       [](QueryVersionTest& t, Scene& s) {
         s.coin->SetLayer(GROUND);
         t.Steps(2);
         const uint64_t before = Physics2D::QueryVersion(GROUND_MASK);
         // Only 0.01 up from 2.5. Even if the body's pose is left pending, queries answer at the
         // new place, so the version must move.
         s.coin->transform()->SetPosition({2, 2.51f, 0});
         t.Steps(1);
         EXPECT_NE(Physics2D::QueryVersion(GROUND_MASK), before);
       },
       true},
      {"a trigger kept pending, moved on after its object came to the layer",
       [](QueryVersionTest& t, Scene& s) {
         // The pose goes pending while the coin is still on ITEM; the later move must count for
         // the layer it has by then.
         s.coin->transform()->SetPosition({2, 2.51f, 0});
         t.Steps(1);
         s.coin->SetLayer(GROUND);
         t.Steps(1);
         const uint64_t before = Physics2D::QueryVersion(GROUND_MASK);
         s.coin->transform()->SetPosition({2, 2.52f, 0});
         t.Steps(1);
         EXPECT_NE(Physics2D::QueryVersion(GROUND_MASK), before);
       },
       true},
      {"a collider of the layer joins, before any step",
       [](QueryVersionTest& t, Scene&) {
         t.AddBox(t.Make("wall", {5, 1}), {1, 2})->gameObject()->SetLayer(GROUND);
       },
       true},
      {"a collider of the layer is disabled",
       [](QueryVersionTest&, Scene& s) { s.ground->SetEnabled(false); }, true},
      {"its object is deactivated",
       [](QueryVersionTest&, Scene& s) { s.ground->gameObject()->SetActive(false); }, true},
      {"it turns into a trigger", [](QueryVersionTest&, Scene& s) { s.ground->SetIsTrigger(true); }, true},
      {"it is resized",
       [](QueryVersionTest&, Scene& s) {
         s.ground->SetSize({20, 1});
       },
       true},
      {"an object of another layer moves to it",
       [](QueryVersionTest&, Scene& s) { s.coin->SetLayer(GROUND); }, true},
      {"a body is teleported",
       [](QueryVersionTest&, Scene& s) {
         // The crate is still on ITEM, yet a move is expected: setting a body's position directly
         // counts for the ground mask too, unlike the step in the first case that merely lets it
         // fall.
         s.crate->GetComponent<engine::Rigidbody2D>()->SetPosition({-3, 4});
       },
       true},
      {"a body stops being simulated",
       [](QueryVersionTest&, Scene& s) { s.crate->GetComponent<engine::Rigidbody2D>()->SetSimulated(false); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Scene s{Ground(), Make("coin", {2, 2.5f}), Make("crate", {-2, 6}, RigidbodyType2D::Dynamic),
            Make("spare", {4, 1})};
    s.ground->gameObject()->SetLayer(GROUND);
    AddBox(s.coin, {0.3f, 0.3f}, true);
    s.coin->SetLayer(ITEM);
    AddBox(s.crate, {0.5f, 0.5f});
    s.crate->SetLayer(ITEM);
    s.spare->SetLayer(ITEM);
    // Lets the setup's joins and layer changes settle before the first reading. The crate starts
    // at y 6, so it is still falling when the change runs.
    Steps(2);
    const uint64_t before = Physics2D::QueryVersion(GROUND_MASK);
    EXPECT_EQ(Physics2D::QueryVersion(GROUND_MASK), before) << "asking changes nothing";
    c.change(*this, s);
    // Only inequality is checked, so callers may compare versions for equality but can't rely on
    // their order from this test.
    EXPECT_EQ(Physics2D::QueryVersion(GROUND_MASK) != before, c.moves);
  }
}

TEST_F(QueryVersionTest, QueryVersion_NeverRepeatsInAFreshWorld) {
  Ground()->gameObject()->SetLayer(GROUND);
  Steps(1);
  const uint64_t first = Physics2D::QueryVersion(GROUND_MASK);
  Restart();
  Ground()->gameObject()->SetLayer(GROUND);
  Steps(1);
  // Both worlds go through the same setup and one step, so a count that began again with the world
  // would give the same number here.
  EXPECT_NE(Physics2D::QueryVersion(GROUND_MASK), first);
}

}  // namespace
}  // namespace physics_test
