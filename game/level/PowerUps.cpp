/*
 * Switches booster and power-up effects on at once and hands RunTimed a closure that switches them
 * off when the time is up. Durations come from the boost table through Entry, except for the heal,
 * which has no duration and needs no table. The closures hold Refs and test them before use,
 * because the level or the player may be gone when a count ends. Buy pauses the level around the
 * purchase popup and leaves what follows a purchase to its caller.
 */
#include "game/level/PowerUps.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/data/BoostData.h"
#include "game/data/GameDataManager.h"
#include "game/level/GamePlayController.h"
#include "game/level/HudCounters.h"
#include "game/level/InGamePopups.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/CharacterMovement.h"

namespace game {

GamePlayController* PowerUps::Level() const { return GetComponent<GamePlayController>(); }

const Boost* PowerUps::Entry(Currency type) const {
  const GamePlayController* level = Level();
  if (level == nullptr || !level->boostData) {
    engine::Debug::LogWarning(
        "PowerUps: no boost table (the level runs without a data manager); {} does nothing",
        engine::EnumName(type));
    return nullptr;
  }
  const Boost* entry = level->boostData->Find(type);
  if (entry == nullptr)
    engine::Debug::LogError("PowerUps: the boost table has no entry for {}", engine::EnumName(type));
  return entry;
}

// The handle of the count is not kept, so nothing here can stop or extend a count once it runs.
// The level is the routine's owner.
void PowerUps::RunTimed(float duration, std::function<void(float)> progress, std::function<void()> end) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  auto report = [duration, progress = std::move(progress)](float t) {
    // Elapsed seconds become a fraction: 2.5 of 10 gives 0.25. A duration of 0 reports 1 instead
    // of dividing by zero, and an empty `progress` is allowed.
    if (progress) progress(duration > 0 ? t / duration : 1.0f);
  };
  engine::Scheduler::Run(level, level->CountTime(duration, 0, report, std::move(end), nullptr));
}

// The level is paused first, so each way out has to resume it: no popups, a purchase, or a close
// without one. Only the purchase runs `callback`.
void PowerUps::Buy(Currency type, std::function<void()> callback) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  level->Pause(true);
  InGamePopups* popups = InGamePopups::Current();
  if (popups == nullptr) {
    engine::Debug::LogWarning("PowerUps: no in-level popups to buy {} from; resuming",
                              engine::EnumName(type));
    level->Resume();
    return;
  }
  engine::Ref<GamePlayController> self = level;
  popups->ShowBuyBoost(
      type,
      [self, callback = std::move(callback)] {
        if (!self) return;
        // Play resumes before the callback, so whatever it starts begins in a running level.
        self->Resume();
        if (callback) callback();
      },
      [self] {
        if (self) self->Resume();
      });
}

void PowerUps::Use(Currency type, std::function<void(float)> callback) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  CharacterController* player = level->player.get();
  engine::Ref<GamePlayController> self = level;
  if (type == Currency::Heal) {
    // No timer: the heal is at once, and the HUD follows the player's points.
    if (player != nullptr) player->Heal(HEAL_AMOUNT);
    // The player's points after the heal are the truth for the icons. Without a player's health
    // component the HUD raises its own count instead, capped by MaxHitPoints.
    if (player != nullptr && player->health) {
      level->hud().ShowHitPoints(player->health->currentHp);
    } else {
      level->hud().Heal(HEAL_AMOUNT);
    }
    return;
  }
  // Other currencies leave before the table lookup, so they log nothing. This also means the
  // switch's default case can only be Bomb.
  if (type != Currency::InfinityBullet && type != Currency::Shield && type != Currency::Bomb) return;
  const Boost* entry = Entry(type);
  if (entry == nullptr) return;
  engine::Ref<CharacterController> hero = player;
  std::function<void()> end;
  switch (type) {
    case Currency::InfinityBullet:
      if (hero) hero->ActiveInfiniteBullet(true);
      // While this flag is set ShowAmmo returns early, so ammo picked up meanwhile is counted
      // without overwriting the infinity sign.
      level->activeInfiniteBullet = true;
      if (level->bulletCountText) {
        level->bulletCountText->transform()->SetLocalRotation(INFINITE_AMMO_ROTATION);
        level->bulletCountText->SetText(INFINITE_AMMO_TEXT);
      }
      end = [self, hero] {
        // The hero is switched back before the level is tested, as each Ref may be empty without
        // the other.
        if (hero) hero->ActiveInfiniteBullet(false);
        if (!self) return;
        // Must come before ShowAmmo, which writes nothing while the flag is set.
        self->activeInfiniteBullet = false;
        if (self->bulletCountText) self->bulletCountText->transform()->SetLocalRotation(0);
        if (GameDataManager::Instance() != nullptr) self->hud().ShowAmmo();
      };
      break;
    case Currency::Shield:
      if (hero) hero->Shield(true);
      end = [hero] {
        if (hero) hero->Shield(false);
      };
      break;
    default:
      if (hero) hero->ActiveFireball(true);
      end = [hero] {
        if (hero) hero->ActiveFireball(false);
      };
      break;
  }
  // `entry` is read here only for its duration; the closures do not hold it.
  RunTimed(entry->duration, std::move(callback), std::move(end));
}

// Without a table entry nothing is switched on, so no effect can start that has no count to end
// it. Entry copes with an absent level itself, which is why it may be called before the check.
void PowerUps::CollectMagnet() {
  GamePlayController* level = Level();
  const Boost* entry = Entry(Currency::Magnet);
  if (level == nullptr || entry == nullptr) return;
  if (level->player) level->player->ActiveMagnet(true);
  if (level->magnetIcon) level->magnetIcon->SetActive(true);
  engine::Ref<GamePlayController> self = level;
  RunTimed(
      entry->duration,
      [self](float fill) {
        // The fill grows from 0 to 1 as time passes, and the end sets it back to 0 for the next
        // pick-up.
        if (self && self->magnetDuration) self->magnetDuration->SetFillAmount(fill);
      },
      [self] {
        if (!self) return;
        if (self->player) self->player->ActiveMagnet(false);
        if (self->magnetIcon) self->magnetIcon->SetActive(false);
        if (self->magnetDuration) self->magnetDuration->SetFillAmount(0);
      });
}

// Follows the same course as CollectMagnet, with the speed icon and its fill.
void PowerUps::CollectSpeedBoost() {
  GamePlayController* level = Level();
  const Boost* entry = Entry(Currency::Speed);
  if (level == nullptr || entry == nullptr) return;
  if (level->player) level->player->ActiveBoostSpeed(true);
  if (level->speedIcon) level->speedIcon->SetActive(true);
  engine::Ref<GamePlayController> self = level;
  RunTimed(
      entry->duration,
      [self](float fill) {
        if (self && self->speedDuration) self->speedDuration->SetFillAmount(fill);
      },
      [self] {
        if (!self) return;
        if (self->player && self->player->movement) {
          // The end puts the movement's maxSpeed back to normalSpeed() directly, rather than
          // through the player's ActiveBoostSpeed.
          self->player->movement->maxSpeed = self->player->movement->normalSpeed();
        }
        if (self->speedIcon) self->speedIcon->SetActive(false);
        if (self->speedDuration) self->speedDuration->SetFillAmount(0);
      });
}

ENGINE_REGISTER_TYPE(PowerUps)

}  // namespace game
