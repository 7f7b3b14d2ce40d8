// The boss arena's ground: it rises under a running boss and sinks back when the running boss
// leaves; other movement states, other layers and objects without a ground mover change nothing.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/BossDragonGround.h"
#include "game/level/GroundMoverState.h"
#include "tests/support/TestSupport.h"

namespace {

// Lets the test set the movement state by hand, which the ground reads through GroundMoverState.
// It starts as Running, so the object on the other layer can be turned away only because of its
// layer.
class FakeMover final : public engine::Component, public game::GroundMoverState {
 public:
  game::MoveState state = game::MoveState::Running;
  game::MoveState CurrentMoveState() const override { return state; }
  static void Reflect(engine::TypeBuilder<FakeMover>& t) { t.Base<engine::Component>(); }
};

class ArenaGroundTest : public testing_support::WorldTest {};

TEST_F(ArenaGroundTest, RisesUnderARunningBossOnly) {
  // Makes the type known to the registry before the component is added to an object.
  engine::TypeRegistry::Get().Of<FakeMover>();
  engine::GameObject* groundObject = engine::GameObject::Create("Ground");
  groundObject->transform()->SetPosition({0, 2, 0});
  auto* ground = groundObject->AddComponent<game::BossDragonGround>();
  ground->layerHit = engine::LayerMask::GetMask({"Enemy"});
  ground->moveOffset = 1.5f;
  ground->moveTime = 0.25f;
  Step();

  // Builds an object on the given layer, with or without a mover, and returns its collider, which
  // is what the trigger handlers take.
  auto make = [](const char* layer, bool withMover) {
    engine::GameObject* o = engine::GameObject::Create("Boss");
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    if (withMover) o->AddComponent<FakeMover>();
    return o->AddComponent<engine::BoxCollider2D>();
  };
  engine::Collider2D* boss = make("Enemy", true);
  engine::Collider2D* noMover = make("Enemy", false);
  engine::Collider2D* otherLayer = make("Character", true);
  auto y = [&] { return groundObject->transform()->position().y; };

  // The handlers are called directly, so no real contact is needed. The 30 steps are enough for a
  // whole move, as the later check of the full height shows.
  ground->OnTriggerEnter2D(noMover);
  ground->OnTriggerEnter2D(otherLayer);
  Step(30);
  EXPECT_FLOAT_EQ(y(), 2);

  // Layer and mover are right here, so the Idle state alone keeps the ground at 2.
  boss->GetComponent<FakeMover>()->state = game::MoveState::Idle;
  ground->OnTriggerEnter2D(boss);
  Step(30);
  EXPECT_FLOAT_EQ(y(), 2);

  boss->GetComponent<FakeMover>()->state = game::MoveState::Running;
  // Now the ground rises by moveOffset: 2 + 1.5 = 3.5.
  ground->OnTriggerEnter2D(boss);
  Step(30);
  EXPECT_FLOAT_EQ(y(), 3.5f);
  // Leaving while falling keeps the ground up; only the exit while running brings it back to 2.
  boss->GetComponent<FakeMover>()->state = game::MoveState::Falling;
  ground->OnTriggerExit2D(boss);
  Step(30);
  EXPECT_FLOAT_EQ(y(), 3.5f);
  boss->GetComponent<FakeMover>()->state = game::MoveState::Running;
  ground->OnTriggerExit2D(boss);
  Step(30);
  EXPECT_FLOAT_EQ(y(), 2);
}

}  // namespace
