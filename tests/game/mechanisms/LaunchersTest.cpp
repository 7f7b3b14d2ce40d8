// Cannon rides (loading, the curved and the straight flight, aim), springs, fans, balloons and
// pinatas.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/player/CharacterAsCanonBullet.h"
#include "game/level/player/CharacterMovement.h"
#include "game/mechanisms/Cannon.h"
#include "game/mechanisms/items/SpawnBouncyItem.h"
#include "game/mechanisms/launchers/BalloonBumBum.h"
#include "game/mechanisms/launchers/Fan.h"
#include "game/mechanisms/launchers/Pinata.h"
#include "game/mechanisms/movers/MovingSine.h"
#include "tests/game/level/LevelRig.h"
#include "tests/game/mechanisms/MechanismsTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using level_test::LevelRig;
using mechanisms_test::Find;
using mechanisms_test::Get;

// Runs launchers in small scenes parsed from JSON and checks where, when and how they let a body
// go. The cannon tests use a full player rig: Load builds the cannon scene and steps until the
// player sits in the mouth, Fire presses jump for one frame, and the test then steps through the
// flight. Load has to come first, since it creates the rig that Fire and ride() use. The fan,
// balloon and pinata tests have no player; balloon and pinata handlers are called directly with
// bodies named in the scene, so only their timing depends on stepping.
std::string CannonScene(float angle, bool curve, float force, float height) {
  return R"({"objects": [{"id": "cannon", "name": "Cannon", "position": [3, )" + std::to_string(height) +
         R"(, 0], "components": [
      {"type": "SkeletonAnimation", "skeletonData": "cannon"},
      {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
      {"type": "Cannon", "icon": "barrel", "characterContainer": "mouth", "startAngle": )" +
         std::to_string(angle) + R"(, "curvePath": )" + (curve ? "true" : "false") + R"(, "shootForce": )" +
         std::to_string(force) + R"(, "layerCollider": ["Character"], "animation": "cannon"},
      {"type": "ObjectTrigger", "triggerEnter2DEvent": [{"target": "cannon", "component": "Cannon", "method": "OnTrigger"}]}],
     "children": [{"id": "barrel", "name": "Barrel", "children": [{"id": "mouth", "name": "Mouth"}]}]},
    {"id": "wall", "name": "Wall", "layer": "Ground", "position": [12, 3, 0], "components": [
      {"type": "BoxCollider2D", "size": [1, 6]}]}
  ]})";
}

class CannonTest : public testing_support::WorldTest {
 protected:
  // `height` is the cannon's centre above the floor (the floor's top is at y = 0); the player walks
  // in from the left, or falls in from above.
  void Load(float angle, bool curve, float force, float height = 1.5f, bool fallIn = false) {
    // A walking player starts three units left of the cannon at x = 3; a falling one starts
    // straight above it.
    rig = std::make_unique<LevelRig>(fallIn ? engine::Vector3{3, 3, 0} : engine::Vector3{0, 0.7f, 0});
    mechanisms_test::Build(CannonScene(angle, curve, force, height).c_str());
    // The flag reads as released: false starts the walk and true, after the loop, ends it.
    if (!fallIn) rig->player->MoveRight(false);
    // Stops at the first loaded frame. The limit of 64 steps turns a cannon that never loads into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 64 && !ride()->bulletActive; ++i) LevelRig::Step();
    rig->player->MoveRight(true);
    ASSERT_TRUE(ride()->bulletActive);
    LevelRig::Step(16);  // the 0.15 s move onto the mouth
  }
  void Fire() {
    // The jump is made from the hook's update, inside the frame, as a key press would be. Clearing
    // the hook after one step keeps it to a single press, and no later frame calls into this
    // fixture.
    rig->hook->onUpdate = [this] { rig->player->Jump(); };
    LevelRig::Step();
    rig->hook->onUpdate = nullptr;
  }
  game::CharacterAsCanonBullet* ride() const { return rig->player->canonBullet.get(); }
  std::unique_ptr<LevelRig> rig;
};

