// When an enemy is hurt, its flash, its death and the kill it reports, the revive removal, and the
// mushroom's touch.

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/enemies/Animator.h"
#include "game/enemies/EnemyVariants.h"
#include "game/enemies/Fly.h"
#include "game/level/player/CharacterHealth.h"
#include "game/mechanisms/DamageOnTouch.h"
#include "game/mechanisms/blocks/Brick.h"
#include "tests/game/enemies/EnemyRig.h"

namespace enemies_test {
namespace {

using game::MoveDirection;

// Hits reach an enemy's health in three ways here: by a direct call to OnDamaged, by handing a
// collider to TriggerEnter, or through real physics contacts. The tests then follow what a hit
// sets off, namely the flash that halts the enemy and disarms its contact damage, the death, and
// the kill counted by the level. Most raise maxHp and call Init again, because an authored walker
// dies at the first hit. The last tests turn to animation callbacks, where timing is counted in
// frames.
struct StompCase {
  // Height of the player's position over the top of the enemy's collider; negative is below it.
  float aboveTop;
  // The player's vertical speed at contact, negative when falling.
  float vy;
  bool hurts;
};

class EnemyStomp : public EnemyTest, public ::testing::WithParamInterface<StompCase> {};

TEST_P(EnemyStomp, OnlyAPlayerFallingOntoTheTopHurtsAndBounces) {
  const StompCase c = GetParam();
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  // Two hit points let the walker survive the stomp, so the count can be read as 1 or 2. Init is
  // what makes the new maximum the current health.
  walker->health->maxHp = 2;
  walker->health->Init(walker);
  PlacePlayer({4, Top(walker) + c.aboveTop, 0}, {0, c.vy});
  // Called without a frame in between, so the health reads exactly the position and speed just
  // set, before gravity or contacts alter them.
  walker->health->TriggerEnter(PlayerCollider());
  EXPECT_EQ(walker->health->CurrentHP(), c.hurts ? 1 : 2);
  // The stomp bounce sets the player's upward speed to its jump-on-enemy force, 12.
  EXPECT_EQ(rig->body->velocity().y > 10, c.hurts);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyStomp,
                         ::testing::Values(StompCase{0, -1, true},        // level with the top counts
                                           StompCase{0.5f, -3, true},     // from above
                                           StompCase{-0.01f, -1, false},  // side contact
                                           StompCase{0.5f, 0, false},     // not moving down
                                           StompCase{0.5f, 2, false}));   // rising

// Through the real contacts: the template's stomp zone relays to the health, its contact-damage part
// hurts a player who walks into it.
TEST_F(EnemyTest, APlayerDroppedOnAWalkerStompsItAndOneWalkingIntoItIsHurt) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  PlacePlayer({4, 3.5f, 0}, {0, 0});
  bool bounced = false;
  for (int i = 0; i < 90 && !walker->IsDead(); ++i) {
    LevelRig::Step(1);
    // The bounce is remembered, since the upward speed may be gone again by the time the loop
    // ends.
    bounced = bounced || rig->body->velocity().y > 5;
  }
  EXPECT_TRUE(walker->IsDead());
  // The loop stops on the frame of the death; one more frame lets a bounce that shows up later be
  // seen.
  LevelRig::Step(1);
  bounced = bounced || rig->body->velocity().y > 5;
  EXPECT_TRUE(bounced);
  EXPECT_EQ(rig->health->currentHp, 2);
  EXPECT_EQ(rig->level->currentEnemyKilled, 1);

  game::Character* second = Spawn("Walker", {12, 0.45f, 0});
  PlacePlayer({9, 0.7f, 0}, {0, 0});
  // False starts the walk and true ends it, with sixty frames of walking from x = 9 towards the
  // walker at 12.
  rig->player->MoveRight(false);
  LevelRig::Step(60);
  rig->player->MoveRight(true);
  EXPECT_EQ(rig->health->currentHp, 1);
  EXPECT_FALSE(second->IsDead());
}

TEST_F(EnemyTest, BulletsHurtButABulletLayerAlsoMarkedAsStompingNever) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  walker->health->maxHp = 5;
  walker->health->Init(walker);
  engine::GameObject* bullet = level_test::MakeBox("Bullet", {4, 0.5f}, {0.2f, 0.2f}, "Bullet");
  walker->health->TriggerEnter(bullet->GetComponent<engine::Collider2D>());
  EXPECT_EQ(walker->health->CurrentHP(), 4);
  // The same collider is used again, so the mask alone makes the difference: a layer marked for
  // stomping is no longer taken as a bullet.
  walker->health->layerCauseDamage = engine::LayerMask::GetMask({"Character", "Bullet"});
  walker->health->TriggerEnter(bullet->GetComponent<engine::Collider2D>());
  EXPECT_EQ(walker->health->CurrentHP(), 4);
}

