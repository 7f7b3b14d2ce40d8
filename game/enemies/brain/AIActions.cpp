/*
 * Turns brain states into orders for one enemy: an action takes the enemy root from the brain,
 * picks the part it needs, then sets intentions, starts an attack or plays an animation.
 * AIAction::OnEnterState leads into OneTimeAction, so work there happens once per entry, while
 * PerformAction repeats on the action ticks. Helpers at the top look up the parts and report a
 * missing one. Direction, facing and growling live on the mover, where later actions read them.
 */
#include "game/enemies/brain/AIActions.h"

#include "engine/core/GameObject.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Attack.h"
#include "game/enemies/Character.h"
#include "game/enemies/Fly.h"
#include "game/enemies/Health.h"
#include "game/enemies/Movement.h"
#include "game/enemies/MushroomGroup.h"
#include "game/enemies/brain/AIBrain.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

namespace {
// brain->Player() is the enemy's own root Character, not its target, which is reached through the
// mover's PlayerPos(). On null the caller must stop; the report has already been made.
Character* RootOf(AIBrain* brain, const AIAction* action, const char* typeName) {
  Character* root = brain->Player();
  if (root == nullptr) brain->ReportMissing(action, typeName, "enemy root");
  return root;
}
Movement* MoverOf(AIBrain* brain, const AIAction* action, const char* typeName) {
  Character* root = RootOf(brain, action, typeName);
  Movement* move = root != nullptr ? root->move.get() : nullptr;
  // The root test keeps a missing root from being reported a second time as a missing mover.
  if (root != nullptr && move == nullptr) brain->ReportMissing(action, typeName, "ground mover");
  return move;
}
Attack* AttackOf(AIBrain* brain, const AIAction* action, const char* typeName) {
  Character* root = RootOf(brain, action, typeName);
  Attack* attack = root != nullptr ? root->attack.get() : nullptr;
  if (root != nullptr && attack == nullptr) brain->ReportMissing(action, typeName, "attack");
  return attack;
}
Fly* FlyerOf(AIBrain* brain, const AIAction* action, const char* typeName) {
  Character* root = RootOf(brain, action, typeName);
  Fly* fly = root != nullptr ? root->fly.get() : nullptr;
  if (root != nullptr && fly == nullptr) brain->ReportMissing(action, typeName, "flying mover");
  return fly;
}
// The mover's target, or none (reported) when no detection has left one.
engine::Transform* TargetOf(AIBrain* brain, Movement* move, const AIAction* action, const char* typeName) {
  engine::Transform* target = move->PlayerPos();
  if (target == nullptr) brain->ReportMissing(action, typeName, "target");
  return target;
}
float X(const Character* root) { return root->transform()->position().x; }
// Scales both axes by jumpForce but puts the sign on the horizontal part alone, so turning round
// does not change the height. With jumpLength 2, jumpForce 5, patrolJumpHeight 3 and sign -1 the
// result is (-10, 15).
engine::Vector2 HopForce(const Movement& move, float sign) {
  return {move.jumpLength * move.jumpForce * sign, move.patrolJumpHeight * move.jumpForce};
}
void PlayOnRoot(Character* root, const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && root->simpleAudio) root->simpleAudio->Play(clip, false);
}
}  // namespace

void AIActionPatrol::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionPatrol");
  if (move != nullptr && move->moveDirection == MoveDirection::None) move->MoveRight();
}

// Turns the walker at the ends of its range and leaves it alone in between: with bounds 2 and 8, x
// = 2 sends it right, 8 sends it left and 5 changes nothing. The comparisons also catch a walker
// that has overshot a bound.
void AIActionPatrol::PerformAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionPatrol");
  if (move == nullptr) return;
  if (X(brain->Player()) <= move->leftBound.x) move->MoveRight();
  if (X(brain->Player()) >= move->rightBound.x) move->MoveLeft();
}

void AIActionPatrolJumpHorizontal::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionPatrolJumpHorizontal");
  if (move == nullptr || move->moveDirection != MoveDirection::None) return;
  move->SetForce(HopForce(*move, Sign(move->facingDirection)), false);
  PlayOnRoot(brain->Player(), move->moveSound);
  move->moveState = MoveState::EffectByForce;
}

