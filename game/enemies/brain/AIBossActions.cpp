/*
 * Runs the boss's shots, dives, rolls and stuns. An action does its immediate part in
 * OneTimeAction and hands the delayed part to After, whose callback receives the boss and looks
 * its parts up again. The arc volleys are a scheduler routine instead, held in the brain's slot
 * for that action and killed on exit. Shot count, aim flag, speed and damage layers live on the
 * boss's own parts, and the exit hooks reset them.
 */
#include "game/enemies/brain/AIBossActions.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Attack.h"
#include "game/enemies/Character.h"
#include "game/enemies/Health.h"
#include "game/enemies/Movement.h"
#include "game/enemies/brain/AIBrain.h"
#include "game/foundation/SimpleAudio.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

namespace {
// A delayed call on real time that stops with the boss: not after its object is gone, not after
// its death. The call is kept by value (not in a std::function), so that the delayed call holds it
// in place.
template <class Call>
void After(AIBrain* brain, float seconds, Call call) {
  engine::Ref<Character> root = brain->Player();
  engine::Tweens::DelayedCall(
      seconds,
      [root, call = std::move(call)] {
        // Tested when the delay ends, not when it starts, so a boss that died during the wait runs
        // nothing. The callback may rely on a non-null boss, but must test the parts it uses.
        if (root && !root->IsDead()) call(root.get());
      },
      true)
      ->SetOwner(brain);
}

void PlayOnRoot(Character* root, const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && root->simpleAudio) root->simpleAudio->Play(clip, false);
}

void SetGrowling(Character* root) {
  if (root->move) root->move->Growling = true;
}

void MoveByFacing(Character* root) {
  if (!root->move) return;
  if (root->move->facingDirection == FacingDirection::Right) {
    root->move->MoveRight();
  } else {
    root->move->MoveLeft();
  }
}

// The player's and the boss's colliders stop touching for the rest of the level.
void IgnorePlayer(Character* root) {
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr || !level->player || !root->move) return;
  auto* playerCollider = level->player->GetComponent<engine::Collider2D>();
  if (playerCollider != nullptr && root->move->collider() != nullptr)
    engine::Physics2D::IgnoreCollision(playerCollider, root->move->collider(), true);
}

Character* BossOf(AIBrain* brain, const AIAction* action, const char* typeName) {
  Character* root = brain->Player();
  if (root == nullptr) brain->ReportMissing(action, typeName, "enemy root");
  return root;
}

// Fires one arc per target point, with attack->ShootTime as both counter and index: a total of 6
// uses points 0 to 5. The loop condition is read again after each wait, so death, a lost attack or
// a cleared aimTarget ends the volleys.
engine::Routine ShootVolleys(engine::Ref<Character> root, engine::Ref<Attack> attack, int32_t shootTotal) {
  co_await engine::Scheduler::WaitForSeconds(AIActionBossShoot::FIRST_VOLLEY_DELAY);
  while (attack && root && !root->IsDead() && attack->aimTarget && attack->ShootTime < shootTotal) {
    const auto index = static_cast<size_t>(attack->ShootTime);
    // Guards against fewer points than shots: with 4 points and a total of 6, the fifth shot has
    // index 4, so the routine warns and ends.
    if (index >= attack->SpecialBulletTarget().size() || !attack->SpecialBulletTarget()[index]) {
      engine::Debug::LogWarning("AIActionBossShoot on \"{}\": no target point {} of {}; the volleys stop",
                                root->gameObject()->name, index, shootTotal);
      co_return;
    }
    attack->SetTarget(attack->SpecialBulletTarget()[index].get());
    attack->ShootParabola();
    ++attack->ShootTime;
    co_await engine::Scheduler::WaitForSeconds(attack->bulletDelay);
  }
}
}  // namespace

