// The world remembers lookups (components by type, hierarchy activity, world matrices, the lists
// systems walk); each must follow the change that makes it stale.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/serialize/Reflect.h"
#include "tests/support/TestSupport.h"

using engine::GameObject;

namespace {

class Pushable {
 public:
  virtual ~Pushable() = default;
  virtual int Weight() const = 0;
};

// Crate is both a component and a Pushable, two bases with no relation to each other, so finding
// it by Pushable needs a check of the object's real type. It overrides no frame hook, which also
// makes it the plain component in the start test further down.
class Crate final : public engine::Component, public Pushable {
 public:
  int Weight() const override { return 3; }
};

class Counter final : public engine::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class AddsSystemInUpdate final : public engine::Component {
 public:
  void Update() override;
};

// Created from inside a component's Update. The count shows whether the system takes part in the
// after-update phase of the very step that created it.
class LateSystem final : public engine::System {
 public:
  int Priority() const override { return -5; }
  void OnAfterUpdate() override { ++afterUpdates; }
  int afterUpdates = 0;
};

// Runs in each step, so from the second one on GetSystem has to hand back the system that is
// already there; a fresh one would start its count again.
void AddsSystemInUpdate::Update() { engine::World::Current().GetSystem<LateSystem>(); }

// Records the hooks it has, some of them from its base class.
class SteppingSystem : public engine::System {
 public:
  void OnFixedStep(float /*step*/) override { calls.emplace_back("step"); }
  void OnDraw() override { calls.emplace_back("draw"); }
  std::vector<std::string> calls;
};
// OnFixedStep comes from the base class alone, and OnDraw is overridden but calls the base, so
// finding a system's hooks must count inherited overrides too.
class AnimatingSystem final : public SteppingSystem {
 public:
  void OnAnimate() override { calls.emplace_back("animate"); }
  void OnDraw() override {
    SteppingSystem::OnDraw();
    calls.emplace_back("draw again");
  }
};

using CachedLookup = testing_support::WorldTest;

TEST_F(CachedLookup, GetComponent_FollowsAddAndDestroy_AndFindsInterfaces) {
  GameObject* go = GameObject::Create("box");
  EXPECT_EQ(go->GetComponent<Crate>(), nullptr);
  EXPECT_EQ(go->GetComponent<Pushable>(), nullptr);  // remembered as absent...
  auto* crate = go->AddComponent<Crate>();
  EXPECT_EQ(go->GetComponent<Crate>(), crate);  // ...until a component is added
  ASSERT_NE(go->GetComponent<Pushable>(), nullptr);
  EXPECT_EQ(go->GetComponent<Pushable>()->Weight(), 3);
  auto* second = go->AddComponent<Crate>();
  EXPECT_EQ(go->GetComponents<Crate>().size(), 2u);
  EXPECT_EQ(go->GetComponents<Pushable>().size(), 2u);

  // After the step the second crate must take over as the answer; a remembered pointer to the
  // first would refer to a destroyed component.
  world->Destroy(crate);
  Step();
  EXPECT_EQ(go->GetComponent<Crate>(), second);
  EXPECT_EQ(go->GetComponents<engine::Component>().size(), 2u);  // the transform and the second crate
}

TEST_F(CachedLookup, ActiveInHierarchy_FollowsSetActiveAndReparenting) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  GameObject* other = GameObject::Create("other");

  root->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // Root is still off here. The child turns active because its new parent is on, and the
  // grandchild must follow although its own parent link did not change.
  child->transform()->SetParent(other->transform());
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeInHierarchy());
  // The child's own flag is now off, so the grandchild is active after its move only if the answer
  // comes from root and not from its former parent.
  child->SetActive(false);
  root->SetActive(true);
  grandchild->transform()->SetParent(root->transform());
  EXPECT_TRUE(grandchild->activeInHierarchy());
  // The child's own flag goes on while its parent is off; the hierarchy answer needs both.
  other->SetActive(false);
  child->SetActive(true);
  EXPECT_FALSE(child->activeInHierarchy());
  // Created under an inactive parent: inactive from the start.
  EXPECT_FALSE(GameObject::Create("late", child->transform())->activeInHierarchy());
}