TEST_F(CannonTest, LoadingHoldsThePlayerAndForgetsTheSteering_FireWaitsForTheShootEvent) {
  Load(45, true, 12);
  EXPECT_TRUE(rig->body->isKinematic());
  EXPECT_NEAR(rig->x(), 3, 1e-3);
  EXPECT_NEAR(rig->y(), 1.5f, 1e-3);
  // Steering is held for ten steps while loaded and must not move the player. It is released again
  // before the shot, so that it cannot bend the flight.
  rig->player->MoveLeft(false);
  LevelRig::Step(10);
  EXPECT_NEAR(rig->x(), 3, 1e-3);
  rig->player->MoveLeft(true);

  Fire();
  // Together with the step inside Fire this makes six, still short of the event, so the player
  // must not have left the mouth.
  LevelRig::Step(5);  // the "fire" event comes 0.15 s into the shoot animation
  EXPECT_NEAR(rig->x(), 3, 1e-3);
  LevelRig::Step(10);
  EXPECT_GT(rig->x(), 3.5f);
  // Once shot, the player must hang under no other transform, or the cannon would go on carrying
  // it.
  EXPECT_EQ(rig->player->transform()->parent(), nullptr);
}

TEST_F(CannonTest, CurvedFlightGivesControlBackAtTheTopOfTheArc) {
  Load(60, true, 12);
  Fire();
  float topY = 0;
  int frames = 0;
  // The frame limit ends the loop if the ride never does; the check after it then fails.
  while (ride()->bulletActive && frames++ < 200) {
    LevelRig::Step();
    topY = std::max(topY, rig->y());
  }
  EXPECT_FALSE(ride()->bulletActive);
  // Control comes back only once the player is already sinking, so the vertical speed is negative
  // while the height is still close to the recorded top.
  EXPECT_LT(rig->velocity().y, 0);
  EXPECT_GT(rig->y(), topY - 0.2f);  // just past the top, far above the ground
  EXPECT_GT(rig->y(), 3);
  EXPECT_FALSE(rig->movement->Grounded());
  // An arc ends under the jump's gravity scale, unlike the straight flight, which brings back the
  // scale it found.
  EXPECT_FLOAT_EQ(rig->body->gravityScale(), rig->movement->jumpGravityScale);
}

TEST_F(CannonTest, StraightFlightCoversItsRangeThenFallsUnderTheOldGravity) {
  // For a straight shot the force is the range: 4 units from the mouth at x = 3 end at x = 7.
  Load(0, false, 4);
  // Read while loaded, to compare with the scale after the flight.
  const float gravity = rig->body->gravityScale();
  Fire();
  LevelRig::Step(10 + 19);  // 0.15 s to the event, then 4 units at 15 units per second
  EXPECT_FALSE(ride()->bulletActive);
  EXPECT_NEAR(rig->x(), 7, 0.05);
  EXPECT_NEAR(rig->y(), 1.5f, 0.05);
  EXPECT_FALSE(rig->body->isKinematic());
  EXPECT_FLOAT_EQ(rig->body->gravityScale(), gravity);
}

TEST_F(CannonTest, StraightFlightIntoGroundEndsAtOnce) {
  // A range of 30 would reach x = 33, so only the wall can end this flight. Its near face is at 12
  // - 0.5 = 11.5.
  Load(0, false, 30);
  Fire();
  LevelRig::Step(64);
  EXPECT_FALSE(ride()->bulletActive);
  EXPECT_LT(rig->x(), 11.6f);
}

// A cannon 0.5 above the floor: loaded, the player's body reaches into the floor under the mouth.
struct LowCannonCase {
  const char* name;
  bool fallIn;  // dropped into the mouth from above rather than walking in
  bool curve;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LowCannonCase& c, std::ostream* os) { *os << c.name; }