void AIActionBossDoubleShoot::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossDoubleShoot");
  if (root == nullptr) return;
  SetGrowling(root);
  if (root->animator) root->animator->PlayPrepareShoot(false);
  // Copied to a local so that the delayed call does not need this action object later.
  const float between = delayBetweenShots;
  engine::Ref<AIBrain> owner = brain;
  After(brain, SHOOT_DELAY, [owner, between](Character* boss) {
    if (!boss->attack || !owner) return;
    boss->attack->Shoot(true);
    // Started from inside the first callback, so its delay counts from the first shot: with the
    // default values the shots come 0.7 and 1.2 seconds after entry.
    After(owner.get(), between, [](Character* again) {
      if (again->attack) again->attack->Shoot(true);
    });
  });
  if (root->move) PlayOnRoot(root, root->move->appearSound);
}

void AIActionBossDoubleShoot::Reflect(engine::TypeBuilder<AIActionBossDoubleShoot>& t) {
  t.Base<AIAction>().Field("delayBetweenShots", &AIActionBossDoubleShoot::delayBetweenShots);
}

void AIActionBossShootFireBall::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossShootFireBall");
  if (root == nullptr) return;
  if (root->animator) root->animator->PlayPrepareShoot(false);
  After(brain, SHOOT_DELAY, [](Character* boss) {
    if (boss->animator) boss->animator->PlayAttack(false, 0);
    if (boss->attack) boss->attack->Shoot(true);
  });
  if (root->move) PlayOnRoot(root, root->move->appearSound);
  SetGrowling(root);
}

void AIActionBossShoot::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossShoot");
  if (root == nullptr) return;
  if (!root->attack) {
    brain->ReportMissing(this, "AIActionBossShoot", "attack");
    return;
  }
  if (root->animator) root->animator->PlayPrepareShoot(false);
  // A reference to the brain's own slot, so the new handle is stored where OnExitState finds it. A
  // routine still running there is killed before it is replaced.
  engine::Scheduler::Handle& running = brain->RoutineOf(this);
  engine::Scheduler::Kill(running);
  running = engine::Scheduler::Run(brain, ShootVolleys(root, root->attack, shootTotal));
  // Must be true before the routine first tests it, or no volley is fired; the routine waits
  // FIRST_VOLLEY_DELAY before that test.
  root->attack->aimTarget = true;
}

void AIActionBossShoot::OnExitState(AIBrain* brain) {
  engine::Scheduler::Kill(brain->RoutineOf(this));
  Character* root = brain->Player();
  if (root == nullptr || !root->attack) return;
  // Entry does not reset the count, so this is what makes the next entry start at the first target
  // point.
  root->attack->ShootTime = 0;
  root->attack->aimTarget = false;
}

void AIActionBossShoot::Reflect(engine::TypeBuilder<AIActionBossShoot>& t) {
  t.Base<AIAction>().Field("shootTotal", &AIActionBossShoot::shootTotal);
}

void AIActionBossDown::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossDown");
  if (root == nullptr) return;
  if (root->animator) root->animator->PlayPrepareRoll(false);
  After(brain, DIVE_DELAY, [](Character* boss) {
    MoveByFacing(boss);
    if (boss->move) PlayOnRoot(boss, boss->move->undergroundSound);
    if (boss->health && boss->health->icon) boss->health->icon->SetActive(false);
    if (boss->move) boss->move->BossRollEffect(false);
  });
  if (root->move) {
    root->move->BossRollEffect(true);
    // Paired with the division in OnExitState: a maxSpeed of 4 becomes 6 for the state and 4 again
    // after it. Change both together, or the speed drifts with each entry.
    root->move->maxSpeed *= SPEED_FACTOR;
  }
  IgnorePlayer(root);
}

