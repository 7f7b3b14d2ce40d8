#pragma once
// Solid terrain from a grid of characters, built as a few merged boxes instead of one shape (or
// one body) per cell.
//
// Grid convention: `rows[0]` is the TOP row. The object's position is the top-left corner of cell
// (row 0, column 0); columns grow to the right (+x) and rows grow downwards (-y), so the cell in
// row r, column c covers x in [c, c+1] * cellSize.x and y in [-(r+1), -r] * cellSize.y (before the
// collider offset and the object's rotation and scale). A cell is solid when its character appears
// in `solid`; rows may differ in length (missing cells are empty).
//
// The fields are read when the collider joins the simulation; after changing them at run time call
// Rebuild().

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class TilemapCollider2D final : public Collider2D {
 public:
  std::vector<std::string> rows;
  std::string solid = "#";
  Vector2 cellSize{1, 1};

  // A merged box in cells: `x` is the first column, `y` the first (top) row.
  struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CellRect&) const = default;
  };
  // Covers every solid cell exactly once: horizontal runs per row, then equal runs of consecutive
  // rows joined into one box.
  static std::vector<CellRect> MergeCells(const std::vector<std::string>& rows, const std::string& solid);

  void Rebuild() { MarkShapeChanged(); }

  void CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const override;
  static void Reflect(TypeBuilder<TilemapCollider2D>& t);
};

}  // namespace engine
