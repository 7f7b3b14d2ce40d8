// The query index's cells: which cells a box falls in, for boxes on cell edges, on either side of
// zero and far outside any level.

#include <cmath>
#include <limits>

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

}  // namespace
}  // namespace physics_test
