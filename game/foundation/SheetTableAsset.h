#pragma once
// Base of the authored configuration tables. The spreadsheet import is authoring tooling; in the
// running game a table is a read-only asset and these hooks do nothing. The import order is
// LoadData, then PairData(rows) per table, ending with Save.

#include "engine/core/Assets.h"
#include "game/foundation/IPairSheetData.h"

namespace game {

class SheetTableAsset : public engine::Asset, public IPairSheetData {
 public:
  // Starts the import and returns at once; at run time nothing is read.
  void LoadData() override {}
  void PairData(const SheetRows& /*rows*/) override {}
  // Persists an imported table in the authoring tools; no effect at run time.
  void Save() {}
};

}  // namespace game
