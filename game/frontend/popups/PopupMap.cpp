/*
 * Shows a chapter's levels one page at a time. Init copies the chapter's record and picks the
 * opening page, InitPage fills the cells for _pageIndex, and the next and previous buttons only
 * move that index and call InitPage again. The cells are given a pointer into currentChapterInfo,
 * so Init replaces the record first and refills the cells afterwards.
 */
#include "game/frontend/popups/PopupMap.h"

#include "game/data/GameDataManager.h"
#include "game/frontend/SoundMenu.h"
#include "game/frontend/popups/LevelItem.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupMap)

void PopupMap::Reflect(engine::TypeBuilder<PopupMap>& t) {
  t.Base<BasePopup>()
      .Field("levelList", &PopupMap::levelList)
      .Field("nextButton", &PopupMap::nextButton)
      .Field("prevButton", &PopupMap::prevButton)
      .Field("backButton", &PopupMap::backButton);
}

void PopupMap::Awake() {
  if (nextButton) nextButton->onClick.AddListener([this] { OnNextButtonClick(); });
  if (prevButton) prevButton->onClick.AddListener([this] { OnPrevButtonClick(); });
  if (backButton) backButton->onClick.AddListener([this] { OnBackButtonClick(); });
}

void PopupMap::Init(int chapter) {
  GameDataManager* data = GameDataManager::Instance();
  _missionData = data != nullptr ? data->missionData : nullptr;
  _chapterIndex = chapter;
  currentChapterInfo.reset();
  if (_missionData) {
    for (const ChapterInfo& info : _missionData->missionList) {
      if (info.chapter == chapter) {
        currentChapterInfo = info;
        break;
      }
    }
  }
  const int progressChapter = data != nullptr ? data->GetCurrentChapter() : 1;
  const int progressMission = data != nullptr ? data->GetCurrentMission() : 1;
  const int missions = currentChapterInfo ? static_cast<int>(currentChapterInfo->missionList.size()) : 0;
  const int n = chapter < progressChapter ? missions : progressMission;
  // Missions count from 1 and pages from 0, hence n - 1: mission 15 gives 14 / 15 = page 0,
  // mission 16 gives 15 / 15 = page 1. A finished chapter without missions has n = 0 and stays on
  // page 0.
  _pageIndex = n > 0 ? (n - 1) / PAGE_SIZE : 0;
  InitPage();
}

void PopupMap::InitPage() {
  const ChapterInfo* chapter = currentChapterInfo ? &*currentChapterInfo : nullptr;
  engine::Ref<PopupMap> self = this;
  for (size_t i = 0; i < levelList.size(); ++i) {
    if (!levelList[i]) continue;
    // The index runs on across pages: on page 1 the first cell gets 0 + 15 * 1 = 15. The callback
    // lets a cell close this map.
    levelList[i]->Init(chapter, static_cast<int>(i) + PAGE_SIZE * _pageIndex, [self] {
      if (self) self->Close();
    });
  }
  if (chapter != nullptr) {
    const int s = static_cast<int>(chapter->missionList.size());
    // (s - 1) / PAGE_SIZE is the last page: 30 missions give 29 / 15 = 1, so next disappears on
    // page 1, while 31 missions give a page 2.
    if (nextButton) nextButton->gameObject()->SetActive(s > 0 && _pageIndex < (s - 1) / PAGE_SIZE);
    if (prevButton) prevButton->gameObject()->SetActive(_pageIndex > 0);
  } else {
    if (nextButton) nextButton->gameObject()->SetActive(false);
    if (prevButton) prevButton->gameObject()->SetActive(true);
  }
}

void PopupMap::OnNextButtonClick() {
  if (!isOpen()) return;
  ++_pageIndex;
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayNextPage();
  InitPage();
}

void PopupMap::OnPrevButtonClick() {
  // Keeps the index from going below 0, where InitPage would hand negative indices to the cells.
  if (!isOpen() || _pageIndex <= 0) return;
  --_pageIndex;
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayNextPage();
  InitPage();
}

void PopupMap::OnBackButtonClick() {
  if (!isOpen()) return;
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayMenuBGM();
  Close();
}

}  // namespace game
