/*
 * Turns rows of characters into four-point polygon shapes. CollectShapes checks the cell size, has
 * MergeCells reduce the solid cells to boxes, then applies cell size, offset and scale to each
 * box's corners, in that order.
 */
#include "engine/physics/TilemapCollider2D.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

// Sweeps the rows once, carrying boxes that may still grow downwards. For rows "##.", "##.", "###"
// with '#' solid, the first two runs join into {0,0,2,2}; the third run is wider, so it becomes
// {0,2,3,1}.
std::vector<TilemapCollider2D::CellRect> TilemapCollider2D::MergeCells(const std::vector<std::string>& rows,
                                                                       const std::string& solid) {
  std::vector<CellRect> done;
  std::vector<CellRect> open;  // boxes that reach the previous row
  std::vector<CellRect> next;
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string& row = rows[r];
    next.clear();
    size_t c = 0;
    while (c < row.size()) {
      if (solid.find(row[c]) == std::string::npos) {
        ++c;
        continue;
      }
      size_t start = c;
      while (c < row.size() && solid.find(row[c]) != std::string::npos) ++c;
      CellRect run{static_cast<int>(start), static_cast<int>(r), static_cast<int>(c - start), 1};
      bool extended = false;
      for (CellRect& o : open) {
        // Only a run with the same start and width may extend a box, which keeps it a rectangle.
        if (o.width > 0 && o.x == run.x && o.width == run.width) {
          ++o.height;
          next.push_back(o);
          o.width = 0;  // taken over by `next`
          extended = true;
          break;
        }
      }
      if (!extended) next.push_back(run);
    }
    // Boxes this row did not extend are finished; an empty row finishes all that were open.
    for (const CellRect& o : open) {
      if (o.width > 0) done.push_back(o);
    }
    open.swap(next);
  }
  // Boxes that reach the last row have no later row to close them.
  for (const CellRect& o : open) done.push_back(o);
  return done;
}

void TilemapCollider2D::CollectShapes(std::vector<ShapeDesc>& out, Vector2 scale) const {
  // Written as a negated test so that NaN is refused too.
  if (!(cellSize.x > 0) || !(cellSize.y > 0)) {
    Debug::LogWarning("TilemapCollider2D on \"{}\": cell size ({}, {}) must be positive; no terrain is built",
                      gameObject() != nullptr ? gameObject()->name : "?", cellSize.x, cellSize.y);
    return;
  }
  Vector2 o = offset();
  for (const CellRect& rect : MergeCells(rows, solid)) {
    float x0 = static_cast<float>(rect.x) * cellSize.x + o.x;
    float x1 = static_cast<float>(rect.x + rect.width) * cellSize.x + o.x;
    // Row numbers grow downwards while y grows upwards: row 2, height 1, cell height 1 and no
    // offset give y1 = -2 and y0 = -3.
    float y1 = -static_cast<float>(rect.y) * cellSize.y + o.y;
    float y0 = -static_cast<float>(rect.y + rect.height) * cellSize.y + o.y;
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Polygon;
    s.count = 4;
    s.points[0] = {x0 * scale.x, y0 * scale.y};
    s.points[1] = {x1 * scale.x, y0 * scale.y};
    s.points[2] = {x1 * scale.x, y1 * scale.y};
    s.points[3] = {x0 * scale.x, y1 * scale.y};
    out.push_back(s);
  }
}

void TilemapCollider2D::Reflect(TypeBuilder<TilemapCollider2D>& t) {
  t.Base<Collider2D>()
      .Field("rows", &TilemapCollider2D::rows)
      .Field("solid", &TilemapCollider2D::solid)
      .Field("cellSize", &TilemapCollider2D::cellSize)
      .Method("Rebuild", &TilemapCollider2D::Rebuild);
}

ENGINE_REGISTER_TYPE(TilemapCollider2D)

}  // namespace engine