void AIActionBossDown::OnExitState(AIBrain* brain) {
  Character* root = brain->Player();
  if (root == nullptr) return;
  if (root->move) root->move->maxSpeed /= SPEED_FACTOR;
  // Only the source: the sound object itself stays active for later sounds.
  engine::AudioSource* source = root->simpleAudio ? root->simpleAudio->source() : nullptr;
  // Silences whatever this source is playing, normally the underground sound begun by the delayed
  // call.
  if (source != nullptr && source->isPlaying()) source->Stop();
}

// Like the dive, but speed, icon and roll effect stay untouched, so no exit hook is needed to
// restore them.
void AIActionBossRoll::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossRoll");
  if (root == nullptr) return;
  if (root->animator) root->animator->PlayPrepareRoll(false);
  After(brain, ROLL_DELAY, [](Character* boss) {
    MoveByFacing(boss);
    if (boss->move) PlayOnRoot(boss, boss->move->undergroundSound);
  });
  IgnorePlayer(root);
}

void AIActionBossStun::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossStun");
  if (root == nullptr) return;
  if (Movement* move = root->move.get()) {
    move->moveState = MoveState::Idle;
    move->moveDirection = MoveDirection::None;
    const bool wasRight = move->facingDirection == FacingDirection::Right;
    move->facingDirection = wasRight ? FacingDirection::Left : FacingDirection::Right;
    move->SetDisplaySign(wasRight ? -1.0f : 1.0f);
  }
  if (root->animator) root->animator->PlayStun(true);
}

// Plays the stun animation without stopping or turning the boss. The inherited enter and exit
// hooks still open and close the damage layers.
void AIActionBossStun2::OneTimeAction(AIBrain* brain) {
  Character* root = BossOf(brain, this, "AIActionBossStun2");
  if (root != nullptr && root->animator) root->animator->PlayStun(true);
}

void AIActionBossStun::OnEnterState(AIBrain* brain) {
  // Dispatches to the OneTimeAction of the actual class, so AIActionBossStun2 gets its own version
  // here.
  AIAction::OnEnterState(brain);
  // Layer numbers depend on the names alone, not on one boss, so the shared action can hold them
  // for the exit hook.
  _characterLayer = engine::LayerMask::NameToLayer(CHARACTER_LAYER);
  _bulletLayer = engine::LayerMask::NameToLayer(BULLET_LAYER);
  Character* root = brain->Player();
  if (root == nullptr) return;
  if (root->move && root->move->stunEffect) root->move->stunEffect->SetActive(true);
  if (!root->health) return;
  // Stomps come from the player's layer, hits from its bullets' layer; a bullet among the stomp
  // candidates would never hurt the boss.
  if (_characterLayer >= 0) root->health->layerCauseDamage.value |= 1 << _characterLayer;
  // Adds one bit and keeps the others: layer 3 adds 8, so a mask of 2 becomes 10. A negative
  // number is skipped, as it cannot be used as a shift.
  if (_bulletLayer >= 0) root->health->bulletLayer.value |= 1 << _bulletLayer;
}

void AIActionBossStun::OnExitState(AIBrain* brain) {
  Character* root = brain->Player();
  if (root == nullptr) return;
  if (root->move && root->move->stunEffect) root->move->stunEffect->SetActive(false);
  if (!root->health) return;
  // Clears just the bit set on entry: with layer 3, a mask of 10 goes back to 2.
  if (_characterLayer >= 0) root->health->layerCauseDamage.value &= ~(1 << _characterLayer);
  if (_bulletLayer >= 0) root->health->bulletLayer.value &= ~(1 << _bulletLayer);
}

GAME_REGISTER_ACTION(AIActionBossDoubleShoot)
GAME_REGISTER_ACTION(AIActionBossShootFireBall)
GAME_REGISTER_ACTION(AIActionBossShoot)
GAME_REGISTER_ACTION(AIActionBossDown)
GAME_REGISTER_ACTION(AIActionBossRoll)
GAME_REGISTER_ACTION(AIActionBossStun)
GAME_REGISTER_ACTION(AIActionBossStun2)

}  // namespace game
