// Tile terrain: cells merged into a few boxes, the grid's origin convention, bodies landing on it.

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::TilemapCollider2D;
using Rect = engine::TilemapCollider2D::CellRect;

class TerrainTest : public PhysicsTest {};

// Only runs with the same start column and width join downwards. In "short rows and gaps" the
// single cells at column 0 of rows 0 and 1 become {0, 0, 1, 2}, while the three-wide run in row 2
// stays a box of its own.
TEST(TilemapMerge, CoversEverySolidCellOnceWithFewBoxes) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Rect> expected;
  };
  const Case cases[] = {
      {"empty", {"....", ""}, {}},
      {"one run", {".###."}, {{1, 0, 3, 1}}},
      {"equal runs stack", {"##..", "##..", "##.#"}, {{3, 2, 1, 1}, {0, 0, 2, 3}}},
      {"an L stays two boxes", {"#...", "####"}, {{0, 0, 1, 1}, {0, 1, 4, 1}}},
      {"short rows and gaps", {"#.#", "#", "###"}, {{2, 0, 1, 1}, {0, 0, 1, 2}, {0, 2, 3, 1}}},
      {"other solid characters", {"=x=", "x.x"}, {{0, 0, 3, 1}, {0, 1, 1, 1}, {2, 1, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument lists the solid characters, and different ones next to each other still
    // share a run: "=x=" gives one box three cells wide.
    std::vector<Rect> got = TilemapCollider2D::MergeCells(c.rows, "#=x");
    auto order = [](const Rect& a, const Rect& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
    std::vector<Rect> expected = c.expected;
    // Both lists are sorted by row, then column, so the test does not depend on the order in which
    // boxes are emitted.
    std::sort(got.begin(), got.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(got, expected);
  }
}

TEST_F(TerrainTest, Tilemap_BuildsAFewStaticShapesWithRowZeroOnTop) {
  // A level floor of 200 x 3 tiles with two pits and a ledge: 600+ solid cells.
  std::string ledge(200, '.');
  ledge.replace(20, 5, "#####");
  std::string floor(200, '#');
  // The pits cover columns 50 to 52 and 120 to 123, which leaves stretches of 50, 67 and 76
  // columns. Each stretch is the same in all three floor rows, so it merges into one box.
  floor.replace(50, 3, "...");
  floor.replace(120, 4, "....");
  auto* terrain = Make("terrain", {0, 0})->AddComponent<TilemapCollider2D>();
  // The second row is only nine characters long; cells past its end count as empty, and the row
  // still takes up its height.
  terrain->rows = {ledge, ".........", floor, floor, floor};
  terrain->cellSize = {0.5f, 0.5f};
  terrain->Rebuild();
  Steps(1);
  EXPECT_EQ(terrain->shapeCount(), 4) << "the ledge and three floor stretches";
  EXPECT_EQ(physics().bodyCount(), 1) << "one static body for the whole terrain";
  EXPECT_EQ(terrain->attachedRigidbody(), nullptr);

  // Cell (row 2, column 0) spans x 0..0.5 and y -1.5..-1: the floor's top face is at y = -1.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.25f, -1.25f}), terrain);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.25f, -0.75f}), nullptr);
  // Column 20 starts at x = 20 * 0.5 = 10, and row 0 spans y -0.5 to 0.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({10.25f, -0.25f}), terrain) << "the ledge in row 0";
  EXPECT_EQ(engine::Physics2D::OverlapPoint({25.25f, -1.25f}), nullptr) << "a pit";
  EXPECT_NEAR(terrain->bounds().size.x, 100, 1e-3f);
  // Five rows of 0.5 reach from y = 0 down to -2.5, so the middle is at -1.25.
  EXPECT_NEAR(terrain->bounds().center.y, -1.25f, 1e-3f);

  auto* box = Make("box", {5, 2}, engine::RigidbodyType2D::Dynamic);
  AddBox(box, {1, 1});
  // The sinker spans x 25.55 to 25.95, inside the first pit at 25 to 26.5, so it touches neither
  // edge on its way down.
  auto* sinker = Make("sinker", {25.75f, 2}, engine::RigidbodyType2D::Dynamic);
  AddBox(sinker, {0.4f, 0.4f});
  Steps(100);
  EXPECT_NEAR(Pos(box).y, -0.5f, 0.02f) << "lands on the floor's top face";
  EXPECT_LT(Pos(sinker).y, -3) << "falls through the pit";
}

TEST_F(TerrainTest, Tilemap_MovesWithItsObjectAndRebuildsOnRequest) {
  auto* go = Make("terrain", {10, 10});
  auto* terrain = go->AddComponent<TilemapCollider2D>();
  terrain->rows = {"##"};
  terrain->Rebuild();
  Steps(1);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({11.5f, 9.5f}), terrain);
  terrain->rows = {"#.", "#."};
  terrain->Rebuild();
  // No step runs between the rebuild and this query, so the old shape must be gone as soon as
  // Rebuild returns.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({11.5f, 9.5f}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({10.5f, 8.5f}), terrain);
  // Bad sizes build nothing, with a log line.
  engine::LogCapture capture;
  terrain->cellSize = {0, 1};
  terrain->Rebuild();
  Steps(1);
  // The box from the previous rows is dropped as well: a rebuild that fails leaves the collider
  // empty instead of keeping its last good shapes.
  EXPECT_EQ(terrain->shapeCount(), 0);
  EXPECT_TRUE(capture.Contains("cell size"));
}

}  // namespace
}  // namespace physics_test