// Ticks only turn the enemy at its bounds; the push comes from OneTimeAction, which reads
// facingDirection, so a new facing takes effect at a later entry.
void AIActionPatrolJumpHorizontal::PerformAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionPatrolJumpHorizontal");
  if (move == nullptr) return;
  if (X(brain->Player()) <= move->leftBound.x) {
    move->SetDisplaySign(1);
    move->facingDirection = FacingDirection::Right;
  }
  if (X(brain->Player()) >= move->rightBound.x) {
    move->SetDisplaySign(-1);
    move->facingDirection = FacingDirection::Left;
  }
}

void AIActionFlipDirection::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionFlipDirection");
  if (move == nullptr) return;
  if (move->moveDirection == MoveDirection::Right) {
    move->MoveLeft();
  } else if (move->moveDirection == MoveDirection::Left) {
    move->MoveRight();
  }
}

void AIActionFlipIdleDirection::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionFlipIdleDirection");
  if (move == nullptr) return;
  engine::Transform* target = TargetOf(brain, move, this, "AIActionFlipIdleDirection");
  if (target == nullptr) return;
  // Turns towards the target without walking. At equal x neither branch runs and the old facing
  // stays.
  const float xe = X(brain->Player());
  const float xp = target->position().x;
  if (xe < xp) {
    move->facingDirection = FacingDirection::Right;
    move->SetDisplaySign(1);
  } else if (xe > xp) {
    move->facingDirection = FacingDirection::Left;
    move->SetDisplaySign(-1);
  }
}

// Turns round and jumps the new way in one step. A facing other than Right is handled as left, and
// each branch changes force, display and stored facing together so that they agree.
void AIActionFlipJumpDirection::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionFlipJumpDirection");
  if (move == nullptr) return;
  engine::Vector2 force;
  if (move->facingDirection == FacingDirection::Right) {
    move->SetDisplaySign(-1);
    force = HopForce(*move, -1);
    move->facingDirection = FacingDirection::Left;
  } else {
    move->SetDisplaySign(1);
    force = HopForce(*move, 1);
    move->facingDirection = FacingDirection::Right;
  }
  move->SetForce(force, false);
  move->moveState = MoveState::EffectByForce;
}

// Chooses the side once, on entry; a target that later passes the enemy is not followed until the
// state is entered again. Equal x counts as left.
void AIActionChasePlayer::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionChasePlayer");
  if (move == nullptr) return;
  engine::Transform* target = TargetOf(brain, move, this, "AIActionChasePlayer");
  if (target == nullptr) return;
  if (X(brain->Player()) < target->position().x) {
    move->MoveRight();
  } else {
    move->MoveLeft();
  }
}

// Chooses the side again on each tick, so it follows a target that crosses over. At equal x both
// calls run and MoveLeft has the last word. Having no target is not reported here.
void AIActionChaseToDie::PerformAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionChaseToDie");
  if (move == nullptr || move->PlayerPos() == nullptr) return;
  const float xp = move->PlayerPos()->position().x;
  if (X(brain->Player()) <= xp) move->MoveRight();
  if (X(brain->Player()) >= xp) move->MoveLeft();
}

void AIActionSetForce::OneTimeAction(AIBrain* brain) {
  Character* root = brain->Player();
  if (root == nullptr || !root->move) return;
  root->move->SetForce(force * Sign(root->FacingDirection()), false);
}

void AIActionSetForce::Reflect(engine::TypeBuilder<AIActionSetForce>& t) {
  t.Base<AIAction>().Field("force", &AIActionSetForce::force);
}

void AIActionSetTargetToPlayer::OneTimeAction(AIBrain* brain) {
  Character* root = RootOf(brain, this, "AIActionSetTargetToPlayer");
  if (root == nullptr) return;
  engine::GameObject* player = engine::GameObject::FindWithTag(PLAYER_TAG);
  // With no object tagged as the player, the target is set to null rather than left at an old one.
  root->SetTarget(player != nullptr ? player->transform() : nullptr);
}

