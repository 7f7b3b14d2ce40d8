#pragma once
// The hooks through which the authoring tools fill a table from rows of spreadsheet cells.

#include <string>
#include <vector>

namespace game {

using SheetRows = std::vector<std::vector<std::string>>;

class IPairSheetData {
 public:
  virtual ~IPairSheetData() = default;
  virtual void LoadData() = 0;
  virtual void PairData(const SheetRows& rows) = 0;
};

}  // namespace game
