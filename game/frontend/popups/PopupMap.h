#pragma once
// The level map of one chapter: pages of PAGE_SIZE level cells, opening on the page that holds the
// progress mission (or the chapter's last mission once the chapter is finished).

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "game/data/MissionData.h"
#include "game/foundation/BasePopup.h"

namespace game {

class LevelItem;

class PopupMap final : public BasePopup {
 public:
  static constexpr int PAGE_SIZE = 15;

  std::vector<engine::Ref<LevelItem>> levelList;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> backButton;

  std::optional<ChapterInfo> currentChapterInfo;

  void Awake() override;
  void Init(int chapter);
  void OnNextButtonClick();
  void OnPrevButtonClick();
  void OnBackButtonClick();

  int pageIndex() const { return _pageIndex; }

  static void Reflect(engine::TypeBuilder<PopupMap>& t);

 private:
  void InitPage();

  std::shared_ptr<MissionData> _missionData;
  int _pageIndex = 0;
  int _chapterIndex = 1;
};

}  // namespace game
