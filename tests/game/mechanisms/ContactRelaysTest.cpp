// Contact relays raising their bound events, the visibility probe, and contact damage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/SceneLoader.h"
#include "game/mechanisms/DamageOnTouch.h"
#include "game/mechanisms/ObjectCollision.h"
#include "game/mechanisms/ObjectTrigger.h"
#include "game/mechanisms/OnVisibleFeedback.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace {

using level_test::LevelRig;

// A handler component that scene data binds the relays' events to.
class RelayProbe final : public engine::Component {
 public:
  // One entry per call in the order of arrival, written as a verb, a space and the other object's
  // name; the tests count entries by that form.
  std::vector<std::string> calls;
  void OnEnter(engine::Collider2D* other) { calls.push_back("enter " + other->gameObject()->name); }
  void OnStay(engine::Collider2D* other) { calls.push_back("stay " + other->gameObject()->name); }
  void OnExit(engine::Collider2D* other) { calls.push_back("exit " + other->gameObject()->name); }
  void OnCollide(const engine::Collision2D& c) { calls.push_back("collide " + c.gameObject->name); }
  void OnSeparate(const engine::Collision2D& c) { calls.push_back("separate " + c.gameObject->name); }
  // rfind with position 0 can match only at the start of the entry, so this is a prefix test.
  // Count("exit") takes exits of any object, Count("exit Ball") only those whose name begins with
  // Ball.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // The scene text binds handlers by these strings, so they must stay equal to the "method" values
  // in RELAY_SCENE; renaming a C++ method alone does not change the binding.
  static void Reflect(engine::TypeBuilder<RelayProbe>& t) {
    t.Base<engine::Component>()
        .Method("OnEnter", &RelayProbe::OnEnter)
        .Method("OnStay", &RelayProbe::OnStay)
        .Method("OnExit", &RelayProbe::OnExit)
        .Method("OnCollide", &RelayProbe::OnCollide)
        .Method("OnSeparate", &RelayProbe::OnSeparate);
  }
};
// Registration lets the scene loader find the type by the name "RelayProbe" used in the fixture.
ENGINE_REGISTER_TYPE(RelayProbe)

constexpr const char* RELAY_SCENE = R"({"objects": [
  {"id": "probe", "name": "Probe", "components": [{"type": "RelayProbe"}]},
  {"id": "zone", "name": "Zone", "position": [0, 0, 0], "components": [
    {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
    {"type": "ObjectTrigger",
     "triggerEnter2DEvent": [{"target": "probe", "component": "RelayProbe", "method": "OnEnter"}],
     "triggerStay2DEvent": [{"target": "probe", "component": "RelayProbe", "method": "OnStay"}],
     "triggerExit2DEvent": [{"target": "probe", "component": "RelayProbe", "method": "OnExit"}]}]},
  {"id": "floor", "name": "Floor", "position": [10, -0.5, 0], "components": [
    {"type": "BoxCollider2D", "size": [6, 1]},
    {"type": "ObjectCollision",
     "collisionEnter2DEvent": [{"target": "probe", "component": "RelayProbe", "method": "OnCollide"}],
     "collisionExit2DEvent": [{"target": "probe", "component": "RelayProbe", "method": "OnSeparate"}]}]},
  {"id": "ball", "name": "Ball", "position": [0, 0, 0], "components": [
    {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
  {"id": "crate", "name": "Crate", "position": [10, 1, 0], "components": [
    {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]}]}
]})";

// The ball has no gravity and starts at the centre of the zone, so it stays inside until a test
// moves it. The crate starts above the floor and falls onto it. The two pairs are 10 units apart
// and do not disturb each other.
class ContactRelaysTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::SceneLoader::Build(engine::Json::parse(RELAY_SCENE), "relay fixture");
    probe = engine::GameObject::Find("Probe")->GetComponent<RelayProbe>();
  }
  RelayProbe* probe = nullptr;
};

