// The query index's cells: which cells a box falls in, for boxes on cell edges, on either side of
// zero and far outside any level; and which fixtures a query hears.

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/physics/QueryIndex.h"
#include "tests/support/TestSupport.h"

namespace physics_test {
namespace {

using engine::detail::QueryIndex;

// The cell of a coordinate by the library's floor, held to the index's limits.
int32_t FloorCell(float v) {
  constexpr float LIMIT = 1e8f;
  const float c = std::floor(v / QueryIndex::CELL_SIZE);
  if (!(c > -LIMIT)) return static_cast<int32_t>(-LIMIT);
  if (c > LIMIT) return static_cast<int32_t>(LIMIT);
  return static_cast<int32_t>(c);
}

TEST(QueryIndexTest, RangeOf_TakesTheFloorCellOfEveryEdgeWhereverItLies) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f,
                          -0.0f,
                          1e-30f,
                          -1e-30f,
                          3.99999f,
                          4.0f,
                          -4.0f,
                          -4.0001f,
                          -0.5f,
                          -7.99999f,
                          123456.7f,
                          -123456.7f,
                          4e7f,
                          -4e7f,
                          3.9e8f,
                          -3.9e8f,
                          4.1e8f,
                          -4.1e8f,
                          67108868.0f,
                          -67108868.0f,
                          inf,
                          -inf,
                          std::numeric_limits<float>::quiet_NaN()};
  for (float v : values) {
    SCOPED_TRACE(v);
    // RangeOf widens the box by the margin; these boxes put each edge back on v.
    const float lower = v + QueryIndex::MARGIN;
    const float upper = v - QueryIndex::MARGIN;
    const QueryIndex::CellRange range =
        QueryIndex::RangeOf(b2AABB{b2Vec2(lower, lower), b2Vec2(upper, upper)});
    EXPECT_EQ(range.x0, FloorCell(lower - QueryIndex::MARGIN));
    EXPECT_EQ(range.y0, FloorCell(lower - QueryIndex::MARGIN));
    EXPECT_EQ(range.x1, FloorCell(upper + QueryIndex::MARGIN));
    EXPECT_EQ(range.y1, FloorCell(upper + QueryIndex::MARGIN));
  }
}

b2Fixture* AddBox(b2World& world, b2BodyType type, b2Vec2 at, bool enabled) {
  b2BodyDef def;
  def.type = type;
  def.position = at;
  def.enabled = enabled;
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  return world.CreateBody(&def)->CreateFixture(&box, 1);
}

// A query hears each near fixture of an enabled body once: one filed in cells, one tested loose,
// and one that leaves its cells for the loose list while the query settles its pose (heard in
// its cell, not again as loose). A disabled body's fixture is not heard.
TEST(QueryIndexTest, Query_HearsEachNearFixtureOnceEvenOneThatLeavesItsCellsMeanwhile) {
  b2World world(b2Vec2(0, 0));
  QueryIndex index;
  b2Fixture* filed = AddBox(world, b2_staticBody, b2Vec2(-2, 0), true);
  b2Fixture* leaving = AddBox(world, b2_staticBody, b2Vec2(0, 0), true);
  b2Fixture* loose = AddBox(world, b2_dynamicBody, b2Vec2(2, 0), true);
  b2Fixture* disabled = AddBox(world, b2_dynamicBody, b2Vec2(1, 0), false);
  index.Insert(filed, false);
  const uint32_t leavingEntry = index.Insert(leaving, false);
  index.Insert(loose, true);
  index.Insert(disabled, true);
  index.SetPosePending(leavingEntry, true);

  std::map<b2Fixture*, int> heard;
  int settled = 0;
  auto settle = [&](b2Fixture* fixture) {
    ++settled;
    ASSERT_EQ(fixture, leaving);
    fixture->GetBody()->SetTransform(b2Vec2(1.5f, 0), 0);
    index.SetPosePending(leavingEntry, false);
    index.Moved(leavingEntry);
  };
  index.Query(b2AABB{b2Vec2(-3, -1), b2Vec2(3, 1)}, settle, [&](b2Fixture* fixture) { ++heard[fixture]; });

  EXPECT_EQ(settled, 1);
  EXPECT_EQ(index.CellBox(leavingEntry), nullptr);  // now loose
  EXPECT_EQ(heard, (std::map<b2Fixture*, int>{{filed, 1}, {leaving, 1}, {loose, 1}}));

  // The next query hears the moved fixture once, as loose, where it now is.
  heard.clear();
  index.Query(b2AABB{b2Vec2(1.2f, -1), b2Vec2(1.8f, 1)}, settle,
              [&](b2Fixture* fixture) { ++heard[fixture]; });
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(heard, (std::map<b2Fixture*, int>{{leaving, 1}, {loose, 1}}));
}

// Settling one pose may take several entries out of the cell being walked (a body's fixtures
// leave together), each replaced by the cell's last: every entry still in the cell is heard
// once, and those that left are heard where they now are.
TEST(QueryIndexTest, Query_HearsTheWholeCellWhenASettledPoseTakesSeveralEntriesOutOfIt) {
  b2World world(b2Vec2(0, 0));
  QueryIndex index;
  std::vector<b2Fixture*> row;
  std::vector<uint32_t> entries;
  for (float x : {1.2f, 1.6f, 2.0f, 2.4f, 2.8f}) {  // all in the one cell (0, 0)
    row.push_back(AddBox(world, b2_staticBody, b2Vec2(x, 2), true));
    entries.push_back(index.Insert(row.back(), false));
  }
  index.SetPosePending(entries[1], true);
  auto settle = [&](b2Fixture* fixture) {
    ASSERT_EQ(fixture, row[1]);
    index.SetPosePending(entries[1], false);
    for (size_t k : {1u, 2u}) {
      row[k]->GetBody()->SetTransform(b2Vec2(20, 2), 0);
      index.Moved(entries[k]);
    }
  };
  std::map<b2Fixture*, int> heard;
  index.Query(b2AABB{b2Vec2(0.5f, 0.5f), b2Vec2(3.5f, 3.5f)}, settle, [&](b2Fixture* f) { ++heard[f]; });
  EXPECT_EQ(heard, (std::map<b2Fixture*, int>{{row[0], 1}, {row[3], 1}, {row[4], 1}}));

  heard.clear();
  index.Query(b2AABB{b2Vec2(19, 1), b2Vec2(21, 3)}, settle, [&](b2Fixture* f) { ++heard[f]; });
  EXPECT_EQ(heard, (std::map<b2Fixture*, int>{{row[1], 1}, {row[2], 1}}));
}

}  // namespace
}  // namespace physics_test