// Takes Load and Fire from the cannon fixture and adds only the parameter, so each case runs
// through the same steps as the plain cannon tests.
class LowCannonTest : public CannonTest, public ::testing::WithParamInterface<LowCannonCase> {};

TEST_P(LowCannonTest, TheRideStartsClearOfTheCannonsOwnFloor) {
  const LowCannonCase c = GetParam();
  // Arcs use 45 degrees and force 12, straight shots 0 degrees and a range of 4. The height of 0.5
  // is what makes the body overlap the floor.
  Load(c.curve ? 45.0f : 0.0f, c.curve, c.curve ? 12.0f : 4.0f, 0.5f, c.fallIn);
  EXPECT_TRUE(ride()->bulletActive);
  EXPECT_TRUE(rig->body->isKinematic());
  EXPECT_NEAR(rig->y(), 0.5f, 1e-3);
  Fire();
  // A ride cut short by the floor would also leave this loop, with the player still near x = 3;
  // the position checks below tell the two apart.
  for (int i = 0; i < 200 && ride()->bulletActive; ++i) LevelRig::Step();
  EXPECT_FALSE(ride()->bulletActive);
  if (c.curve) {
    // The arc ends at its top, well out of the mouth, not at the floor under it.
    EXPECT_LT(rig->velocity().y, 0);
    EXPECT_GT(rig->x(), 4.5f);
    EXPECT_GT(rig->y(), 1.5f);
  } else {
    EXPECT_NEAR(rig->x(), 7, 0.05);  // the whole range
  }
}

// The last argument builds each test's name from the case, so case names must be unique and hold
// only characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Entries, LowCannonTest,
                         ::testing::Values(LowCannonCase{"WalkedInStraight", false, false},
                                           LowCannonCase{"FallenInStraight", true, false},
                                           LowCannonCase{"FallenInArc", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CannonTest, BarrelPastNinetyDegreesTurnsThePlayerLeft) {
  Load(120, true, 5);
  EXPECT_EQ(rig->movement->facingDirection, game::FacingDirection::Left);
  const engine::Vector2 d = Get<game::Cannon>("Cannon")->Direction();
  // The barrel's direction has the cosine of its angle as x: cos 120 degrees = -0.5, and a
  // negative x means facing left.
  EXPECT_NEAR(d.x, -0.5f, 1e-4);
}

TEST_F(CannonTest, SpringBouncesThePlayerWithItsForce) {
  // Load is not used here, so the rig is made directly, and before the scene that the player is to
  // land in.
  rig = std::make_unique<LevelRig>();
  mechanisms_test::Build(
      R"({"objects": [{"id": "pad", "name": "Spring", "layer": "Ground", "position": [0, 3, 0],
    "components": [{"type": "BoxCollider2D", "size": [1.2, 0.3]},
      {"type": "Spring", "force": [0, 14], "obj": "pad"},
      {"type": "ObjectCollision", "collisionEnter2DEvent": [{"target": "pad", "component": "Spring", "method": "OnObjectCollision"}]}]}]})");
  // Puts the player above the pad, whose top is at 3 + 0.15 = 3.15, so it falls onto the spring by
  // itself.
  rig->player->transform()->SetPosition({0, 5, 0});
  rig->body->SetPosition({0, 5});
  float best = 0;
  for (int i = 0; i < 40; ++i) {
    LevelRig::Step();
    // Gravity slows the player from the first step after the bounce, so the highest speed seen is
    // kept; the tolerance covers what is lost before it is sampled.
    best = std::max(best, rig->velocity().y);
  }
  // The impulse on a body of mass 1 after its velocity was zeroed.
  EXPECT_NEAR(best, 14, 0.6);
}

class BouncersTest : public testing_support::WorldTest {};