TEST_F(EnemyTest, ThreeHitsFlashTwiceThenKillOnceAndCountOneKill) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  walker->health->maxHp = 3;
  walker->health->Init(walker);
  engine::SkeletonAnimation* skin = walker->animator->skeletonAnimation.get();
  walker->health->OnDamaged();
  LevelRig::Step(5);
  EXPECT_GT(skin->fillPhase(), 0);  // the white flash rises
  LevelRig::Step(30);
  walker->health->OnDamaged();
  LevelRig::Step(30);
  EXPECT_FALSE(walker->IsDead());
  walker->health->OnDamaged();
  EXPECT_TRUE(walker->IsDead());
  // Both a further hit and a direct OnDie reach an enemy that is already dead; neither may count a
  // second kill.
  walker->health->OnDamaged();
  walker->OnDie();
  EXPECT_EQ(rig->level->currentEnemyKilled, 1);
  EXPECT_FALSE(walker->brain->brainActive);
  EXPECT_FALSE(walker->health->collider->enabled());
  // The fade hides the visual after its delay and second.
  LevelRig::Step(80);
  EXPECT_FALSE(walker->health->icon->activeSelf());
}

// Bricks on the floor with walkers on them, all in real physics.
TEST_F(EnemyTest, ABrickBreakingUnderAWalkerHurtsItAndOneItWalkedOffHurtsNoOne) {
  auto brickAt = [](float x) {
    // Build does not hand back what it made, so the new brick is found as the one that was not
    // there before; null if there is none.
    const std::vector<game::Brick*> before = engine::FindObjectsOfType<game::Brick>();
    engine::SceneLoader::Build({{"objects", {{{"prefab", "Brick"}, {"position", {x, 0.5f, 0}}}}}}, "brick");
    for (game::Brick* b : engine::FindObjectsOfType<game::Brick>())
      if (std::find(before.begin(), before.end(), b) == before.end()) return b;
    return static_cast<game::Brick*>(nullptr);
  };
  auto standingOn = [this](float x) {
    // A walker rests 0.45 above its floor, and the brick's top is at y = 1, hence 1.45.
    game::Character* walker = Spawn("Walker", {x, 1.45f, 0});
    walker->health->maxHp = 2;
    walker->health->Init(walker);
    // Walkers start out walking; without this it would leave the brick before the test breaks it.
    walker->move->moveDirection = MoveDirection::None;
    LevelRig::Step(30);
    return walker;
  };
  game::Brick* brick = brickAt(6);
  game::Brick* other = brickAt(14);
  ASSERT_NE(other, nullptr);
  game::Character* onTop = standingOn(6);
  ASSERT_EQ(onTop->health->currentBrickStandOn(), brick);
  brick->Break();
  EXPECT_EQ(onTop->health->CurrentHP(), 1);

  game::Character* passer = standingOn(14);
  ASSERT_EQ(passer->health->currentBrickStandOn(), other);
  passer->move->MoveRight();
  LevelRig::Step(90);
  EXPECT_EQ(passer->health->currentBrickStandOn(), nullptr);
  // Stepping off must also take back the callback. If it stayed, breaking the brick would hurt a
  // walker that is long gone from it.
  EXPECT_FALSE(other->onBreakCallback);
  other->Break();
  EXPECT_EQ(passer->health->CurrentHP(), 2);
}

TEST_F(EnemyTest, AnEnemyDyingWithThePlayerCountsNoKill) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  // The player is marked dead first, so the walker still dies from the hit but the level gets no
  // kill.
  rig->health->isDead = true;
  walker->health->OnDamaged();
  EXPECT_TRUE(walker->IsDead());
  EXPECT_EQ(rig->level->currentEnemyKilled, 0);
}

TEST_F(EnemyTest, RevivesRemoveMarkedEnemiesWithoutCountingThemAsKills) {
  game::Character* marked = Spawn("Walker", {4, 0.45f, 0});
  marked->health->killOnPlayerRevive = true;
  game::Character* kept = Spawn("Walker", {8, 0.45f, 0});
  game::Character* witch = Spawn("Witch", {12, 3, 0});
  // One real kill beforehand makes the count 1, so the check after the revive would notice both an
  // added kill and a reset.
  witch->health->OnDamaged();  // killed by the player: one kill
  ASSERT_EQ(rig->level->currentEnemyKilled, 1);
  // The revive event comes while the player's revive flash still marks it dead.
  rig->health->isDead = true;
  rig->level->playerRevive.Invoke();
  EXPECT_TRUE(marked->IsDead());
  EXPECT_FALSE(kept->IsDead());
  EXPECT_EQ(rig->level->currentEnemyKilled, 1);
}

TEST_F(EnemyTest, AFlashThatOutlivesTheEnemyDoesNotArmItsContactDamageAgain) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  walker->health->maxHp = 2;
  walker->health->Init(walker);
  auto* hurt = walker->attack->damagesOnTouch.front().get();
  walker->health->OnDamaged();
  // A hit disarms the contact damage for the length of the flash, and the end of the flash arms it
  // again.
  EXPECT_FALSE(hurt->CanDamage);
  walker->health->OnDamaged();  // killed inside the flash
  // Sixty frames are enough for a flash to end, so a leftover one would have armed the dead walker
  // by now.
  LevelRig::Step(60);
  EXPECT_FALSE(hurt->CanDamage);
  EXPECT_EQ(walker->move->moveDirection, MoveDirection::None);
}

