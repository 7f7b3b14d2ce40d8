/*
 * Describes per-skin character rows for reflection, loads their table through the shared loader
 * and scans it by id.
 */
#include "game/data/CharacterData.h"

#include "game/foundation/TableAssetLoader.h"

namespace game {

void CharacterInfo::Reflect(engine::TypeBuilder<CharacterInfo>& t) {
  t.Field("id", &CharacterInfo::id)
      .Field("name", &CharacterInfo::name)
      .Field("bulletTemplate", &CharacterInfo::bulletTemplate)
      .Field("normalSound", &CharacterInfo::normalSound)
      .Field("hitSound", &CharacterInfo::hitSound);
}

const CharacterInfo* CharacterData::GetCharacterInfoByID(int id) const {
  for (const CharacterInfo& c : data) {
    // The pointer refers to an element of the public `data` vector: adding or removing entries can
    // leave it dangling, so look the id up again after changing the table.
    if (c.id == id) return &c;
  }
  return nullptr;
}

std::shared_ptr<CharacterData> CharacterData::LoadAsset(const std::string& name) {
  return LoadTableAsset<CharacterData>(name);
}

void CharacterData::Reflect(engine::TypeBuilder<CharacterData>& t) { t.Field("data", &CharacterData::data); }

ENGINE_REGISTER_TYPE(CharacterInfo)
ENGINE_REGISTER_TYPE(CharacterData)

}  // namespace game