TEST_F(BouncersTest, FanSizesItsColumnAndParticlesFromItsHeight) {
  mechanisms_test::Build(R"({"objects": [{"id": "fan", "name": "Fan", "components": [
    {"type": "BoxCollider2D", "isTrigger": true}, {"type": "BuoyancyEffector2D"},
    {"type": "Fan", "width": 3, "height": 13.5, "boxCollider2D": "fan", "effector": "fan",
     "particleSystem1": "p1", "particleSystem2": "p2", "particleSystem3": "p3"}],
    "children": [{"id": "p1", "name": "P1", "position": [0, 0, 2], "components": [{"type": "ParticleSystem"}]},
                 {"id": "p2", "name": "P2", "components": [{"type": "ParticleSystem"}]},
                 {"id": "p3", "name": "P3", "components": [{"type": "ParticleSystem"}]}]}]})");
  // The fan takes its sizes from its height during its first frame, so nothing can be read before
  // this step.
  Step(1);
  auto* fan = Get<game::Fan>("Fan");
  // Half the height, 13.5 / 2 = 6.75, centres the column so that it starts at the fan itself. The
  // surface level lies 0.1 below the top, at 13.4.
  EXPECT_FLOAT_EQ(fan->boxCollider2D->offset().y, 6.75f);
  EXPECT_FLOAT_EQ(fan->effector->surfaceLevel, 13.4f);
  // Only y follows the height; the particle system keeps the depth of 2 it has in the scene.
  EXPECT_EQ(Find("P1")->transform()->localPosition(), (engine::Vector3{0, 6.75f, 2}));
  EXPECT_FLOAT_EQ(fan->particleSystem2->startLifetime.min, 0.4f);
  EXPECT_FLOAT_EQ(fan->particleSystem2->startLifetime.max, 0.65f);
  EXPECT_FLOAT_EQ(fan->particleSystem3->startLifetime.min, 1.5f);
  EXPECT_FLOAT_EQ(fan->particleSystem3->startLifetime.max, 3.0f);
}

class BalloonTest : public testing_support::WorldTest {
 protected:
  // The balloon sits at y = 2 with one Character body above it and one below, because the landing
  // handler tells a jump from a bump by where the body is.
  void Build(bool canRespawn) {
    mechanisms_test::Build((std::string(R"({"objects": [
      {"id": "audio", "name": "Audio", "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "SimpleAudio"}]},
      {"id": "balloon", "name": "Balloon", "position": [0, 2, 0], "components": [
        {"type": "BalloonBumBum", "layerToCollide": ["Character"], "bulletLayer": ["Bullet"], "canRespawn": )") +
                            (canRespawn ? "true" : "false") + R"(,
         "anim": "body", "bumBumFx": "pop", "respawnTime": 1, "blownDelayTime": 0.2, "simpleAudio": "audio",
         "collideSound": "mech_pop"}],
       "children": [{"id": "body", "name": "Body", "components": [{"type": "SkeletonAnimation", "skeletonData": "balloon"}]},
                    {"id": "pop", "name": "Pop", "active": false, "components": [
                      {"type": "ParticleSystem", "looping": false, "duration": 0.3, "playOnAwake": false}]}]},
      {"id": "jumper", "name": "Jumper", "layer": "Character", "position": [0, 3, 0]},
      {"id": "lower", "name": "Lower", "layer": "Character", "position": [0, 1, 0]},
      {"id": "shot", "name": "Shot", "layer": "Bullet", "position": [0, 2, 0]}
    ]})")
                               .c_str());
    balloon = Get<game::BalloonBumBum>("Balloon");
    Step(1, DT);
  }
  // Fills in only the object and its transform; a handler that comes to need contact points or
  // speeds would find them unset here.
  static engine::Collision2D From(const char* name) {
    engine::Collision2D c;
    c.gameObject = Find(name);
    c.transform = Find(name)->transform();
    return c;
  }
  bool Shown() const { return balloon->anim->gameObject()->activeSelf(); }
  static constexpr float DT = 1.0f / 50.0f;
  game::BalloonBumBum* balloon = nullptr;
};

