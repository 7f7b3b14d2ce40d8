/*
 * Describes the boost table's fields for reflection, loads it by asset name through the shared
 * table loader, and looks up rows by a linear scan.
 */
#include "game/data/BoostData.h"

#include "game/foundation/TableAssetLoader.h"

namespace game {

void Boost::Reflect(engine::TypeBuilder<Boost>& t) {
  t.Field("type", &Boost::type)
      .Field("duration", &Boost::duration)
      .Field("icon", &Boost::icon)
      .Field("coinPrice", &Boost::coinPrice)
      .Field("gemPrice", &Boost::gemPrice)
      .Field("description", &Boost::description);
}

std::shared_ptr<BoostData> BoostData::LoadAsset(const std::string& name) {
  return LoadTableAsset<BoostData>(name);
}

void BoostData::Reflect(engine::TypeBuilder<BoostData>& t) { t.Field("data", &BoostData::_data); }

ENGINE_REGISTER_TYPE(Boost)
ENGINE_REGISTER_TYPE(BoostData)

const Boost* BoostData::Find(Currency type) const {
  for (const Boost& boost : _data) {
    // Points into the table's own vector, so the result must not outlive the BoostData it came
    // from.
    if (boost.type == type) return &boost;
  }
  return nullptr;
}

}  // namespace game