TEST_F(ContactRelaysTest, TriggerRelayRaisesEnterEveryStepStayAndOneExit) {
  // This listener is added in code beside the binding from the scene; one enter has to reach both,
  // once.
  int listened = 0;
  engine::GameObject::Find("Zone")->GetComponent<game::ObjectTrigger>()->triggerEnter2DEvent.AddListener(
      [&](engine::Collider2D*) { ++listened; });
  Step(30, 0.02f);  // 30 frames of one physics step each
  EXPECT_EQ(probe->Count("enter Ball"), 1);
  EXPECT_EQ(listened, 1);
  // Stays are expected about once a step; 28 of 30 leaves room for the first frames, when the
  // contact is only beginning.
  EXPECT_GE(probe->Count("stay Ball"), 28);
  EXPECT_EQ(probe->Count("exit"), 0);

  // The zone spans -1..1 on both axes, so (5, 5) is well outside it and also clear of the floor,
  // which begins at x = 7.
  engine::GameObject::Find("Ball")->transform()->SetPosition({5, 5, 0});
  Step(3, 0.02f);
  EXPECT_EQ(probe->Count("exit Ball"), 1);
  // The count is taken after the exit has arrived, so a single stay raised later would show as a
  // difference.
  const int stays = probe->Count("stay");
  Step(5, 0.02f);
  EXPECT_EQ(probe->Count("stay"), stays);
}

TEST_F(ContactRelaysTest, TriggerRelayWithNothingBoundToStay_RaisesStaysOnceAListenerIsAdded) {
  auto* relay = engine::GameObject::Find("Zone")->GetComponent<game::ObjectTrigger>();
  // The scene's stay binding is removed before the first frame, so the ball enters while the stay
  // event has no receiver. The enter binding is left in place and still has to work.
  relay->triggerStay2DEvent.persistentCalls.clear();
  Step(5, 0.02f);
  EXPECT_EQ(probe->Count("enter Ball"), 1);
  int stays = 0;
  // The ball has already been inside for five frames here. Exactly three stays in three steps
  // means the relay picks up a late listener from the next step, without a new enter.
  relay->triggerStay2DEvent.AddListener([&](engine::Collider2D*) { ++stays; });
  Step(3, 0.02f);
  EXPECT_EQ(stays, 3);
}

TEST_F(ContactRelaysTest, CollisionRelayRaisesTheCollisionRecord) {
  // The crate's underside starts at y = 0.5 and the floor's top is at 0; 1.2 s is time enough to
  // land and rest. The count of one shows that resting contact does not raise the enter event
  // again.
  Step(60, 0.02f);
  EXPECT_EQ(probe->Count("collide Crate"), 1);
  // Lifted to y = 8, the crate cannot fall back to the floor within the three frames that follow,
  // so the separation is the last contact seen.
  engine::GameObject::Find("Crate")->transform()->SetPosition({10, 8, 0});
  Step(3, 0.02f);
  EXPECT_EQ(probe->Count("separate Crate"), 1);
}

TEST_F(ContactRelaysTest, VisibilityProbeReportsToTheLatestCallbackOnly) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>();
  engine::GameObject* thing = engine::GameObject::Create("Thing");
  thing->transform()->SetPosition({100, 0, 0});
  auto* sprite = thing->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Missing();
  auto* feedback = thing->AddComponent<game::OnVisibleFeedback>();
  std::vector<bool> first;
  std::vector<bool> second;
  // Both callbacks are set before the first frame; the second Init replaces the first, whose list
  // must stay empty.
  feedback->Init([&](bool v) { first.push_back(v); });
  feedback->Init([&](bool v) { second.push_back(v); });
  Step(2);
  thing->transform()->SetPosition({0, 0, 0});
  Step(2);
  thing->transform()->SetPosition({100, 0, 0});
  Step(2);
  EXPECT_TRUE(first.empty());
  // The thing starts out of view at x = 100, and that first hidden state is not reported. Moving
  // to x = 0 gives true, moving back gives false.
  EXPECT_EQ(second, (std::vector<bool>{true, false}));
}

