/*
 * Finds chapters and missions by their authored numbers rather than by their position. FindMission
 * and MissionCount both go through FindChapter, so a chapter number that occurs twice resolves to
 * the earlier entry in all three. A miss is reported as null or 0 and is not logged, which leaves
 * the check to the caller.
 */
#include "game/data/MissionData.h"

#include "game/foundation/TableAssetLoader.h"

namespace game {

void MissionInfo::Reflect(engine::TypeBuilder<MissionInfo>& t) {
  t.Field("missionId", &MissionInfo::missionId)
      .Field("missionName", &MissionInfo::missionName)
      .Field("sceneName", &MissionInfo::sceneName)
      .Field("isBoss", &MissionInfo::isBoss)
      .Field("mustBackToMenu", &MissionInfo::mustBackToMenu);
}

void ChapterInfo::Reflect(engine::TypeBuilder<ChapterInfo>& t) {
  t.Field("chapter", &ChapterInfo::chapter)
      .Field("chapterName", &ChapterInfo::chapterName)
      .Field("description", &ChapterInfo::description)
      .Field("bg", &ChapterInfo::bg)
      .Field("missionList", &ChapterInfo::missionList);
}

// The pointer refers into missionList itself, so it must not be kept across a change to that list
// or beyond the table's lifetime.
const ChapterInfo* MissionData::FindChapter(int chapter) const {
  for (const ChapterInfo& entry : missionList) {
    if (entry.chapter == chapter) return &entry;
  }
  return nullptr;
}

const MissionInfo* MissionData::FindMission(int chapter, int missionId) const {
  const ChapterInfo* entry = FindChapter(chapter);
  if (entry == nullptr) return nullptr;
  for (const MissionInfo& mission : entry->missionList) {
    if (mission.missionId == missionId) return &mission;
  }
  return nullptr;
}

// Counts list entries, not the highest missionId: ids 1, 2 and 4 give 3.
int MissionData::MissionCount(int chapter) const {
  const ChapterInfo* entry = FindChapter(chapter);
  return entry != nullptr ? static_cast<int>(entry->missionList.size()) : 0;
}

std::shared_ptr<MissionData> MissionData::LoadAsset(const std::string& name) {
  return LoadTableAsset<MissionData>(name);
}

void MissionData::Reflect(engine::TypeBuilder<MissionData>& t) {
  t.Field("missionList", &MissionData::missionList);
}

ENGINE_REGISTER_TYPE(MissionInfo)
ENGINE_REGISTER_TYPE(ChapterInfo)
ENGINE_REGISTER_TYPE(MissionData)

}  // namespace game