TEST_F(BalloonTest, LandingPopsAfterTheDelay_ABodyBelowOnlyBumpsIt) {
  Build(true);
  // Both handlers get a body from the right layer but from below: the sound plays and no pop
  // starts.
  balloon->OnCharacterJumpOn(From("Lower"));
  balloon->OnCharacterCollide(From("Lower"));
  EXPECT_FALSE(balloon->popping());
  EXPECT_TRUE(Find("Audio")->GetComponent<engine::AudioSource>()->isPlaying());

  balloon->OnCharacterJumpOn(From("Jumper"));
  // Five steps are 0.1 s, half of the delay, so the balloon must still be visible.
  Step(5, DT);
  EXPECT_TRUE(Shown());
  // Makes 0.4 s in all, past the 0.35 s that delay and animation take together.
  Step(15, DT);  // 0.2 s delay and the 0.15 s break animation
  EXPECT_FALSE(Shown());
  balloon->OnCharacterJumpOn(From("Jumper"));  // ignored while popping
  Step(20, DT);
  EXPECT_FALSE(balloon->popping());
  Step(55, DT);  // respawnTime 1 s
  EXPECT_TRUE(balloon->respawning());
  EXPECT_TRUE(Shown());
  balloon->OnCharacterJumpOn(From("Jumper"));  // ignored while growing back
  EXPECT_FALSE(balloon->popping());
  // Growing back holds off a landing but not a bullet.
  balloon->OnBulletHit(From("Shot"));  // a bullet pops it again
  EXPECT_TRUE(balloon->popping());
}

TEST_F(BalloonTest, WithoutRespawnItStaysGone) {
  Build(false);
  balloon->OnBulletHit(From("Shot"));
  // Four seconds, well over the respawn time of 1 s, so the balloon is not merely late.
  Step(200, DT);
  EXPECT_FALSE(balloon->anim->gameObject()->activeSelf());
  EXPECT_FALSE(balloon->respawning());
}

TEST_F(BouncersTest, PinataBurstsOnceIntoItsCoins) {
  mechanisms_test::Build(R"({"objects": [
    {"id": "points", "name": "Points", "children": [{"position": [0, 0, 0]}, {"position": [4, 0, 0]}]},
    {"id": "pinata", "name": "Pinata", "components": [
      {"type": "MovingSine", "target": "pinata", "pointParent": "points", "speed": 2, "reserveSpeed": 2, "autoMove": true},
      {"type": "Pinata", "layerToTrigger": ["Character"], "display": "display", "confettiFx": "confetti",
       "spawn": "spawner", "coinAmount": 3}],
     "children": [{"id": "display", "name": "Display"}, {"id": "confetti", "name": "Confetti", "active": false},
                  {"id": "spawner", "name": "Spawner", "components": [
                    {"type": "SpawnBouncyItem", "itemType": "Coin", "dropData": "DropItemData"}]}]},
    {"id": "hitter", "name": "Hitter", "layer": "Character", "components": [{"type": "BoxCollider2D"}]}
  ]})");
  Step(2);
  auto* pinata = Get<game::Pinata>("Pinata");
  auto* hitter = Find("Hitter")->GetComponent<engine::Collider2D>();
  pinata->OnTriggerEnter2D(hitter);
  Step(2);
  // The second hit must add nothing: the spawner has 3 children below, not 6.
  pinata->OnTriggerEnter2D(hitter);
  Step(2);
  EXPECT_TRUE(pinata->burst());
  EXPECT_FALSE(pinata->display->activeSelf());
  EXPECT_EQ(Find("Spawner")->transform()->children().size(), 3u);
  // The position is taken after the burst, and a mover still running would have changed it over
  // the next ten steps.
  const float x = mechanisms_test::X("Pinata");
  Step(10);
  EXPECT_FLOAT_EQ(mechanisms_test::X("Pinata"), x);  // the mover stays paused
}

}  // namespace