TEST_F(CachedLookup, WorldPosition_FollowsEveryWriteAlongTheChain) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  EXPECT_FLOAT_EQ(child->transform()->position().x, 1);
  root->transform()->SetLocalPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(child->transform()->position().x, 11);
  // The quarter turn carries the child's offset (1, 0) to (0, 1), which puts it at (10, 1) in the
  // world. The scale of 2 then stretches that offset, giving (10, 2).
  root->transform()->SetLocalRotation(90);
  EXPECT_NEAR(child->transform()->position().x, 10, 1e-5);
  EXPECT_NEAR(child->transform()->position().y, 1, 1e-5);
  root->transform()->SetLocalScale({2, 2, 1});
  EXPECT_NEAR(child->transform()->position().y, 2, 1e-5);
  GameObject* other = GameObject::Create("other");
  other->transform()->SetLocalPosition({-5, 0, 0});
  // Passing false keeps the local position (1, 0, 0), so the child lands at -5 + 1 = -4 instead of
  // staying where it was in the world.
  child->transform()->SetParent(other->transform(), false);
  EXPECT_NEAR(child->transform()->position().x, -4, 1e-5);
  EXPECT_NEAR(child->transform()->position().y, 0, 1e-5);
}

TEST_F(CachedLookup, TrackedComponents_KeepObjectOrderAndDropTheDestroyed) {
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  auto* b = second->AddComponent<Counter>();
  const auto& tracked = world->TrackedComponents<Counter>();
  ASSERT_EQ(tracked.size(), 1u);
  auto* a = first->AddComponent<Counter>();  // added later to an older object: listed first
  ASSERT_EQ(world->TrackedComponents<Counter>().size(), 2u);
  EXPECT_EQ(world->TrackedComponents<Counter>()[0], a);
  EXPECT_EQ(world->TrackedComponents<Counter>()[1], b);
  world->Destroy(first);
  Step();
  ASSERT_EQ(world->TrackedComponents<Counter>().size(), 1u);
  EXPECT_EQ(world->TrackedComponents<Counter>()[0], b);
}

TEST_F(CachedLookup, SystemAddedDuringAPass_JoinsTheNextPhaseWithoutBreakingThisOne) {
  GameObject::Create("adder")->AddComponent<AddsSystemInUpdate>();
  // The system appears during the first step's update and must still get that step's
  // OnAfterUpdate: one call in each of the two steps gives 2.
  Step();
  Step();
  auto* late = world->FindSystem<LateSystem>();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->afterUpdates, 2);
}

TEST_F(CachedLookup, SystemHooks_EachRunInItsPhase_InheritedOnesIncluded) {
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  auto& system = world->GetSystem<AnimatingSystem>();
  Step();
  EXPECT_EQ(system.calls, (std::vector<std::string>{"step", "animate", "draw", "draw again"}));
}

TEST_F(CachedLookup, ComponentsWithoutFrameHooks_StillStartAndOthersUpdate) {
  GameObject* go = GameObject::Create("go");
  auto* crate = go->AddComponent<Crate>();
  auto* counter = go->AddComponent<Counter>();
  Step();
  Step();
  EXPECT_TRUE(crate->started());
  EXPECT_EQ(counter->updates, 2);
  go->SetActive(false);
  Step();
  EXPECT_EQ(counter->updates, 2);
}

// Deep and wide trees: activity changes and teardown stay linear. A quadratic walk takes minutes
// at these sizes, so a hang here is the regression (timing itself lives in the benchmarks).
TEST_F(CachedLookup, DeepAndWideTrees_ActivateAndTearDown) {
  constexpr int DEPTH = 3000;
  constexpr int FLAT = 20000;
  GameObject* top = GameObject::Create("top");
  GameObject* last = top;
  // Each object becomes the parent of the next, so last ends up 3000 levels below top.
  for (int i = 0; i < DEPTH; ++i) last = GameObject::Create("n", last->transform());
  last->AddComponent<Counter>();
  for (int i = 0; i < FLAT; ++i) GameObject::Create("flat")->AddComponent<Counter>();
  Step();
  top->SetActive(false);
  EXPECT_FALSE(last->activeInHierarchy());
  top->SetActive(true);
  EXPECT_TRUE(last->activeInHierarchy());
  // Destroy is called while the loop walks objects(), so this relies on the list keeping its
  // entries until the Step that follows.
  for (const auto& go : world->objects()) {
    if (go->name == "flat") world->Destroy(go.get());
  }
  Step();
  // The Counter at the bottom of the chain remains, and so do top and its 3000 descendants, 3001
  // objects in all.
  EXPECT_EQ(world->TrackedComponents<Counter>().size(), 1u);
  EXPECT_EQ(world->objects().size(), static_cast<size_t>(DEPTH + 1));
}

}  // namespace
