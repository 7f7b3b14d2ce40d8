/*
 * Loads the piggy bank settings through the shared table loader and names their fields for
 * reflection; it holds no rules of its own.
 */
#include "game/data/PiggyBankData.h"

#include "game/foundation/TableAssetLoader.h"

namespace game {

std::shared_ptr<PiggyBankData> PiggyBankData::LoadAsset(const std::string& name) {
  return LoadTableAsset<PiggyBankData>(name);
}

void PiggyBankData::Reflect(engine::TypeBuilder<PiggyBankData>& t) {
  t.Field("claimMileStone", &PiggyBankData::claimMileStone)
      .Field("total", &PiggyBankData::total)
      .Field("percent", &PiggyBankData::percent);
}

ENGINE_REGISTER_TYPE(PiggyBankData)

}  // namespace game
