// Tile map cells: reading, writing, the top-left layout convention, and what gets drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileMap.h"
#include "tests/engine/render/RenderFixture.h"

using engine::GameObject;
using engine::TileMap;

namespace {

class TileMapCells : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    GameObject* go = GameObject::Create("Map");
    // The map's top left corner. With three columns and three rows of 2 x 1 cells it reaches from
    // x = -2 to 4 and from y = 3 down to 0.
    go->transform()->SetPosition({-2, 3, 0});
    map = go->AddComponent<TileMap>();
    // The middle row is one character short on purpose; the width comes from the longest row.
    map->rows = {"#..", "##", "###"};
    // Indexing creates the entry, and its other fields keep their defaults, under which the tile
    // is solid.
    map->palette["#"].color = engine::Color::FromHex("#6B4F2A");
    map->palette["."] = engine::TileInfo{engine::Color::white(), nullptr, false};
    map->cellSize = {2, 1};
  }
  TileMap* map = nullptr;
};

TEST_F(TileMapCells, GetCell_RowZeroIsTop_OutsideIsEmpty) {
  EXPECT_EQ(map->width(), 3);
  EXPECT_EQ(map->height(), 3);
  EXPECT_EQ(map->GetCell(0, 0), '#');
  EXPECT_EQ(map->GetCell(1, 0), '.');
  EXPECT_EQ(map->GetCell(2, 1), TileMap::EMPTY);  // short row
  EXPECT_EQ(map->GetCell(-1, 0), TileMap::EMPTY);
  EXPECT_EQ(map->GetCell(0, 3), TileMap::EMPTY);
  EXPECT_TRUE(map->IsSolid(0, 0));
  EXPECT_FALSE(map->IsSolid(1, 0));  // palette says not solid
  EXPECT_FALSE(map->IsSolid(2, 1));
}

TEST_F(TileMapCells, SetCell_GrowsTheGrid_NegativeIsRefused) {
  // The grid has three rows, so writing to row 5 adds rows 3 to 5. The cells to the left of column
  // 4 in the new row read as EMPTY.
  map->SetCell(4, 5, '#');
  EXPECT_EQ(map->GetCell(4, 5), '#');
  EXPECT_EQ(map->height(), 6);
  EXPECT_EQ(map->GetCell(3, 5), TileMap::EMPTY);
  // Writing EMPTY removes the tile, and GetTile then returns null.
  map->SetCell(0, 0, TileMap::EMPTY);
  EXPECT_EQ(map->GetTile(0, 0), nullptr);

  engine::LogCapture log;
  // A negative index cannot be met by growing the grid: the call is logged and the size stays as
  // it was.
  map->SetCell(-1, 0, '#');
  EXPECT_TRUE(log.Contains("outside the map"));
  EXPECT_EQ(map->height(), 6);
}

TEST_F(TileMapCells, Layout_PositionIsTopLeftOfCellZero_CellsGrowRightAndDown) {
  const engine::Bounds c00 = map->CellBounds(0, 0);
  EXPECT_FLOAT_EQ(c00.min().x, -2);
  EXPECT_FLOAT_EQ(c00.max().y, 3);
  const engine::Vector2 c21 = map->CellCenter(2, 1);
  // The centre of column 2 is 2.5 cells of width 2 from the left edge: -2 + 5 = 3. Row 1 is
  // centred 1.5 below the top, at y = 1.5.
  EXPECT_FLOAT_EQ(c21.x, -2 + 2 * 2.5f);
  EXPECT_FLOAT_EQ(c21.y, 3 - 1.5f);

  int x = 0;
  int y = 0;
  map->WorldToCell({c21.x, c21.y}, x, y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
  // The point is a quarter of a cell left of the map and half a cell above it. Rounding down gives
  // -1 for both; cutting off the fraction would give 0 and wrongly name a cell inside.
  map->WorldToCell({-2.5f, 3.5f}, x, y);  // above and left of the map
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);

  // The scale multiplies the cell size: 2 x 1 becomes 1 x 2. Row 1 therefore starts 2 units below
  // the map's top.
  map->transform()->SetLocalScale({0.5f, 2, 1});
  const engine::Bounds scaled = map->CellBounds(1, 1);
  EXPECT_FLOAT_EQ(scaled.size.x, 1);
  EXPECT_FLOAT_EQ(scaled.size.y, 2);
  EXPECT_FLOAT_EQ(scaled.max().y, 3 - 2);

  engine::Bounds all;
  ASSERT_TRUE(map->GetWorldBounds(all));
  EXPECT_FLOAT_EQ(all.min().x, -2);
  EXPECT_FLOAT_EQ(all.max().y, 3);
  // Three rows, each now 2 units high.
  EXPECT_FLOAT_EQ(all.size.y, 6);
}

