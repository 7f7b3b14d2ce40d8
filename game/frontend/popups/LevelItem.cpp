/*
 * Fills one reusable map cell from a chapter entry and the player's progress, then handles its
 * tap. Init takes one of three paths: a placeholder without a chapter, a hidden cell for an index
 * outside the mission list, or a full cell whose lock state and stars come from the data manager.
 * OnMissionSelect uses the mission copied by Init, so Init has to come first.
 */
#include "game/frontend/popups/LevelItem.h"

#include "engine/core/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/foundation/BasePopup.h"
#include "game/frontend/PopupMenuController.h"

namespace game {

ENGINE_REGISTER_TYPE(LevelItem)

void LevelItem::Reflect(engine::TypeBuilder<LevelItem>& t) {
  t.Base<engine::Component>()
      .Field("button", &LevelItem::button)
      .Field("normal", &LevelItem::normal)
      .Field("boss", &LevelItem::boss)
      .Field("starObj", &LevelItem::starObj)
      .Field("starList", &LevelItem::starList)
      .Field("disableList", &LevelItem::disableList)
      .Field("levelText", &LevelItem::levelText)
      .Field("grayScale", &LevelItem::grayScale);
}

void LevelItem::Awake() {
  if (button) button->onClick.AddListener([this] { OnMissionSelect(); });
}

// Clearing the material undoes an earlier gray state, which a reused cell needs when it becomes
// unlocked.
void LevelItem::SetGray(bool gray) {
  for (const engine::Ref<engine::Image>& image : disableList) {
    if (image) image->material = gray ? grayScale : nullptr;
  }
}

// Every path sets the cell's active state, so a cell hidden for one chapter comes back for the
// next.
void LevelItem::Init(const ChapterInfo* chapterInfo, int missionIndex, Callback onClick) {
  onClickCallback = std::move(onClick);
  if (chapterInfo == nullptr) {
    gameObject()->SetActive(missionIndex == 0);
    if (missionIndex != 0) return;
    if (levelText) {
      levelText->SetText(COMING_SOON);
      levelText->gameObject()->SetActive(true);
    }
    if (button) button->SetInteractable(false);
    if (normal) normal->SetActive(true);
    if (boss) boss->SetActive(false);
    if (starObj) starObj->SetActive(false);
    SetGray(true);
    return;
  }
  GameDataManager* data = GameDataManager::Instance();
  // Without a data manager the progress falls back to chapter 1, mission 1.
  const int progressChapter = data != nullptr ? data->GetCurrentChapter() : 1;
  const int progressMission = data != nullptr ? data->GetCurrentMission() : 1;
  const int c = chapterInfo->chapter;
  const int s = static_cast<int>(chapterInfo->missionList.size());
  // The highest open mission id. With progress at chapter 2, mission 3, a chapter 1 of ten
  // missions gives 10 and chapter 2 gives 3. Chapter 3 also gives 3, which is why the unlock test
  // below compares the chapter as well.
  const int n = c < progressChapter ? s : progressMission;
  if (missionIndex < 0 || missionIndex >= s) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  _missionInfo = chapterInfo->missionList[static_cast<size_t>(missionIndex)];
  if (levelText) {
    levelText->SetText(_missionInfo.missionName);
    levelText->gameObject()->SetActive(!_missionInfo.isBoss);
  }
  if (normal) normal->SetActive(!_missionInfo.isBoss);
  if (boss) boss->SetActive(_missionInfo.isBoss);
  const bool unlocked = _missionInfo.missionId <= n && c <= progressChapter;
  if (button) button->SetInteractable(unlocked);
  if (starObj) {
    starObj->SetActive(true);
    // The scale is written for normal missions too, so a cell that showed a boss before returns to
    // 1.
    const float scale = _missionInfo.isBoss ? BOSS_STAR_SCALE : 1.0f;
    starObj->transform()->SetLocalScale({scale, scale, scale});
  }
  const int stars = data != nullptr ? data->GetLevelStar(c, _missionInfo.missionId) : 0;
  for (size_t i = 0; i < starList.size(); ++i) {
    // With 2 stars, entries 0 and 1 are lit and the rest are switched off.
    if (starList[i]) starList[i]->SetActive(static_cast<int>(i) < stars);
  }
  SetGray(!unlocked);
}

void LevelItem::OnMissionSelect() {
  // A second tap while the map closes would open the level-start popup twice.
  if (BasePopup* map = GetComponentInParent<BasePopup>(true); map != nullptr && !map->isOpen()) return;
  // The owner's callback runs before the level-start popup is requested, so the map can react
  // first.
  if (onClickCallback) onClickCallback();
  if (PopupMenuController* menu = PopupMenuController::Instance()) {
    menu->ShowPopupStartLevel(_missionInfo.missionName, _missionInfo.sceneName);
  }
}

}  // namespace game
