/*
 * Answers the yes/no questions of brain transitions by reading the brain's enemy or group at the
 * moment of asking. Decisions that need a mover, an attack or a group fetch it through a shared
 * helper, which reports a missing part and returns null, and the decision then answers false.
 * Apart from the authored wait settings these classes add no data of their own, so one instance
 * can serve several brains. The registrations at the end make each class creatable by type name.
 */
#include "game/enemies/brain/AIDecisions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/Attack.h"
#include "game/enemies/Bullete.h"
#include "game/enemies/Character.h"
#include "game/enemies/Fly.h"
#include "game/enemies/Movement.h"
#include "game/enemies/MushroomGroup.h"
#include "game/enemies/brain/AIBrain.h"

namespace game {

namespace {
// Player is checked first because a brain initialised for a group is given no player. The type
// name only labels the log line; the decision's address and the part's text decide whether it was
// reported before.
Movement* MoverOf(AIBrain* brain, const AIDecision* decision, const char* typeName) {
  Movement* move = brain->Player() != nullptr ? brain->Player()->move.get() : nullptr;
  if (move == nullptr) brain->ReportMissing(decision, typeName, "ground mover");
  return move;
}
Attack* AttackOf(AIBrain* brain, const AIDecision* decision, const char* typeName) {
  Attack* attack = brain->Player() != nullptr ? brain->Player()->attack.get() : nullptr;
  if (attack == nullptr) brain->ReportMissing(decision, typeName, "attack");
  return attack;
}
MushroomGroup* GroupOf(AIBrain* brain, const AIDecision* decision, const char* typeName) {
  MushroomGroup* group = brain->MushroomGroup();
  if (group == nullptr) brain->ReportMissing(decision, typeName, "group");
  return group;
}
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }
}  // namespace

bool AIDecideDetectPlayer::Decide(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIDecideDetectPlayer");
  return move != nullptr && move->DetectTwoSide(move->distanceToDetect, move->playerLayer);
}

bool AIDecideDetectTwoSide::Decide(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIDecideDetectTwoSide");
  return move != nullptr && move->DetectTwoSide(move->distanceToDetect, move->groundLayer);
}

bool AIDecisionDetectWall::Decide(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIDecisionDetectWall");
  return move != nullptr && move->CheckCollideWall();
}

bool AIDecisionDetectHole::Decide(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIDecisionDetectHole");
  if (move == nullptr) return false;
  // The probe point can be unset on an enemy that does have a mover. Its part text differs from
  // the mover's, so each of the two gaps gets its own single log line.
  if (!move->holeCheck) {
    brain->ReportMissing(this, "AIDecisionDetectHole", "hole-check point");
    return false;
  }
  return move->DetectUnder(Flat(move->holeCheck->position()), Movement::DOWN_PROBE_LENGTH, move->groundLayer);
}

bool DetectOnAir::Decide(AIBrain* brain) {
  // A mover that was found implies a non-null Player, so the position can be read without a second
  // check.
  Movement* move = MoverOf(brain, this, "DetectOnAir");
  return move != nullptr && move->DetectUnder(Flat(brain->Player()->transform()->position()),
                                              Movement::DOWN_PROBE_LENGTH, move->landLayer);
}

bool AIDecisionDetectFalling::Decide(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIDecisionDetectFalling");
  // The null test comes before the negation, so an enemy without a mover answers false rather than
  // counting as falling.
  return move != nullptr && !move->Grounded();
}

bool AIDecisionWaitForSecond::Decide(AIBrain* brain) {
  // The random threshold is drawn anew on each call; keeping it in this shared asset would mix up
  // enemies. With min 1 and max 3 the answer is false before 1 s and true after 3 s, and in
  // between it depends on the draw, so frequent asking favours an early end.
  const float threshold = random ? engine::Random::Range(min, max) : time;
  return brain->TimeInThisState >= threshold;
}