// What the map draws, shape by shape: a batch's pieces as the FilledRect and FilledPolygon
// commands they stand for.
struct Drawn {
  engine::DrawKind kind;
  engine::Rect rect;
  engine::Color color;
  std::vector<engine::Vector2> points;
  bool operator==(const Drawn&) const = default;
};
// Unfolds batches into single shapes, so that tests compare what is drawn and not how it is
// grouped. Other commands are copied as they are, and the order is kept.
std::vector<Drawn> Snapshot(const engine::DrawList& list) {
  std::vector<Drawn> out;
  for (const engine::DrawCommand& c : list.commands()) {
    if (c.kind != engine::DrawKind::Batch) {
      out.push_back({c.kind, c.rect, c.color, c.points});
      continue;
    }
    for (const engine::DrawPiece& p : list.pieces(c)) {
      if (p.triangle) {
        // Triangles leave the rectangle empty and rectangles leave the points empty, so comparing
        // all fields works for both kinds.
        out.push_back({engine::DrawKind::FilledPolygon, {}, p.color, {p.a, p.b, p.c}});
      } else {
        out.push_back({engine::DrawKind::FilledRect, p.rect(), p.color, {}});
      }
    }
  }
  return out;
}

TEST_F(TileMapCells, Drawing_MergesRunsOfOneColour_TintMultiplies_SkipsUnknownCharacters) {
  map->rows = {"###?#"};
  map->color = {1, 1, 1, 0.5f};
  // Without edges only the fills remain, so the runs can be counted.
  map->edgeWidth = 0;
  GameObject* cam = GameObject::Create("Cam");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>();
  const engine::DrawList& list = world->GetSystem<engine::Renderer>().BuildFrame();
  EXPECT_EQ(list.size(), 1u) << "one batch";
  const std::vector<Drawn> drawn = Snapshot(list);
  ASSERT_EQ(drawn.size(), 2u);  // "###" and "#"; "?" has no palette entry
  const Drawn& run = drawn[0];
  EXPECT_EQ(run.kind, engine::DrawKind::FilledRect);
  // Cells 2 units wide at 72 px per unit (720 px for a view 10 units high).
  EXPECT_NEAR(run.rect.width, 3 * 2 * 72.0f, 1e-3f);
  EXPECT_NEAR(run.rect.height, 72.0f, 1e-3f);
  // The tile's own alpha is 1, so the map's tint of 0.5 shows unchanged.
  EXPECT_FLOAT_EQ(run.color.a, 0.5f);
}

// The top and bottom pixel rows a command covers.
std::pair<float, float> VerticalSpan(const Drawn& c) {
  // A rectangle gives its span directly. A polygon needs the lowest and highest y of its points,
  // where the lower value is the upper edge on screen.
  if (c.kind != engine::DrawKind::FilledPolygon) return {c.rect.y, c.rect.y + c.rect.height};
  float lo = c.points[0].y;
  float hi = lo;
  for (const engine::Vector2& p : c.points) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  return {lo, hi};
}

TEST_F(TileMapCells, Drawing_EdgesFollowTheOpenNeighbours_AndStayInsideTheirCell) {
  // A column: "#" with an open top over "#" over a sprite tile. Only the top cell gets the light
  // lip and fringe; neither "#" has an open underside; the sprite tile draws its sprite only.
  map->rows = {"#", "#", "S"};
  map->cellSize = {1, 1};
  map->palette["S"].sprite = engine::Sprite::Missing();
  GameObject* go = GameObject::Create("Cam");
  go->transform()->SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<engine::Camera>();
  auto& renderer = world->GetSystem<engine::Renderer>();
  const engine::DrawList& list = renderer.BuildFrame();
  // The top cell in pixels, through the same camera the frame was drawn with; the light edges must
  // stay within it.
  const engine::Rect top = renderer.ViewOf(*cam).ToPixels(map->CellBounds(0, 0));

  const engine::Color base = map->palette["#"].color;
  int lighter = 0, polygons = 0, images = 0, darkest = 0;
  for (const Drawn& c : Snapshot(list)) {
    polygons += c.kind == engine::DrawKind::FilledPolygon ? 1 : 0;
    images += c.kind == engine::DrawKind::Image ? 1 : 0;
    if (c.kind == engine::DrawKind::Image) continue;
    // Edges are told from fills by the red channel: lighter than the tile's colour is the lip or
    // fringe, and below 0.7 of it is the underside shade.
    if (c.color.r > base.r) {
      ++lighter;
      const auto [y0, y1] = VerticalSpan(c);
      EXPECT_GE(y0, top.y - 0.01f);
      EXPECT_LE(y1, top.y + top.height + 0.01f);
    }
    // The underside shade is the darkest edge; no cell here has an open underside.
    if (c.color.r < base.r * 0.7f) ++darkest;
  }
  EXPECT_GT(lighter, 0) << "the open top has a lip";
  EXPECT_GT(polygons, 0) << "and a fringe under it";
  EXPECT_EQ(darkest, 0);
  EXPECT_EQ(images, 1);

  // Cells merge along a row, not down a column, so the two "#" stay two fills. The sprite tile
  // makes three.
  map->edgeWidth = 0;
  EXPECT_EQ(Snapshot(renderer.BuildFrame()).size(), 3u) << "flat tiles: fills only";
}

