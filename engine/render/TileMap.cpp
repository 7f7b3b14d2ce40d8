/*
 * Draws a grid of character cells as coloured or sprite tiles and answers questions about cells,
 * such as which tile lies at a place or what box it covers. Draw resolves the palette into
 * numbered slots, finds the cells in view, brings the cached row lists up to date, then paints
 * fills first and edges second. The cache holds a copy of the characters it was built from, and
 * RefreshEdges compares that copy with `rows`, so edits need no notification. The caches are
 * mutable members filled from const methods, so two threads must not draw the same map at once.
 */
#include "engine/render/TileMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// How much lighter the lip over an open top is, and how much darker the shaded sides, underside,
// the line under the lip and the pebbles inside are.
constexpr float LIP_LIGHTEN = 0.3f;
// These factors go to Darken as its t: 0.18 takes a channel of 0.5 down to 0.41.
constexpr float SIDE_DARKEN = 0.18f;
constexpr float UNDERSIDE_DARKEN = 0.35f;
constexpr float LIP_LINE_DARKEN = 0.22f;
constexpr float PEBBLE_DARKEN = 0.14f;
// A pebble in about one cell in this many.
constexpr unsigned PEBBLE_EVERY = 3;

// Moves each channel the fraction t of the way to 1, so 0.4 with t = 0.3 becomes 0.58; alpha is
// kept.
Color Lighten(Color c, float t) {
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
Color Darken(Color c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }

// A fixed scatter per cell, so the pebbles stay where they are from frame to frame.
unsigned CellHash(int x, int y) {
  // The casts to unsigned make overflow wrap by definition, so large or negative coordinates still
  // give a repeatable value.
  unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

}  // namespace

// These strings are the keys used in scene data, so renaming one here breaks scenes that set it.
void TileMap::Reflect(TypeBuilder<TileMap>& t) {
  t.Base<Drawable>()
      .Field("rows", &TileMap::rows)
      .Field("palette", &TileMap::palette)
      .Field("cellSize", &TileMap::cellSize)
      .Field("color", &TileMap::color)
      .Field("edgeWidth", &TileMap::edgeWidth);
}
ENGINE_REGISTER_TYPE(TileMap)

void TileMap::Awake() {
  std::string unknown;
  for (const auto& row : rows) {
    for (char c : row) {
      // Collects a character once however many cells use it, so the whole map gives a single
      // warning.
      if (c != EMPTY && !palette.contains(std::string(1, c)) && unknown.find(c) == std::string::npos)
        unknown += c;
    }
  }
  if (!unknown.empty()) {
    Debug::LogWarning("TileMap on \"{}\": no palette entry for \"{}\"; those cells stay empty", name(),
                      unknown);
  }
  // The edges and palette lookup a first Draw would make, made now: a map that comes into view
  // late in a level then draws without allocating.
  DrawSetup setup;
  // The palette has to come first, because RefreshEdges reads the slots and known characters it
  // puts into `setup`.
  LookUpPalette(setup);
  // On the first call nothing is cached yet, so every cell is worked out and the empty window
  // passed here does not limit the work.
  RefreshEdges(setup, 0, 0, -1, -1);
}

int TileMap::width() const {
  // Rows may differ in length; with no rows the width is 0.
  size_t w = 0;
  for (const auto& r : rows) w = std::max(w, r.size());
  return static_cast<int>(w);
}

char TileMap::GetCell(int x, int y) const {
  if (x < 0 || y < 0 || y >= height()) return EMPTY;
  const std::string& row = rows[static_cast<size_t>(y)];
  // A short row reads as EMPTY past its end, so callers need not care about ragged rows.
  return x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : EMPTY;
}

void TileMap::SetCell(int x, int y, char tile) {
  if (x < 0 || y < 0) {
    Debug::LogWarning("TileMap on \"{}\": SetCell({}, {}) is outside the map", name(), x, y);
    return;
  }
  // Rows added here start as empty strings, which GetCell reads as EMPTY; the next line pads just
  // the target row. Setting (3, 5) on a two-row map leaves rows 2 to 4 with no characters and row
  // 5 with four.
  if (y >= height()) rows.resize(static_cast<size_t>(y) + 1);
  std::string& row = rows[static_cast<size_t>(y)];
  if (x >= static_cast<int>(row.size())) row.resize(static_cast<size_t>(x) + 1, EMPTY);
  // The edge cache is left alone here: the next Draw that has this cell in or beside its window
  // sees the difference and repairs it.
  row[static_cast<size_t>(x)] = tile;
}

const TileInfo* TileMap::GetTile(int x, int y) const {
  const char c = GetCell(x, y);
  // Tested before the palette, so a space stays empty even if the palette has an entry for it.
  if (c == EMPTY) return nullptr;
  auto it = palette.find(std::string(1, c));
  return it == palette.end() ? nullptr : &it->second;
}

bool TileMap::IsSolid(int x, int y) const {
  const TileInfo* t = GetTile(x, y);
  return t != nullptr && t->solid;
}

Vector2 TileMap::worldCellSize() const {
  const Vector3 s = transform()->lossyScale();
  // The absolute value keeps cells positive on a mirrored object, so the grid still extends right
  // and down from its origin. A zero scale gives zero-sized cells, which CellAt and Draw handle
  // separately.
  return {cellSize.x * std::fabs(s.x), cellSize.y * std::fabs(s.y)};
}

Bounds TileMap::CellBounds(int x, int y) const {
  return CellBoxAt(Vector2(transform()->position()), worldCellSize(), x, y);
}

Vector2 TileMap::CellCenter(int x, int y) const { return CellBounds(x, y).center; }

void TileMap::WorldToCell(Vector2 world, int& x, int& y) const {
  CellAt(Vector2(transform()->position()), worldCellSize(), world, x, y);
}

bool TileMap::GetWorldBounds(Bounds& out) const {
  const int w = width();
  const int h = height();
  if (w == 0 || h == 0) return false;
  const Vector2 cell = worldCellSize();
  const Vector2 origin = Vector2(transform()->position());
  const Vector2 size{cell.x * static_cast<float>(w), cell.y * static_cast<float>(h)};
  // The origin is the top-left corner and world y points up, so the centre lies to the right and
  // below. Ten by two unit cells at (0, 0) give centre (5, -1) and size (10, 2).
  out = {{origin.x + size.x / 2, origin.y - size.y / 2}, size};
  return true;
}

// Returns the bits for one cell from its four neighbours; the cell's own character plays no part.
// A neighbour outside the grid counts as empty, so the map's border is drawn open. Open above and
// to the left gives 1 | 4 = 5, plus 16 if the cell was picked for a pebble.
uint8_t TileMap::WorkOutEdges(const DrawSetup& setup, int x, int y) const {
  const auto empty = [&](int cx, int cy) {
    const char c = GetCell(cx, cy);
    return c == EMPTY || setup.lookup[static_cast<unsigned char>(c)] == 0;
  };
  uint8_t edges = 0;
  if (empty(x, y - 1)) edges |= OPEN_TOP;
  if (empty(x, y + 1)) edges |= OPEN_BOTTOM;
  if (empty(x - 1, y)) edges |= OPEN_LEFT;
  if (empty(x + 1, y)) edges |= OPEN_RIGHT;
  if (CellHash(x, y) % PEBBLE_EVERY == 0) edges |= PEBBLE;
  return edges;
}

// Has two paths: a full rebuild when the cache cannot be matched cell by cell, otherwise a repair
// around the characters that differ. Cells further out than one beyond the window are not
// compared, so their changes are picked up once the view reaches them.
void TileMap::RefreshEdges(const DrawSetup& setup, int x0, int y0, int x1, int y1) const {
  // A different set of palette characters can turn cells from empty to filled and shift the slots
  // stored in the row lists, so nothing cached can be kept.
  bool whole = !_edgesValid || setup.known != _edgeKnown || _edgeRows.size() != rows.size();
  const int top = std::max(y0 - 1, 0);
  const int bottom = std::min(y1 + 1, height() - 1);
  for (int y = top; !whole && y <= bottom; ++y) {
    // A row of another length would break the comparison below, which assumes matching indices in
    // both copies.
    whole = rows[static_cast<size_t>(y)].size() != _edgeRows[static_cast<size_t>(y)].size();
  }
  if (whole) {
    _edgeRows = rows;
    _edgeKnown = setup.known;
    _edges.resize(rows.size());
    _rowLists.resize(rows.size());
    for (int y = 0; y < height(); ++y) {
      auto& line = _edges[static_cast<size_t>(y)];
      line.resize(rows[static_cast<size_t>(y)].size());
      for (int x = 0; x < static_cast<int>(line.size()); ++x)
        line[static_cast<size_t>(x)] = WorkOutEdges(setup, x, y);
    }
    // A separate pass, since RebuildRow reads the finished open sides of its row.
    for (int y = 0; y < height(); ++y) RebuildRow(setup, y);
    _edgesValid = true;
    return;
  }
  // Works out one cell again and marks its row for rebuilding. The row is marked even if x falls
  // outside it, which costs at most a needless rebuild.
  const auto redo = [&](int x, int y) {
    if (y < 0 || y >= height()) return;
    auto& line = _edges[static_cast<size_t>(y)];
    if (x >= 0 && x < static_cast<int>(line.size())) line[static_cast<size_t>(x)] = WorkOutEdges(setup, x, y);
    _rowLists[static_cast<size_t>(y)].stale = true;
  };
  bool changed = false;
  for (int y = top; y <= bottom; ++y) {
    const std::string& row = rows[static_cast<size_t>(y)];
    std::string& seen = _edgeRows[static_cast<size_t>(y)];
    // One column beyond the window is compared too, because a change there opens or closes a side
    // of a cell in view.
    const int left = std::max(x0 - 1, 0);
    const int right = std::min(x1 + 1, static_cast<int>(row.size()) - 1);
    if (left > right) continue;
    const auto from = static_cast<size_t>(left);
    const size_t count = static_cast<size_t>(right) - from + 1;
    // Both rows have the same length (checked above), and [left, right] lies inside them.
    if (std::memcmp(row.data() + from, seen.data() + from, count) == 0) continue;
    for (int x = left; x <= right; ++x) {
      if (row[static_cast<size_t>(x)] == seen[static_cast<size_t>(x)]) continue;
      seen[static_cast<size_t>(x)] = row[static_cast<size_t>(x)];
      changed = true;
      // The changed cell's own sides depend on its neighbours alone, but its row must still be
      // rebuilt because its run and slot have changed. The four calls after it cover the cells
      // whose open sides look at this one.
      redo(x, y);
      redo(x - 1, y);
      redo(x + 1, y);
      redo(x, y - 1);
      redo(x, y + 1);
    }
  }
  if (!changed) return;
  // Goes one row further than the comparison did, since a change in its first or last row also
  // marks the row above or below. Rebuilding waits until here so that a row with several changes
  // is rebuilt once.
  for (int y = std::max(top - 1, 0); y <= std::min(bottom + 1, height() - 1); ++y) {
    if (_rowLists[static_cast<size_t>(y)].stale) RebuildRow(setup, y);
  }
}

void TileMap::RebuildRow(const DrawSetup& setup, int y) const {
  const std::string& row = _edgeRows[static_cast<size_t>(y)];
  const std::vector<uint8_t>& edges = _edges[static_cast<size_t>(y)];
  Row& lists = _rowLists[static_cast<size_t>(y)];
  lists.stale = false;
  lists.runs.clear();
  lists.edged.clear();
  // At most one run per two cells plus one, and one edged cell per cell.
  lists.runs.reserve(row.size() / 2 + 1);
  lists.edged.reserve(row.size());
  const int width = static_cast<int>(row.size());
  // Steps from run to run rather than cell by cell. With '.' not in the palette, "###..#" gives
  // the runs [0, 3) and [5, 6); the dots have slot 0 and are passed over.
  for (int x = 0; x < width;) {
    const char c = row[static_cast<size_t>(x)];
    const uint16_t slot = setup.lookup[static_cast<unsigned char>(c)];
    int end = x + 1;
    while (end < width && row[static_cast<size_t>(end)] == c) ++end;
    if (slot != 0) {
      lists.runs.push_back({x, end, slot});
      for (int k = x; k < end; ++k) {
        const uint8_t open = edges[static_cast<size_t>(k)];
        if (open == 0) continue;
        // Swapping the arguments gives, off the diagonal, another number than the one that picked
        // the pebble cells. Its two lowest pairs of decimal digits place the pebble: 50 gives 0.2
        // + 0.25 = 0.45. The offset stays below 0.7, so the pebble fits inside its cell.
        const unsigned h = CellHash(y, k);
        lists.edged.push_back({k, slot, open, 0.2f + 0.5f * static_cast<float>(h % 100) / 100,
                               0.2f + 0.5f * static_cast<float>((h / 100) % 100) / 100});
      }
    }
    x = end;
  }
}

// Expects a fresh `setup`, as slots of characters missing from the palette are not cleared. The
// lists are refilled in place, and their pointers into `palette` hold just until the palette is
// changed, which is why each Draw calls this again.
void TileMap::LookUpPalette(DrawSetup& setup) const {
  _drawTiles.assign(1, nullptr);
  _drawColors.resize(1);
  for (const auto& [key, info] : palette) {
    if (key.size() != 1) continue;
    const Color base = MultiplyColors(info.color, color);
    const auto c = static_cast<unsigned char>(key[0]);
    // The size before the push is the new entry's index; starting from one unused element keeps 0
    // free to mean no tile.
    setup.lookup[c] = static_cast<uint16_t>(_drawTiles.size());
    setup.known[c] = true;
    _drawTiles.push_back(&info);
    _drawColors.push_back({base, Darken(base, SIDE_DARKEN), Darken(base, UNDERSIDE_DARKEN),
                           Darken(base, PEBBLE_DARKEN), Darken(base, LIP_LINE_DARKEN),
                           Lighten(base, LIP_LIGHTEN), info.sprite != nullptr});
  }
  const auto empty = static_cast<unsigned char>(EMPTY);
  setup.lookup[empty] = 0;
  setup.known[empty] = false;
}

// Writes up to MAX_EDGE_PIECES pieces from `piece` on, so the caller must have that much room
// left. Order matters, as later pieces cover earlier ones: the lip goes over the tops of the side
// shades, and the fringe over the line under the lip. A pebble is drawn just in cells whose top is
// closed.
inline DrawPiece* TileMap::WriteEdges(DrawPiece* piece, const EdgeGeometry& g, float px, float py,
                                      const EdgedCell& e, const EdgeColors& colors) {
  const uint8_t open = e.open;
  const bool top = (open & OPEN_TOP) != 0;
  if ((open & OPEN_LEFT) != 0) DrawList::SetRect(*piece++, {px, py, g.side, g.height}, colors.side);
  if ((open & OPEN_RIGHT) != 0)
    DrawList::SetRect(*piece++, {px + g.width - g.side, py, g.side, g.height}, colors.side);
  if ((open & OPEN_BOTTOM) != 0) {
    DrawList::SetRect(*piece++, {px, py + g.height - g.side, g.width, g.side}, colors.underside);
  }
  if (!top) {
    if ((open & PEBBLE) != 0) {
      DrawList::SetRect(*piece++, {px + g.width * e.pebbleX, py + g.height * e.pebbleY, g.pebbleW, g.pebbleH},
                        colors.pebble);
    }
    return piece;
  }
  const float under = py + g.edge;
  DrawList::SetRect(*piece++, {px, under, g.width, g.lipLine}, colors.lipLine);
  DrawList::SetRect(*piece++, {px, py, g.width, g.edge}, colors.lip);
  const float tip = py + g.fringeDepth;
  for (int i = 0; i < FRINGE_BLADES; ++i) {
    const float bx = px + g.blades[i];
    DrawList::SetTriangle(*piece++, {bx, under}, {bx + g.blade, under}, {bx + g.halfBlade, tip}, colors.lip);
  }
  return piece;
}

void TileMap::Draw(DrawList& list, const WorldView& view) const {
  DrawSetup setup;
  LookUpPalette(setup);
  const Vector2 cell = worldCellSize();
  // Cells without area show nothing, and CellAt would report column and row 0 for them.
  if (cell.x <= 0 || cell.y <= 0) return;
  setup.cell = cell;
  setup.origin = Vector2(transform()->position());
  setup.key = sortKey();
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  // Rows count downwards while world y points up, so the first row comes from the top of the view
  // and the last from its bottom.
  CellAt(setup.origin, cell, {view.visible.min().x, view.visible.max().y}, x0, y0);
  CellAt(setup.origin, cell, {view.visible.max().x, view.visible.min().y}, x1, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  y1 = std::min(y1, height() - 1);
  if (y0 > y1) return;
  RefreshEdges(setup, x0, y0, x1, y1);
  const SortKey key = setup.key;
  // Every cell's pixel box is view.ToPixels(setup.CellBox(x, y)); its terms are worked out here
  // once per Draw and per row, in the same float operations and order, so the pixels are the same.
  const float ppu = view.pixelsPerUnit;
  const float pixelLeft = view.pixelRect.x + view.pixelRect.width * 0.5f;
  const float pixelTop = view.pixelRect.y + view.pixelRect.height * 0.5f;
  const float halfX = cell.x * 0.5f;
  const float halfY = cell.y * 0.5f;
  const float cellHeight = cell.y * ppu;
  const auto rowTop = [&](int y) {
    const float centerY = setup.origin.y - (static_cast<float>(y) + 0.5f) * cell.y;
    return pixelTop - (centerY + halfY - view.center.y) * ppu;
  };
  // The fills and edges go into one batch, split only by sprite tiles (images drawn in between).
  for (int y = y0; y <= y1; ++y) {
    const std::vector<Run>& runs = _rowLists[static_cast<size_t>(y)].runs;
    const int last = std::min(x1, static_cast<int>(rows[static_cast<size_t>(y)].size()) - 1);
    // Finds the first run that ends after x0. With runs [0, 4) and [4, 9) and x0 = 5 that is the
    // second, which the loop then trims to the window.
    auto it = std::upper_bound(runs.begin(), runs.end(), x0, [](int x, const Run& r) { return x < r.end; });
    for (; it != runs.end() && it->begin <= last; ++it) {
      const EdgeColors& colors = _drawColors[it->slot];
      const int begin = std::max(it->begin, x0);
      const int end = std::min(it->end, last + 1);
      if (colors.sprite) {
        const TileInfo* tile = _drawTiles[it->slot];
        for (int x = begin; x < end; ++x)
          tile->sprite->Draw(list, view.ToPixels(setup.CellBox(x, y)), colors.fill, key);
        continue;
      }
      // A run of one plain colour draws as a single rect, so large terrain stays cheap.
      const int run = end - begin;
      Bounds b = setup.CellBox(begin, y);
      // Stretches the first cell's box over the run. Four unit cells from column 2 start with
      // centre 2.5; adding 1.5 gives 4, and a width of 4 then spans 2 to 6.
      b.center.x += cell.x * static_cast<float>(run - 1) / 2;
      b.size.x = cell.x * static_cast<float>(run);
      list.BatchRect(view.ToPixels(b), colors.fill, key);
    }
  }
  // Pebbles belong to the edge pass, so an edge width of 0 leaves them out as well.
  if (edgeWidth <= 0) return;
  EdgeGeometry g{};
  g.width = cell.x * ppu;
  g.height = cellHeight;
  // Capped at half a cell. A 100-pixel cell with edgeWidth 0.16 gets a 16-pixel lip, 8-pixel
  // sides, a 4.8-pixel line and blades reaching 28.8 pixels down.
  g.edge = std::min(edgeWidth, 0.5f) * g.height;
  g.side = g.edge * 0.5f;
  g.lipLine = g.edge * 0.3f;
  g.fringeDepth = g.edge * 1.8f;
  g.blade = g.width / FRINGE_BLADES;
  g.halfBlade = g.blade * 0.5f;
  g.pebbleW = g.width * 0.14f;
  g.pebbleH = g.height * 0.09f;
  for (int i = 0; i < FRINGE_BLADES; ++i) g.blades[i] = g.blade * static_cast<float>(i);
  // Edges go over every base fill of the map, so a neighbour's run never covers them.
  for (int y = y0; y <= y1; ++y) {
    const std::vector<EdgedCell>& edged = _rowLists[static_cast<size_t>(y)].edged;
    const int last = std::min(x1, static_cast<int>(rows[static_cast<size_t>(y)].size()) - 1);
    auto it =
        std::lower_bound(edged.begin(), edged.end(), x0, [](const EdgedCell& e, int x) { return e.x < x; });
    if (it == edged.end() || it->x > last) continue;
    const float py = rowTop(y);
    // Room for the most the row's cells in view may take (no more than one per column left in
    // view), asked for at its first plain cell (a row of sprite cells adds nothing); what is left
    // over is given back.
    const size_t room =
        std::min(static_cast<size_t>(edged.end() - it), static_cast<size_t>(last - it->x + 1)) *
        MAX_EDGE_PIECES;
    DrawPiece* start = nullptr;
    DrawPiece* piece = nullptr;
    for (; it != edged.end() && it->x <= last; ++it) {
      const EdgeColors& colors = _drawColors[it->slot];
      if (colors.sprite) continue;
      if (start == nullptr) piece = start = list.BatchPieces(key, room);
      const float centerX = setup.origin.x + (static_cast<float>(it->x) + 0.5f) * cell.x;
      const float px = pixelLeft + (centerX - halfX - view.center.x) * ppu;
      piece = WriteEdges(piece, g, px, py, *it, colors);
    }
    // The pointer difference is the number of pieces written; without the trim, unwritten pieces
    // would stay in the batch.
    if (start != nullptr) list.TrimBatch(room - static_cast<size_t>(piece - start));
  }
}

}  // namespace engine