TEST_F(EnemyTest, AWalkerHitTwiceInOneFlashWalksOnTheWayItWent) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  walker->health->maxHp = 5;
  walker->health->Init(walker);
  walker->move->MoveRight();
  walker->health->OnDamaged();
  LevelRig::Step(3);
  walker->health->OnDamaged();
  // The first hit has already set the direction to None. If the second hit remembered that as the
  // way to go, the walker would stand still after the flash.
  EXPECT_EQ(walker->move->moveDirection, MoveDirection::None);
  LevelRig::Step(60);
  EXPECT_EQ(walker->move->moveDirection, MoveDirection::Right);
  EXPECT_TRUE(walker->attack->damagesOnTouch.front()->CanDamage);
}

TEST_F(EnemyTest, AMushroomHurtsTheTouchedPlayerAndDiesUnlessThePlayerIsShielded) {
  game::Character* shielded = Spawn("Mushroom", {4, 0.4f, 0});
  auto* touch = shielded->GetComponentInChildren<game::MushroomDamageOnTouch>();
  ASSERT_NE(touch, nullptr);
  rig->player->Shield(true);
  const int hp = rig->health->currentHp;
  touch->OnTriggerEnter2D(PlayerCollider());
  // The shield decides both outcomes: no health is lost, and the mushroom, which dies by hurting
  // the player, lives on.
  EXPECT_EQ(rig->health->currentHp, hp);  // the shield took the hit
  EXPECT_FALSE(shielded->IsDead());

  rig->player->Shield(false);
  game::Character* plain = Spawn("Mushroom", {8, 0.4f, 0});
  plain->GetComponentInChildren<game::MushroomDamageOnTouch>()->OnTriggerEnter2D(PlayerCollider());
  EXPECT_EQ(rig->health->currentHp, hp - 1);
  EXPECT_TRUE(plain->IsDead());
}

TEST_F(EnemyTest, APlantDiesByItsOwnHopCountingNoKillAndItsHeadStaysOutWhereItWas) {
  game::Character* plant = Spawn("Plant", {4, 0.3f, 0});
  engine::Transform* head = plant->transform()->Find("Head");
  ASSERT_NE(head, nullptr);
  LevelRig::Step(150);  // into its lunge cycle
  plant->health->OnDamaged();
  EXPECT_TRUE(plant->IsDead());
  // The player is alive here, so it is the plant's own kind of death that keeps the count at 0.
  EXPECT_EQ(rig->level->currentEnemyKilled, 0);
  // onDead, bound to the lunger's stop in the template, ran at once: the head is loose and shown.
  EXPECT_EQ(head->parent(), nullptr);
  EXPECT_TRUE(head->gameObject()->activeSelf());
  const engine::Vector3 at = head->position();
  // Long enough for a lunge still running to have moved the head from where it was let go.
  LevelRig::Step(120);
  EXPECT_FLOAT_EQ(head->position().y, at.y);
}

TEST_F(EnemyTest, AskingForALoopingIdleTwiceDoesNotRestartItNorCallBack) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  bool called = false;
  walker->animator->PlayIdle(true, 0);
  // Null means that nothing new was started, and the callback passed along is dropped with the
  // request.
  EXPECT_EQ(walker->animator->PlayIdle(true, 0, [&called] { called = true; }), nullptr);
  // About three loops of the one-second idle, so a callback that had been kept would have run.
  LevelRig::Step(200);
  EXPECT_FALSE(called);
}

TEST_F(EnemyTest, AnimationCallbacksRunForTheirOwnEntryEveryLoopAndNeverOnceReplaced) {
  game::Character* walker = Spawn("Walker", {4, 0.45f, 0});
  game::Animator* animator = walker->animator.get();
  int attacks = 0;
  int idleLoops = 0;
  // Track 1: nothing of the walker itself plays there. Attack lasts 0.5 s, idle 1 s.
  animator->PlayAttack(false, 1, [&] {
    ++attacks;
    // Idle is started from inside the attack's own callback, so replacing an entry while it
    // reports its end has to work, and the attack's callback must not pass on to the idle.
    animator->PlayIdle(true, 1, [&idleLoops] { ++idleLoops; });
  });
  // The attack ends after 32 frames at 64 a second, which leaves the idle 8 frames in and short of
  // its first loop.
  LevelRig::Step(40);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(idleLoops, 0);
  // The idle is now 8 + 130 = 138 frames old: loops ended at 64 and 128, and the third is due at
  // 192.
  LevelRig::Step(130);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(idleLoops, 2) << "a loop calls back at the end of every loop";
  animator->PlayRun(true, 1);
  // The idle would have passed 192 in this time, so a count still at 2 shows that its callback
  // went with it.
  LevelRig::Step(130);
  EXPECT_EQ(idleLoops, 2) << "a replaced entry never calls back";
}

}  // namespace
}  // namespace enemies_test
