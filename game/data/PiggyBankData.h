#pragma once
// The piggy bank's settings: the coins it must exceed before it can be claimed and the coins of a
// full bank (the scale of its progress bar).

#include <memory>
#include <string>

#include "engine/serialize/Reflect.h"
#include "game/foundation/SheetTableAsset.h"

namespace game {

class PiggyBankData final : public SheetTableAsset {
 public:
  int claimMileStone = 0;
  int total = 0;
  float percent = 0;

  static std::shared_ptr<PiggyBankData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<PiggyBankData>& t);
};

}  // namespace game
