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
#include <cmath>
#include <cstdint>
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
  // Colours of one palette entry, worked out once per Draw: its fill (tinted) and its edges, and
  // whether it draws a sprite instead.
  struct EdgeColors {
    Color fill, side, underside, pebble, lipLine, lip;
    bool sprite = false;
  };
  // What one Draw reads for every cell, looked up once: palette entries by character (an index
  // into `_drawTiles`, 0 for none), the sort key, the cell size and the map's origin.
  struct DrawSetup {
    std::array<uint16_t, 256> lookup{};
    std::array<bool, 256> known{};
    SortKey key;
    Vector2 cell;
    Vector2 origin;
    Bounds CellBox(int x, int y) const { return CellBoxAt(origin, cell, x, y); }
  };
  // The cell containing a world point of a map whose top-left corner is at `origin`.
  static void CellAt(Vector2 origin, Vector2 cell, Vector2 world, int& x, int& y) {
    x = cell.x > 0 ? static_cast<int>(std::floor((world.x - origin.x) / cell.x)) : 0;
    y = cell.y > 0 ? static_cast<int>(std::floor((origin.y - world.y) / cell.y)) : 0;
  }
  // The world box of cell (x, y) of a map whose top-left corner is at `origin`.
  static Bounds CellBoxAt(Vector2 origin, Vector2 cell, int x, int y) {
    return {{origin.x + (static_cast<float>(x) + 0.5f) * cell.x,
             origin.y - (static_cast<float>(y) + 0.5f) * cell.y},
            cell};
  }
  // Fills the (empty) lookup of a new setup and the per-Draw palette lists below.
  void LookUpPalette(DrawSetup& setup) const;
  // The open sides of a cell (bits below) and whether it carries a pebble.
  static constexpr uint8_t OPEN_TOP = 1, OPEN_BOTTOM = 2, OPEN_LEFT = 4, OPEN_RIGHT = 8, PEBBLE = 16;
  // Triangles hanging under the lip of every open top.
  static constexpr int FRINGE_BLADES = 3;
  // The most pieces one cell's edges take: both sides, the underside, the lip, its line and the fringe.
  static constexpr size_t MAX_EDGE_PIECES = 5 + FRINGE_BLADES;
  uint8_t WorkOutEdges(const DrawSetup& setup, int x, int y) const;
  // Brings the remembered open sides and rows up to date for the drawn window [x0, x1] x [y0, y1].
  void RefreshEdges(const DrawSetup& setup, int x0, int y0, int x1, int y1) const;
  // Works out a row's runs and edged cells again from its characters and open sides.
  void RebuildRow(const DrawSetup& setup, int y) const;
  // The sizes and offsets of a cell's edge pieces in pixels, the same for every cell of one Draw.
  struct EdgeGeometry {
    float width, height;          // the cell
    float edge, side;             // lip height, side shade width
    float lipLine;                // height of the line under the lip
    float fringeDepth;            // how far a fringe blade hangs below the cell's top
    float blade, halfBlade;       // fringe blade width and its half
    float pebbleW, pebbleH;       // pebble size
    float blades[FRINGE_BLADES];  // each blade's offset from the cell's left side
  };
  struct EdgedCell;
  // Writes the edge pieces of a cell whose top-left pixel is (px, py); returns the piece after.
  static DrawPiece* WriteEdges(DrawPiece* piece, const EdgeGeometry& g, float px, float py,
                               const EdgedCell& e, const EdgeColors& colors);

  // Per Draw: the palette entries in lookup order (slot 0 unused) and their colours.
  mutable std::vector<const TileInfo*> _drawTiles;
  mutable std::vector<EdgeColors> _drawColors;
  // The open sides of every cell, with the characters and the set of palette characters they
  // were worked out from. Each Draw compares the drawn window and one cell around it with those
  // characters and works out again the cells beside any that changed; a change in the grid's
  // shape or the palette's characters works out every cell again.
  mutable std::vector<std::string> _edgeRows;
  mutable std::vector<std::vector<uint8_t>> _edges;
  mutable std::array<bool, 256> _edgeKnown{};
  mutable bool _edgesValid = false;
  // Per row, made from the remembered characters and open sides and made again with them: the
  // runs of one palette character [begin, end) and the cells that draw an edge or a pebble, both
  // in column order, so that a Draw visits only those in view. Right inside the drawn window,
  // where every change is seen; a row's lists have room for its worst case, so no change in
  // a steady frame allocates.
  struct Run {
    int begin = 0;
    int end = 0;
    uint16_t slot = 0;
  };
  // With what its pieces need that does not depend on the view: where the pebble sits (fractions
  // of the cell from its top-left corner).
  struct EdgedCell {
    int x = 0;
    uint16_t slot = 0;
    uint8_t open = 0;
    float pebbleX = 0;
    float pebbleY = 0;
  };
  struct Row {
    std::vector<Run> runs;
    std::vector<EdgedCell> edged;
    bool stale = false;
  };
  mutable std::vector<Row> _rowLists;
};

}  // namespace engine
