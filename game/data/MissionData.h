#pragma once
// The chapter and mission table. Chapter n stands at position n - 1 and mission n of a chapter at
// position n - 1 of its list: callers index by position as well as search by number, so the lists run
// from 1 without gaps; the last chapter and the last mission are found by list length.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

struct MissionInfo {
  int missionId = 0;
  std::string missionName;
  std::string sceneName;  // chapter, "-", two-digit mission ("1-01")
  bool isBoss = false;
  bool mustBackToMenu = false;

  static void Reflect(engine::TypeBuilder<MissionInfo>& t);
};

struct ChapterInfo {
  int chapter = 0;
  std::string chapterName;
  std::string description;
  std::shared_ptr<engine::Sprite> bg;
  std::vector<MissionInfo> missionList;

  static void Reflect(engine::TypeBuilder<ChapterInfo>& t);
};

class MissionData final : public SheetTableAsset {
 public:
  std::vector<ChapterInfo> missionList;

  // The first chapter entry with this number, or none.
  const ChapterInfo* FindChapter(int chapter) const;
  // The first mission with this id in the first chapter entry with this number, or none.
  const MissionInfo* FindMission(int chapter, int missionId) const;
  // Missions of the chapter entry with this number; 0 for an unknown chapter.
  int MissionCount(int chapter) const;
  int ChapterCount() const { return static_cast<int>(missionList.size()); }

  // assets/tables/NAME.json
  static std::shared_ptr<MissionData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<MissionData>& t);
};

}  // namespace game