void AIActionGrowl::OneTimeAction(AIBrain* brain) {
  Character* root = RootOf(brain, this, "AIActionGrowl");
  if (root == nullptr) return;
  if (root->animator) root->animator->PlayAttack(true, 0);
  if (root->attack) PlayOnRoot(root, root->attack->attackSound);
  // Turns the display towards the target but leaves facingDirection alone, so a later hop still
  // reads the old facing. Equal x gives -1.
  if (root->move && root->move->PlayerPos() != nullptr)
    root->move->SetDisplaySign(X(root) < root->move->PlayerPos()->position().x ? 1.0f : -1.0f);
}

void AIActionWakeUp::OneTimeAction(AIBrain* brain) {
  Character* root = RootOf(brain, this, "AIActionWakeUp");
  if (root == nullptr) return;
  if (root->move) root->move->Growling = true;
  if (root->animator) root->animator->PlayWakeUp(false);
}

void AIActionSleepIdle::OnEnterState(AIBrain* brain) {
  // The base call is what runs OneTimeAction; an override without it would drop that step.
  AIAction::OnEnterState(brain);
  Character* root = RootOf(brain, this, "AIActionSleepIdle");
  if (root == nullptr) return;
  if (root->animator) root->animator->PlayIdle(true, 0);
  if (root->move) root->move->Growling = false;
}

void AIActionSleepIdle::PerformAction(AIBrain* brain) {
  Character* root = brain->Player();
  if (root == nullptr || !root->move || !root->move->idleSound || !root->simpleAudio) return;
  // Plays the idle sound again only once the source has fallen silent; without the check, each
  // tick would call Play over a sound still running.
  if (!root->simpleAudio->IsPlaying()) root->simpleAudio->Play(root->move->idleSound, false);
}

void AIActionUp::OneTimeAction(AIBrain* brain) {
  Movement* move = MoverOf(brain, this, "AIActionUp");
  if (move == nullptr) return;
  Character* root = brain->Player();
  move->moveState = MoveState::Idle;
  move->moveDirection = MoveDirection::None;
  // The old facing is read before it is overwritten, as both the new facing and the display sign
  // come from it: Right becomes Left with sign -1.
  const bool wasRight = move->facingDirection == FacingDirection::Right;
  move->facingDirection = wasRight ? FacingDirection::Left : FacingDirection::Right;
  move->SetDisplaySign(wasRight ? -1.0f : 1.0f);
  // Shows the health icon that AIActionBossDown hides after its delay.
  if (root->health && root->health->icon) root->health->icon->SetActive(true);
  if (root->animator) root->animator->PlayWakeUp(false);
}

void AIActionLayDown::OneTimeAction(AIBrain* brain) {
  if (Movement* move = MoverOf(brain, this, "AIActionLayDown")) move->LayDown(timeToLayDown);
}

void AIActionLayDown::Reflect(engine::TypeBuilder<AIActionLayDown>& t) {
  t.Base<AIAction>().Field("timeToLayDown", &AIActionLayDown::timeToLayDown);
}

void AIActionShoot::OneTimeAction(AIBrain* brain) {
  if (Attack* attack = AttackOf(brain, this, "AIActionShoot")) attack->Shoot(true);
}

void AIActionStartAttack::OneTimeAction(AIBrain* brain) {
  if (Attack* attack = AttackOf(brain, this, "AIActionStartAttack")) attack->StartAttack();
}

void AIActionSpawnObject::OneTimeAction(AIBrain* brain) {
  // Template and spawn point are both checked before anything is made, so a failed lookup leaves
  // no object behind.
  if (!prefab) {
    brain->ReportMissing(this, "AIActionSpawnObject", "template");
    return;
  }
  engine::Transform* at =
      spawnTransform.empty() ? brain->transform() : brain->transform()->Find(spawnTransform);
  if (at == nullptr) {
    brain->ReportMissing(this, "AIActionSpawnObject", "spawn point");
    return;
  }
  // The object becomes a child of the brain's transform, whichever spawn point is used, and is
  // then moved to that point's position.
  engine::GameObject* made = engine::Instantiate(prefab, brain->transform());
  if (made != nullptr) made->transform()->SetPosition(at->position());
}

