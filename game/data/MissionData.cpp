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