// Contact damage against the authored player standing at x = 0.
class DamageOnTouchTest : public testing_support::WorldTest {
 protected:
  // The rig creates its objects in the current world, so the base set-up has to come first. Four
  // frames let the player settle on the ground.
  void SetUp() override {
    WorldTest::SetUp();
    rig = std::make_unique<LevelRig>();
    LevelRig::Step(4);
  }
  // Makes a static box, without a rigid body, that deals 1 damage to the named layer. With trigger
  // false it is solid and hurts through collision instead of overlap. The game object owns the
  // returned component, so a test removes the spikes by destroying the object.
  game::DamageOnTouch* MakeSpikes(engine::Vector2 at, bool trigger, const char* layerToDamage) {
    engine::GameObject* go = level_test::MakeBox("Spikes", at, {0.9f, 0.45f}, "Trigger");
    go->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(trigger);
    auto* damage = go->AddComponent<game::DamageOnTouch>();
    damage->damage = 1;
    damage->layerToDamage = engine::LayerMask::GetMask({layerToDamage});
    return damage;
  }
  std::unique_ptr<LevelRig> rig;
};

TEST_F(DamageOnTouchTest, LayerSwitchAndTagMustAllPass) {
  struct Case {
    const char* name;
    const char* layer;
    bool canDamage;
    const char* playerTag;
    bool hurts;
  };
  // The first row meets all three conditions; the others each change just one of them.
  const Case cases[] = {{"all pass", "Character", true, "Player", true},
                        {"wrong layer", "Ground", true, "Player", false},
                        {"switched off", "Character", false, "Player", false},
                        {"untagged", "Character", true, "Untagged", false}};
  for (const Case& c : cases) {
    // Health is set again for each row because the first one costs a point: 3 - 1 = 2 when hurt, 3
    // otherwise.
    rig->health->currentHp = 3;
    rig->player->gameObject()->tag = c.playerTag;
    game::DamageOnTouch* spikes = MakeSpikes({0, 0.3f}, true, c.layer);
    // Set before the first step, so no contact is handled with the switch in its default state.
    spikes->SetCanDamage(c.canDamage);
    LevelRig::Step(3);
    EXPECT_EQ(rig->health->currentHp, c.hurts ? 2 : 3) << c.name;
    // Removed before the wait, so these spikes can neither hurt again nor overlap the next row's.
    engine::Destroy(spikes->gameObject());
    LevelRig::Step(40);  // the flash and the throw are over
    // A hit can leave the movement in another state; the next row starts from Idle.
    rig->movement->moveState = game::MoveState::Idle;
  }
}

TEST_F(DamageOnTouchTest, StandingInsideHurtsOnce_ForceDamageIgnoresTheTests) {
  rig->health->damageForce = {0, 0};  // no knock-back: the player stays inside the trigger
  game::DamageOnTouch* spikes = MakeSpikes({0, 0.3f}, true, "Character");
  // 120 frames are 1.875 s, well beyond the 40 frames allowed above for the flash, so a repeated
  // hit after it would show. One point lost leaves 1.
  LevelRig::Step(120);
  EXPECT_EQ(rig->health->currentHp, 1);

  spikes->SetCanDamage(false);
  spikes->damageType = game::DamageType::Water;
  // The call acts at once: health and death are checked with no step in between, although the
  // switch is off.
  spikes->ForceDamageToBall();
  EXPECT_EQ(rig->health->currentHp, 0);
  EXPECT_TRUE(rig->health->isDead);
}

TEST_F(DamageOnTouchTest, SolidPartHurtsOnCollisionAndKnocksBackFromItself) {
  // The near side of the solid box is at x = 1.2 - 0.45 = 0.75, in the path of the run from x = 0.
  MakeSpikes({1.2f, 0.5f}, false, "Character");
  rig->player->MoveRight(false);
  LevelRig::Step(30);
  EXPECT_EQ(rig->health->currentHp, 1);
  // An upper bound is enough: a player stopped or thrown back to the left passes, one still
  // running right does not.
  EXPECT_LT(rig->velocity().x, 0.5f);
}

}  // namespace