// Edges are remembered per cell between frames. After each change (through SetCell or the rows
// themselves, in view or out of it, the palette's characters, the grid's shape) the map must draw
// what a new map with the same cells draws.
TEST_F(TileMapCells, Drawing_RememberedEdgesFollowEveryCellChange) {
  // The view ends near x = 8.9 and the map is placed at x = -8 below, so roughly the first 17 of
  // the 32 columns are in view.
  map->rows = {"      ", "   ##   ##   ##   ####  ##   ##", "################################",
               "################################"};
  map->cellSize = {1, 1};
  map->palette.erase(".");
  map->transform()->SetPosition({-8, 2, 0});
  GameObject* camObject = GameObject::Create("Cam");
  camObject->transform()->SetPosition({0, 0, -10});
  camObject->AddComponent<engine::Camera>();
  auto& renderer = world->GetSystem<engine::Renderer>();
  // Drawn by a map that has remembered nothing, beside the remembering one switched off.
  const auto fresh = [&] {
    // Only one of the two maps may draw at a time, or the snapshot would hold both.
    map->SetEnabled(false);
    GameObject* other = GameObject::Create("Fresh");
    other->transform()->SetPosition(map->transform()->position());
    auto* copy = other->AddComponent<TileMap>();
    copy->rows = map->rows;
    copy->palette = map->palette;
    copy->cellSize = map->cellSize;
    std::vector<Drawn> drawn = Snapshot(renderer.BuildFrame());
    // Switched off before it is destroyed, so the copy stays out of the next frame no matter when
    // the destruction takes effect.
    other->SetActive(false);
    engine::Destroy(other);
    map->SetEnabled(true);
    return drawn;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up from one entry to the next. The remembering map is never rebuilt, so an
  // edge it failed to refresh would show up as a difference.
  const std::vector<Change> changes = {
      {"first frame", [] {}},
      {"a cell dug out in view", [&] { map->SetCell(4, 2, ' '); }},
      {"a cell filled through the rows", [&] { map->rows[1][6] = '#'; }},
      {"a cell dug out out of view",
       [&] {
         // Column 28 lies at x = 20, outside the view. The change is drawn once while hidden, and
         // the next entry moves the camera so that the dug cell comes into view.
         map->SetCell(28, 2, ' ');
         EXPECT_EQ(Snapshot(renderer.BuildFrame()), fresh());
       }},
      {"the camera brings it into view",
       [&] {
         camObject->transform()->SetPosition({14, 0, -10});
       }},
      {"a new palette character over empty cells",
       [&] {
         // The character is placed before its palette entry exists and gets its colour right
         // after, within the same change.
         map->SetCell(20, 0, 'x');
         map->palette["x"].color = engine::Color{0.2f, 0.4f, 0.6f, 1};
       }},
      {"a sprite tile set inside a run",
       [&] {
         map->palette["S"].sprite = engine::Sprite::Missing();
         // The sprite sits in the middle of the full bottom row and splits its run in two.
         map->SetCell(9, 3, 'S');
       }},
      {"the map moves and its cells change size",
       [&] {
         // Position and cell size change together, so every pixel position is new while the cells
         // stay the same.
         map->transform()->SetPosition({-7.3f, 2.6f, 0});
         map->cellSize = {1.25f, 0.8f};
       }},
      {"the grid grows", [&] { map->SetCell(40, 1, '#'); }},
      {"a row added below", [&] { map->SetCell(15, 4, '#'); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    const std::vector<Drawn> drawn = Snapshot(renderer.BuildFrame());
    // Two empty snapshots would compare equal, so an empty frame has to fail here.
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(drawn, fresh());
  }
}

TEST_F(TileMapCells, SceneData_ReadsRowsPaletteAndWarnsAboutUnknownCharacters) {
  engine::LogCapture log;
  ASSERT_TRUE(world->LoadScene("RenderBasic"));
  auto* terrain = GameObject::Find("Terrain")->GetComponent<TileMap>();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->height(), 10);
  // Row 9 is the last of the ten, counted from the top.
  EXPECT_EQ(terrain->GetCell(0, 9), '#');
  EXPECT_EQ(terrain->GetCell(11, 4), 'B');
  EXPECT_FALSE(log.Contains("no palette entry"));

  GameObject* go = GameObject::Create("Odd");
  // The batch holds back the component's waking until rows and palette are set; the warning is
  // then logged by the time EndBatch returns.
  world->BeginBatch();
  auto* odd = go->AddComponent<TileMap>();
  odd->rows = {"#x"};
  // An entry with default values is enough for "#" to count as known, so the warning names only
  // "x".
  odd->palette["#"] = {};
  world->EndBatch();
  EXPECT_TRUE(log.Contains("no palette entry for \"x\"")) << log.Text();
}

}  // namespace
