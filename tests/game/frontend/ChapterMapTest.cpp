// Chapters and the level map: lock rules against the progress, the page the map opens on, the cells
// of a short last page, boss cells, stars, and a progress chapter missing from the table.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/foundation/PopupController.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/popups/LevelItem.h"
#include "game/frontend/popups/PopupChapter.h"
#include "game/frontend/popups/PopupLevelStart.h"
#include "game/frontend/popups/PopupMap.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using game::ChapterInfo;
using game::LevelItem;

// Fixture that wires the chapter popup and the map popup from bare objects under one facade. A
// test first calls UseTable and Progress, then opens a popup through the facade and reads the
// cells with the small helpers below.
class ChapterMapTest : public frontend_tests::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    grey = std::make_shared<engine::Material>();
    engine::GameObject* facadeObject = engine::GameObject::Create("Popups");
    // Inactive while its references are filled in, so the controllers come to life at the
    // SetActive(true) below with the popups already in place.
    facadeObject->SetActive(false);
    facade = facadeObject->AddComponent<game::PopupMenuController>();
    popups = facadeObject->AddComponent<game::PopupController>();
    facade->popupLevelStart = MakePopup<game::PopupLevelStart>("LevelStart");
    // The chained assignment gives the facade its reference and keeps a typed pointer for the
    // tests.
    facade->popupChapter = chapter = MakePopup<game::PopupChapter>("Chapter");
    chapter->goButton = MakeButton("Go");
    chapter->nextButton = MakeButton("Next");
    chapter->prevButton = MakeButton("Prev");
    chapter->lockObj = engine::GameObject::Create("Lock");
    chapter->chapterNameText = MakeText("Name");
    chapter->lockImg.push_back(engine::GameObject::Create("Picture")->AddComponent<engine::Image>());
    chapter->grayScale = grey;
    chapter->lockColor = engine::Color::black();
    facade->popupMap = map = MakePopup<game::PopupMap>("Map");
    map->nextButton = MakeButton("MapNext");
    map->prevButton = MakeButton("MapPrev");
    // The map has one page worth of cells and fills them again for whichever page is shown, so a
    // cell index is a place on the page and not a mission number.
    for (int i = 0; i < game::PopupMap::PAGE_SIZE; ++i) {
      engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(i));
      cell->transform()->SetParent(map->transform(), false);
      auto* item = cell->AddComponent<LevelItem>();
      item->button = MakeButton("CellButton");
      item->levelText = MakeText("CellName");
      item->starObj = engine::GameObject::Create("Stars");
      for (int k = 0; k < 3; ++k) item->starList.push_back(engine::GameObject::Create("Star"));
      item->disableList.push_back(engine::GameObject::Create("Look")->AddComponent<engine::Image>());
      // Cells and chapter popup share this one material, so the locked look can be checked by
      // comparing pointers.
      item->grayScale = grey;
      map->levelList.push_back(item);
    }
    facadeObject->SetActive(true);
  }
  // A table of chapters with the given mission counts; every fifth mission of chapter 1 a boss.
  void UseTable(std::initializer_list<int> missionCounts) {
    // Chapters and missions are both numbered from 1. Scene names pad the mission to two digits:
    // mission 7 of chapter 2 is "2-07" and mission 12 is "2-12".
    auto table = std::make_shared<game::MissionData>();
    int number = 1;
    for (int count : missionCounts) {
      ChapterInfo info;
      info.chapter = number++;
      info.description = "Chapter text";
      for (int m = 1; m <= count; ++m) {
        game::MissionInfo mission;
        mission.missionId = m;
        mission.missionName = "M" + std::to_string(m);
        mission.sceneName = std::to_string(info.chapter) + "-" + (m < 10 ? "0" : "") + std::to_string(m);
        mission.isBoss = info.chapter == 1 && m % 5 == 0;
        info.missionList.push_back(mission);
      }
      table->missionList.push_back(info);
    }
    // Replaces the table the data manager loaded, so this has to come before the popup that shows
    // it is opened.
    data->missionData = table;
  }
  // Mission m of chapter c is the one to play next: it is open itself, and what follows it is
  // locked.
  void Progress(int c, int m) {
    data->SetCurrentChapter(c);
    data->SetCurrentMission(m);
  }
  LevelItem* Cell(int i) { return map->levelList[static_cast<size_t>(i)].get(); }
  bool Shown(int i) { return Cell(i)->gameObject()->activeSelf(); }
  bool Enabled(int i) { return Cell(i)->button->interactable; }
  bool Grey(int i) { return Cell(i)->disableList[0]->material == grey; }

  std::shared_ptr<engine::Material> grey;
  game::PopupController* popups = nullptr;
  game::PopupMenuController* facade = nullptr;
  game::PopupChapter* chapter = nullptr;
  game::PopupMap* map = nullptr;
};

TEST_F(ChapterMapTest, MapOpensOnTheProgressPage_UnlockingUpToTheProgressMission) {
  UseTable({15, 30});
  Progress(2, 17);
  facade->ShowPopupMap(2);
  // Mission 17 is on page (17 - 1) / 15 = 1, whose first cell is mission 16. Cells 0 and 1 are
  // therefore open, and cell 2, mission 18, is the first locked one. Thirty missions fill two
  // pages, so there is a way back but none forward.
  EXPECT_EQ(map->pageIndex(), 1);
  EXPECT_EQ(Cell(0)->missionInfo().missionId, 16);
  EXPECT_TRUE(Enabled(0));
  EXPECT_TRUE(Enabled(1));
  EXPECT_FALSE(Enabled(2));
  EXPECT_TRUE(Grey(2));
  EXPECT_FALSE(Grey(1));
  EXPECT_FALSE(map->nextButton->gameObject()->activeSelf());
  EXPECT_TRUE(map->prevButton->gameObject()->activeSelf());
}

