#pragma once
// One level cell of the map: the mission's name (not for a boss), the normal or boss look, its best
// stars and its lock state. An unlocked cell closes the map and opens the level-start popup. Without a
// chapter entry the first cell reads "coming soon" and the others are hidden.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/data/MissionData.h"

namespace game {

class LevelItem final : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* COMING_SOON = "coming soon";
  static constexpr float BOSS_STAR_SCALE = 1.25f;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> normal;
  engine::Ref<engine::GameObject> boss;
  engine::Ref<engine::GameObject> starObj;
  std::vector<engine::Ref<engine::GameObject>> starList;
  std::vector<engine::Ref<engine::Image>> disableList;
  engine::Ref<engine::Text> levelText;
  std::shared_ptr<engine::Material> grayScale;

  Callback onClickCallback;

  void Awake() override;
  void Init(const ChapterInfo* chapterInfo, int missionIndex, Callback onClick);
  void OnMissionSelect();

  const MissionInfo& missionInfo() const { return _missionInfo; }

  static void Reflect(engine::TypeBuilder<LevelItem>& t);

 private:
  void SetGray(bool gray);

  MissionInfo _missionInfo;
};

}  // namespace game
