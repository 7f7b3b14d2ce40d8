#pragma once
// Browses the chapters one at a time: picture, name, description and lock state (a chapter is
// unlocked up to the player's progress chapter). Locked chapters can be browsed; only their go button,
// which opens the chapter's level map above this popup, is disabled. Opens on the progress chapter,
// else the one before it, else a page for the progress chapter alone (the table lacks both).

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/data/MissionData.h"
#include "game/foundation/BasePopup.h"

namespace game {

class PopupChapter final : public BasePopup {
 public:
  static constexpr const char* CHAPTER_PREFIX = "Chapter ";

  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> goButton;
  std::vector<engine::Ref<engine::Image>> photograph;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> unlockObj;
  engine::Ref<engine::Text> chapterNameText;
  engine::Ref<engine::Text> chapterDescriptionText;
  std::vector<engine::Ref<engine::Image>> lockImg;
  std::shared_ptr<engine::Material> grayScale;
  engine::Color normalColor = engine::Color::white();
  engine::Color lockColor = engine::Color::white();

  std::shared_ptr<MissionData> missionData;

  void Awake() override;
  void Init();
  void OnPrevButtonClick();
  void OnNextButtonClick();
  void OnBackButtonClick();
  void OnGoButtonClick();

  const ChapterInfo& currentChapter() const { return _currentChapter; }

  static void Reflect(engine::TypeBuilder<PopupChapter>& t);

 private:
  void InitMissionData();
  void InitButton();
  const ChapterInfo* FindChapter(int chapter) const;
  void Browse(int chapter);

  ChapterInfo _currentChapter;
  int _progressChapter = 1;
};

}  // namespace game
