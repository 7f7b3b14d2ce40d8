/*
 * Loads the drop table by name and ties its serialized "data" member to the map from drop kind to
 * prefab.
 */
#include "game/data/DropItemData.h"

#include "game/foundation/TableAssetLoader.h"

namespace game {

std::shared_ptr<DropItemData> DropItemData::LoadAsset(const std::string& name) {
  return LoadTableAsset<DropItemData>(name);
}

void DropItemData::Reflect(engine::TypeBuilder<DropItemData>& t) { t.Field("data", &DropItemData::data); }

ENGINE_REGISTER_TYPE(DropItemData)

}  // namespace game