void AIActionSpawnObject::Reflect(engine::TypeBuilder<AIActionSpawnObject>& t) {
  t.Base<AIAction>()
      .Field("prefab", &AIActionSpawnObject::prefab)
      .Field("spawnTransform", &AIActionSpawnObject::spawnTransform);
}

void AIActionFlyPatrol::OneTimeAction(AIBrain* brain) {
  if (Fly* fly = FlyerOf(brain, this, "AIActionFlyPatrol")) fly->Auto();
}

void AIActionFlyChaseTarget::OneTimeAction(AIBrain* brain) {
  if (Fly* fly = FlyerOf(brain, this, "AIActionFlyChaseTarget")) fly->ChaseTarget();
}

// Drives the members of the group directly, not just the enemy that owns this brain. The side is
// chosen from each member's own x: with the target at 5, a member at 3 goes right and one at 5 or
// 8 goes left.
void AIActionGroupChasePlayer::PerformAction(AIBrain* brain) {
  MushroomGroup* group = brain->MushroomGroup();
  if (group == nullptr) {
    brain->ReportMissing(this, "AIActionGroupChasePlayer", "group");
    return;
  }
  if (group->TargetPos() == nullptr) {
    brain->ReportMissing(this, "AIActionGroupChasePlayer", "target");
    return;
  }
  const float xt = group->TargetPos()->position().x;
  for (const auto& member : group->MushroomMovements) {
    if (!member) continue;
    member->Growling = true;
    if (member->transform()->position().x < xt) {
      member->MoveRight();
    } else {
      member->MoveLeft();
    }
  }
}

void AIActionGroupIdle::PerformAction(AIBrain* brain) {
  MushroomGroup* group = brain->MushroomGroup();
  if (group == nullptr) {
    brain->ReportMissing(this, "AIActionGroupIdle", "group");
    return;
  }
  for (const auto& member : group->MushroomMovements) {
    if (!member) continue;
    member->moveDirection = MoveDirection::None;
    // A member in the air loses its direction at once but keeps its move state; a later tick sets
    // Idle after it has landed. CheckGround is not asked while Jumping is set.
    if (!member->Jumping && member->CheckGround()) member->moveState = MoveState::Idle;
  }
  for (const auto& animator : group->MushroomAnimator) {
    if (animator) animator->PlayIdle(true, 0);
  }
}

// Each line makes a static registrar that files a factory under the type's registered name.
// Without its line a class can still be built in code, but AIAction::Create and Shared return null
// for its name.
GAME_REGISTER_ACTION(AIActionPatrol)
GAME_REGISTER_ACTION(AIActionPatrolJumpHorizontal)
GAME_REGISTER_ACTION(AIActionFlipDirection)
GAME_REGISTER_ACTION(AIActionFlipIdleDirection)
GAME_REGISTER_ACTION(AIActionFlipJumpDirection)
GAME_REGISTER_ACTION(AIActionChasePlayer)
GAME_REGISTER_ACTION(AIActionChaseToDie)
GAME_REGISTER_ACTION(AIActionSetForce)
GAME_REGISTER_ACTION(AIActionSetTargetToPlayer)
GAME_REGISTER_ACTION(AIActionGrowl)
GAME_REGISTER_ACTION(AIActionWakeUp)
GAME_REGISTER_ACTION(AIActionSleepIdle)
GAME_REGISTER_ACTION(AIActionUp)
GAME_REGISTER_ACTION(AIActionLayDown)
GAME_REGISTER_ACTION(AIActionShoot)
GAME_REGISTER_ACTION(AIActionStartAttack)
GAME_REGISTER_ACTION(AIActionSpawnObject)
GAME_REGISTER_ACTION(AIActionFlyPatrol)
GAME_REGISTER_ACTION(AIActionFlyChaseTarget)
GAME_REGISTER_ACTION(AIActionGroupChasePlayer)
GAME_REGISTER_ACTION(AIActionGroupIdle)

}  // namespace game
