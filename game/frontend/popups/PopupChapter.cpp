/*
 * Lets the player page through the chapters of the mission table and open the map of the one
 * shown. Init picks the starting chapter from the player's progress, and Browse moves to a
 * neighbour; both copy the entry into _currentChapter and then redraw through InitMissionData and
 * InitButton. The lock state is worked out from _progressChapter, which is read once in Init, so
 * progress made later shows only after another Init.
 */
#include "game/frontend/popups/PopupChapter.h"

#include "game/data/GameDataManager.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/SoundMenu.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupChapter)

namespace {
// At least two digits: 1 gives "01", 12 gives "12".
std::string TwoDigits(int number) { return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number); }
}  // namespace

void PopupChapter::Reflect(engine::TypeBuilder<PopupChapter>& t) {
  t.Base<BasePopup>()
      .Field("prevButton", &PopupChapter::prevButton)
      .Field("nextButton", &PopupChapter::nextButton)
      .Field("backButton", &PopupChapter::backButton)
      .Field("goButton", &PopupChapter::goButton)
      .Field("photograph", &PopupChapter::photograph)
      .Field("lockObj", &PopupChapter::lockObj)
      .Field("unlockObj", &PopupChapter::unlockObj)
      .Field("chapterNameText", &PopupChapter::chapterNameText)
      .Field("chapterDescriptionText", &PopupChapter::chapterDescriptionText)
      .Field("lockImg", &PopupChapter::lockImg)
      .Field("grayScale", &PopupChapter::grayScale)
      .Field("normalColor", &PopupChapter::normalColor)
      .Field("lockColor", &PopupChapter::lockColor);
}

void PopupChapter::Awake() {
  if (prevButton) prevButton->onClick.AddListener([this] { OnPrevButtonClick(); });
  if (nextButton) nextButton->onClick.AddListener([this] { OnNextButtonClick(); });
  if (backButton) backButton->onClick.AddListener([this] { OnBackButtonClick(); });
  if (goButton) goButton->onClick.AddListener([this] { OnGoButtonClick(); });
}

// Searches by chapter number, not by position, so the table need not be sorted. The result points
// into the table's list, and callers copy the entry at once instead of keeping the pointer. It is
// null without a table or a match.
const ChapterInfo* PopupChapter::FindChapter(int chapter) const {
  if (!missionData) return nullptr;
  for (const ChapterInfo& info : missionData->missionList) {
    if (info.chapter == chapter) return &info;
  }
  return nullptr;
}

void PopupChapter::Init() {
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayMissionBGM();
  GameDataManager* data = GameDataManager::Instance();
  missionData = data != nullptr ? data->missionData : nullptr;
  _progressChapter = data != nullptr ? data->GetCurrentChapter() : 1;
  if (const ChapterInfo* current = FindChapter(_progressChapter)) {
    _currentChapter = *current;
  } else if (const ChapterInfo* previous = FindChapter(_progressChapter - 1)) {
    // Covers progress that has run past the table: with five chapters and progress at 6, chapter 5
    // is shown, and it counts as unlocked.
    _currentChapter = *previous;
  } else {
    // With neither chapter found, an empty entry carries just the number, so the title and the
    // neighbour search still have something to work with.
    _currentChapter = ChapterInfo{};
    _currentChapter.chapter = _progressChapter;
  }
  InitMissionData();
  InitButton();
}

void PopupChapter::InitMissionData() {
  const int c = _currentChapter.chapter;
  // With progress at 2, chapters 1 and 2 are open and chapter 3 is locked.
  const bool locked = c > _progressChapter;
  for (const engine::Ref<engine::Image>& image : photograph) {
    // A chapter without a background keeps the picture of the one shown before.
    if (image && _currentChapter.bg) image->SetSprite(_currentChapter.bg);
  }
  if (lockObj) lockObj->SetActive(locked);
  if (unlockObj) unlockObj->SetActive(!locked);
  if (goButton) goButton->SetInteractable(!locked);
  if (chapterNameText) chapterNameText->SetText(CHAPTER_PREFIX + TwoDigits(c));
  if (chapterDescriptionText) chapterDescriptionText->SetText(_currentChapter.description);
  for (const engine::Ref<engine::Image>& image : lockImg) {
    // Clearing the material matters when the player pages back from a locked chapter to an open
    // one.
    if (image) image->material = locked ? grayScale : nullptr;
  }
  const engine::Color textColor = locked ? lockColor : normalColor;
  if (chapterNameText) chapterNameText->SetColor(textColor);
  if (chapterDescriptionText) chapterDescriptionText->SetColor(textColor);
}

// The arrows depend on the table and not on progress, so locked chapters can be viewed too. A gap
// in the numbers ends the paging: with chapters 1 and 3, chapter 1 has no next button.
void PopupChapter::InitButton() {
  const int c = _currentChapter.chapter;
  if (nextButton) nextButton->gameObject()->SetActive(FindChapter(c + 1) != nullptr);
  if (prevButton) prevButton->gameObject()->SetActive(FindChapter(c - 1) != nullptr);
}

void PopupChapter::Browse(int chapter) {
  const ChapterInfo* info = FindChapter(chapter);
  // Checked before anything changes, so a missing neighbour or a closing popup causes neither a
  // page sound nor a redraw.
  if (info == nullptr || !isOpen()) return;
  _currentChapter = *info;
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayNextPage();
  InitMissionData();
  InitButton();
}

void PopupChapter::OnPrevButtonClick() { Browse(_currentChapter.chapter - 1); }

void PopupChapter::OnNextButtonClick() { Browse(_currentChapter.chapter + 1); }

void PopupChapter::OnBackButtonClick() {
  if (!isOpen()) return;
  // Undoes the switch to the mission music made in Init, and only when the player goes back; the
  // go button leaves the music as it is.
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayMenuBGM();
  Close();
}

// Relies on InitMissionData having disabled the button for a locked chapter. It does not close
// this popup itself but asks the menu for the map of the chapter on display.
void PopupChapter::OnGoButtonClick() {
  if (!isOpen()) return;
  if (PopupMenuController* menu = PopupMenuController::Instance())
    menu->ShowPopupMap(_currentChapter.chapter);
}

}  // namespace game
