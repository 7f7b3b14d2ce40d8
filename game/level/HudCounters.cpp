/*
 * Changes the attempt's counts, which live on the GamePlayController of the same object, and
 * brings the matching icons or text up to date. No count is kept here, so each call looks the
 * controller up and does nothing without it. Ammo changes end in ShowAmmo and heals in
 * ShowHitPoints, so the display follows the stored numbers.
 */
#include "game/level/HudCounters.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"

namespace game {

GamePlayController* HudCounters::Level() const { return GetComponent<GamePlayController>(); }

// The player's own maxHp wins; the number of icons stands in while there is no player or it has no
// health component.
int HudCounters::MaxHitPoints() const {
  const GamePlayController* level = Level();
  if (level == nullptr) return 0;
  if (level->player && level->player->health) return level->player->health->maxHp;
  return static_cast<int>(level->listHPIcon.size());
}

void HudCounters::ShowHitPoints(int hitPoints) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  level->currentHp = hitPoints;
  // Icon i is lit while i <= hitPoints - 1: with 3 icons, 2 points light icons 0 and 1, and 0
  // points light none. An empty entry is skipped but keeps its place.
  for (size_t i = 0; i < level->listHPIcon.size(); ++i) {
    if (level->listHPIcon[i]) level->listHPIcon[i]->SetActive(static_cast<int>(i) <= hitPoints - 1);
  }
}

// Works from the controller's stored count and leaves the player's own points alone: 2 + 3 with a
// maximum of 4 shows 4.
void HudCounters::Heal(int value) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  ShowHitPoints(std::min(level->currentHp + value, MaxHitPoints()));
}

void HudCounters::ShowAmmo() {
  GamePlayController* level = Level();
  if (level == nullptr || !level->bulletCountText || level->activeInfiniteBullet) return;
  level->bulletCountText->SetText(std::to_string(level->currentBullet));
}

void HudCounters::ShowStoredStars(int count) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  for (int i = 0; i < count && i < static_cast<int>(level->listStarIcon.size()); ++i) {
    if (level->listStarIcon[static_cast<size_t>(i)])
      level->listStarIcon[static_cast<size_t>(i)]->SetActive(true);
  }
}

void HudCounters::Shoot() {
  GamePlayController* level = Level();
  if (level == nullptr || level->State == GameState::End) return;
  // Infinite ammo passes this check and skips the spending below, so the count is intact when the
  // booster ends.
  if (level->currentBullet == 0 && !level->activeInfiniteBullet) return;
  if (level->player) level->player->Shoot();
  if (!level->activeInfiniteBullet) {
    --level->currentBullet;
    ShowAmmo();
  }
}

void HudCounters::AddAmmo(int value) {
  GamePlayController* level = Level();
  if (level == nullptr) return;
  level->currentBullet += value;
  ShowAmmo();
}

bool HudCounters::AddStar(int value, engine::Transform* from, const std::string& id) {
  GamePlayController* level = Level();
  if (level == nullptr) return false;
  if (!level->AcceptsStar()) {
    // The star's own record, if it already wrote one, must not outlive a star that did not count.
    if (!id.empty() && engine::PlayerPrefs::HasKey(id)) {
      engine::PlayerPrefs::DeleteKey(id);
      engine::PlayerPrefs::Save();
    }
    return false;
  }
  level->collectedStar += value;
  level->starCollectedID.push_back(id);
  // A star with an empty id still counts but leaves no record.
  if (!id.empty()) {
    engine::PlayerPrefs::SetString(id, STAR_TAKEN_VALUE);
    engine::PlayerPrefs::Save();
  }
  // The new total picks the icon: a second star worth 1 makes the total 2 and lights icon 1. A
  // total beyond the icons has still counted, hence true.
  const int slot = level->collectedStar - 1;
  if (slot < 0 || slot >= static_cast<int>(level->listStarIcon.size())) return true;
  engine::GameObject* icon = level->listStarIcon[static_cast<size_t>(slot)].get();
  if (icon == nullptr) return true;
  // The icon starts at the star's place and flies to its parent's origin; without `from` it starts
  // where it already is.
  if (from != nullptr) icon->transform()->SetPosition(from->position());
  icon->SetActive(true);
  engine::Tweens::LocalMove(icon->transform(), engine::Vector3::zero(), STAR_FLY_TIME)
      ->SetEase(engine::Ease::Linear);
  return true;
}

ENGINE_REGISTER_TYPE(HudCounters)

}  // namespace game
