/*
 * Decides at the first frame whether the star was already taken, and records the pick-up when it
 * is touched. The id from `UniqueID` is the storage key for both steps.
 */
#include "game/mechanisms/items/StarItem.h"

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/UniqueID.h"
#include "game/level/GamePlayController.h"

namespace game {

void StarItem::FirstFrame() {
  if (const auto* unique = GetComponent<UniqueID>()) ID = unique->ID;
  engine::Debug::Log("star ID: {}", ID);
  if (ID.empty()) {
    engine::Debug::LogWarning("StarItem on \"{}\" has no UniqueID; its pick-up is not remembered",
                              gameObject()->name);
  } else if (engine::PlayerPrefs::HasKey(ID)) {
    if (replaceTemplate) engine::Instantiate(replaceTemplate, transform()->position());
    // A taken star switches itself off and skips the base set-up.
    gameObject()->SetActive(false);
    return;
  }
  Item::FirstFrame();
}

void StarItem::Triggered(engine::Collider2D* /*other*/) {
  PickUpEffects();
  // Without an id there is no key of its own to write, so the star still counts but leaves no
  // record.
  if (!ID.empty()) engine::PlayerPrefs::SetString(ID, TAKEN_VALUE);
  if (GamePlayController* level = Level()) level->CollectStar(1, IconTransform(), ID);
}

ENGINE_REGISTER_TYPE(StarItem)

}  // namespace game