void AIDecisionWaitForSecond::Reflect(engine::TypeBuilder<AIDecisionWaitForSecond>& t) {
  // These names are the keys a brain file sets beside "type", so renaming one here breaks the
  // files that use it.
  t.Base<AIDecision>()
      .Field("time", &AIDecisionWaitForSecond::time)
      .Field("random", &AIDecisionWaitForSecond::random)
      .Field("min", &AIDecisionWaitForSecond::min)
      .Field("max", &AIDecisionWaitForSecond::max);
}

bool AIDecisionCheckAttackStatus::Decide(AIBrain* brain) {
  Attack* attack = AttackOf(brain, this, "AIDecisionCheckAttackStatus");
  return attack != nullptr && attack->isAttacking;
}

bool AIDecisionBossFinishShoot::Decide(AIBrain* brain) {
  Attack* attack = AttackOf(brain, this, "AIDecisionBossFinishShoot");
  // The comparison is strict: a ShootTime of 5 still answers false, 6 answers true.
  return attack != nullptr && attack->ShootTime > FINISHED_AFTER;
}

bool AIDecisionGroupDetectPlayer::Decide(AIBrain* brain) {
  MushroomGroup* group = GroupOf(brain, this, "AIDecisionGroupDetectPlayer");
  return group != nullptr && group->CheckDetectPlayer();
}

bool AIDecisionGroupStopChasing::Decide(AIBrain* brain) {
  MushroomGroup* group = GroupOf(brain, this, "AIDecisionGroupStopChasing");
  return group != nullptr && group->CheckDetectPlayer();
}

bool AIDecsisionDetectTargetOnCircle::Decide(AIBrain* brain) {
  // Fetched without a helper, so an enemy without a Fly answers false and logs nothing.
  Fly* fly = brain->Player() != nullptr ? brain->Player()->fly.get() : nullptr;
  return fly != nullptr && fly->DetectTargetCircle();
}

bool AIDecisionDetectBossRollBorder::Decide(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIDecisionDetectBossRollBorder");
  if (move == nullptr) return false;
  const float x = brain->Player()->transform()->position().x;
  // Only the bound on the facing side counts. With leftBound.x at -4, an enemy at -4 answers true
  // while facing left, but facing right it is measured against rightBound.x, so it can turn and
  // roll away from the border it has reached.
  switch (move->facingDirection) {
    case FacingDirection::Left:
      return x <= move->leftBound.x;
    case FacingDirection::Right:
      return x >= move->rightBound.x;
  }
  return false;
}

// Asks about a bullet found by type, not about the brain's own enemy; with no bullet present the
// answer is false.
bool AIDecisionDetectBossRoll::Decide(AIBrain* /*brain*/) {
  const Bullete* bullet = engine::FindObjectOfType<Bullete>();
  return bullet != nullptr && bullet->Hit;
}

// Each line defines a static object whose constructor stores a factory in AIDecision::Factories()
// under the type's registered name. A new decision needs such a line before Create can build it
// from a brain file.
GAME_REGISTER_DECISION(AIDecideDetectPlayer)
GAME_REGISTER_DECISION(AIDecideDetectTwoSide)
GAME_REGISTER_DECISION(AIDecisionDetectWall)
GAME_REGISTER_DECISION(AIDecisionDetectHole)
GAME_REGISTER_DECISION(DetectOnAir)
GAME_REGISTER_DECISION(AIDecisionDetectFalling)
GAME_REGISTER_DECISION(AIDecisionWaitForSecond)
GAME_REGISTER_DECISION(AIDecisionCheckAttackStatus)
GAME_REGISTER_DECISION(AIDecisionBossFinishShoot)
GAME_REGISTER_DECISION(AIDecisionGroupDetectPlayer)
GAME_REGISTER_DECISION(AIDecisionGroupStopChasing)
GAME_REGISTER_DECISION(AIDecsisionDetectTargetOnCircle)
GAME_REGISTER_DECISION(AIDecisionDetectBossRollBorder)
GAME_REGISTER_DECISION(AIDecisionDetectBossRoll)

}  // namespace game