TEST_F(ChapterMapTest, FinishedChapter_OpensOnItsLastPage) {
  UseTable({30, 15, 16});
  // Progress in chapter 3 makes chapters 1 and 2 finished, so they open on their last page instead
  // of on a progress mission.
  Progress(3, 1);
  facade->ShowPopupMap(1);
  // The last of 30 missions is on page (30 - 1) / 15 = 1 and sits in cell 14.
  EXPECT_EQ(map->pageIndex(), 1);
  EXPECT_TRUE(Enabled(14));
  facade->ShowPopupMap(2);
  // Fifteen missions fill page 0 exactly: (15 - 1) / 15 = 0. Dividing the plain count would give 1
  // and open an empty page.
  EXPECT_EQ(map->pageIndex(), 0);
  EXPECT_FALSE(map->nextButton->gameObject()->activeSelf());
  // Sixteen missions: next on page 0, and page 1 holds one cell.
  facade->ShowPopupMap(3);
  EXPECT_TRUE(map->nextButton->gameObject()->activeSelf());
  map->OnNextButtonClick();
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(Cell(0)->missionInfo().missionId, 16);
  // The other fourteen cells showed missions on page 0, so they must be hidden when the page
  // turns.
  for (int i = 1; i < 15; ++i) EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(ChapterMapTest, BossCell_HidesItsName_WithLargerStars_AndStarsShowTheBest) {
  UseTable({8});
  Progress(1, 8);
  // Two stars for mission 2, which is cell 1. Mission 1 gets no result, so its cell shows no stars
  // even though the progress has passed it.
  game::GameResult best;
  best.chapter = 1;
  best.mission = 2;
  best.starCollected = 2;
  data->UpdateLevelResult(best);
  facade->ShowPopupMap(1);
  // With eight missions the table has one boss, mission 5, in cell 4.
  EXPECT_FALSE(Cell(4)->levelText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Cell(4)->starObj->transform()->localScale().x, 1.25f);
  EXPECT_TRUE(Cell(0)->levelText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Cell(0)->starObj->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(Cell(0)->starList[0]->activeSelf());
  EXPECT_TRUE(Cell(1)->starList[1]->activeSelf());
  EXPECT_FALSE(Cell(1)->starList[2]->activeSelf());
}

TEST_F(ChapterMapTest, LevelCellTappedTwice_ClosesTheMapAndOpensTheLevelStartOnce) {
  UseTable({8});
  Progress(1, 1);
  facade->ShowPopupMap(1);
  Cell(0)->button->onClick.Invoke();
  // Comes in the same frame, when the first tap has already closed the map; a second level start
  // would make the stack count 2.
  Cell(0)->button->onClick.Invoke();
  EXPECT_FALSE(map->isOpen());
  EXPECT_EQ(popups->stackCount(), 1);
  EXPECT_EQ(popups->top(), facade->popupLevelStart.get());
  EXPECT_EQ(facade->popupLevelStart->sceneName(), "1-01");
}

TEST_F(ChapterMapTest, LockedChapter_ShowsTheLockLook_ButCanBeBrowsed) {
  UseTable({8, 8, 8});
  Progress(2, 3);
  facade->ShowPopupChapter();
  // The popup opens on the progress chapter and not on the first one.
  EXPECT_EQ(chapter->currentChapter().chapter, 2);
  EXPECT_EQ(chapter->chapterNameText->text, "Chapter 02");
  chapter->OnNextButtonClick();
  EXPECT_EQ(chapter->currentChapter().chapter, 3);
  EXPECT_TRUE(chapter->lockObj->activeSelf());
  EXPECT_FALSE(chapter->goButton->interactable);
  EXPECT_EQ(chapter->lockImg[0]->material, grey);
  EXPECT_EQ(chapter->chapterNameText->color, engine::Color::black());
  // Chapter 3 is the last in the table, so there is nothing further to browse to.
  EXPECT_FALSE(chapter->nextButton->gameObject()->activeSelf());
  // The same widgets serve all chapters, so going back to an open one has to undo the lock look
  // and enable the go button again.
  chapter->OnPrevButtonClick();
  EXPECT_TRUE(chapter->goButton->interactable);
  EXPECT_FALSE(chapter->lockObj->activeSelf());
}

TEST_F(ChapterMapTest, ProgressChapterMissingFromTheTable_ShowsItAlone_AndItsMapIsComingSoon) {
  UseTable({8, 8});
  // The table ends at chapter 2, so chapter 5 has no entry and no neighbours, and both arrows are
  // hidden.
  Progress(5, 1);
  facade->ShowPopupChapter();
  EXPECT_EQ(chapter->currentChapter().chapter, 5);
  EXPECT_EQ(chapter->chapterNameText->text, "Chapter 05");
  EXPECT_FALSE(chapter->nextButton->gameObject()->activeSelf());
  EXPECT_FALSE(chapter->prevButton->gameObject()->activeSelf());
  chapter->OnGoButtonClick();
  // With no missions to list, the first cell carries the notice and cannot be pressed, while the
  // rest of the page is hidden.
  EXPECT_EQ(Cell(0)->levelText->text, "coming soon");
  EXPECT_FALSE(Enabled(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(map->nextButton->gameObject()->activeSelf());
}

}  // namespace
