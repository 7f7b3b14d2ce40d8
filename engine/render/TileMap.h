#pragma once
// A grid of cells authored as rows of characters with a palette.
// Scene data: {"type": "TileMap", "cellSize": [1, 1], "color": "#FFFFFF",
//              "rows": ["..........", "####..####"],
//              "palette": {"#": {"color": "#6B4F2A"}, "G": {"sprite": "grass", "solid": true}}}
// Layout (shared with the tile map collider): row 0 is the top row; cell (x, y) is column x of
// row y; the object's position is the top-left corner of cell (0, 0); cells extend right (+x) and
// down (-y), each cellSize (times the object's scale) large. The object's rotation is not applied.
// A space or a character without a palette entry is an empty cell.
// Edges: a colour tile is drawn with a light lip and a fringe where the cell above is empty, and
// shaded sides and underside where its neighbours are empty, so terrain reads as ground with a
// surface; `edgeWidth` (fraction of a cell, 0 for flat tiles) sizes them. Tiles with a sprite draw
// the sprite only. Edges are drawn only: the cells, their bounds and the collider are unchanged.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

struct TileInfo {
  Color color = Color::white();
  std::shared_ptr<Sprite> sprite;  // drawn in place of the colour when set
  bool solid = true;               // read by the tile map collider

  static void Reflect(TypeBuilder<TileInfo>& t) {
    t.Field("color", &TileInfo::color).Field("sprite", &TileInfo::sprite).Field("solid", &TileInfo::solid);
  }
};

class TileMap final : public Drawable {
 public:
  static constexpr char EMPTY = ' ';

  std::vector<std::string> rows;
  std::map<std::string, TileInfo> palette;  // keys are one character
  Vector2 cellSize{1, 1};
  Color color = Color::white();  // tint over every tile
  float edgeWidth = 0.16f;

  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }

  int width() const;  // longest row
  int height() const { return static_cast<int>(rows.size()); }
  // EMPTY outside the grid.
  char GetCell(int x, int y) const;
  // Grows the grid (with EMPTY) as needed; negative coordinates are logged and ignored.
  void SetCell(int x, int y, char tile);
  // The palette entry of a cell, or nullptr for an empty cell.
  const TileInfo* GetTile(int x, int y) const;
  bool IsSolid(int x, int y) const;

  // Cell size in world units (cellSize times the object's scale).
  Vector2 worldCellSize() const;
  // World centre of a cell.
  Vector2 CellCenter(int x, int y) const;
  // World box of a cell.
  Bounds CellBounds(int x, int y) const;
  // The cell containing a world point (may lie outside the grid).
  void WorldToCell(Vector2 world, int& x, int& y) const;

  // Reports characters that have no palette entry (they draw as empty cells).
  void Awake() override;

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<TileMap>& t);

 private:
  // What one Draw reads for every cell, looked up once: palette entries by character, the sort
  // key, the cell size and the map's origin.
  struct DrawSetup {
    std::array<const TileInfo*, 256> lookup{};
    SortKey key;
    Vector2 cell;
    Vector2 origin;
    // The palette entry of a cell's character, or nullptr for empty or unknown ones.
    const TileInfo* Tile(char c) const;
    const TileInfo* TileAt(const TileMap& map, int x, int y) const;
    Bounds CellBox(int x, int y) const;
  };
  void DrawEdges(DrawList& list, const WorldView& view, int x, int y, const TileInfo& tile,
                 const DrawSetup& setup) const;
};

}  // namespace engine
