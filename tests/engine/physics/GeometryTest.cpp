// Overlap tests of query shapes: the quick answers for circles, points and polygons agree with the
// exact distance everywhere, near an outline as well as far from it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsGeometry.h"

namespace physics_test {
namespace {

using engine::detail::ContainsPoint;
using engine::detail::Overlaps;
using engine::detail::QueryShape;
using engine::detail::ShapeDistance;

// Touching within this gap counts as overlapping (the exact test's own tolerance).
constexpr float TOUCH = 1e-5f;

// Points go in exactly as listed, with no reordering and no hull, so the clockwise and non-convex
// cases reach Overlaps as written. The array v must have room for all of them.
QueryShape Polygon(std::vector<b2Vec2> points) {
  QueryShape s;
  s.count = static_cast<int>(points.size());
  for (size_t i = 0; i < points.size(); ++i) s.v[i] = points[i];
  return s;
}

// A circle is a single point with a radius; radius 0 makes it a bare point, which is how the point
// probe is built.
QueryShape Circle(b2Vec2 centre, float radius) {
  QueryShape s;
  s.count = 1;
  s.v[0] = centre;
  s.radius = radius;
  return s;
}

// The reference answer. A gap of 9e-6 is below TOUCH and counts as overlap, one of 2e-5 does not,
// which is why the nudges include both.
bool Exact(const QueryShape& a, const b2Transform& xa, const QueryShape& b, const b2Transform& xb) {
  return ShapeDistance(a, xa, b, xb, true).distance < TOUCH;
}

TEST(GeometryTest, Overlaps_AgreesWithTheExactDistanceAcrossEveryOutline) {
  struct Case {
    std::string name;
    QueryShape target;
    b2Transform xf;
  };
  // Near x = 480 neighbouring floats are about 3e-5 apart, coarser than TOUCH, so the first case
  // also checks that both answers round alike far from the origin.
  const std::vector<Case> cases = {
      {"box far along a level", Polygon({{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}),
       b2Transform({480.25f, -3.5f}, b2Rot(0))},
      {"turned box", Polygon({{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}),
       b2Transform({2, 1}, b2Rot(0.6f))},
      {"clockwise triangle", Polygon({{0, 0}, {0, 2}, {2, 0}}), b2Transform({-3, 0}, b2Rot(0))},
      {"not convex", Polygon({{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}}), b2Transform({0, 0}, b2Rot(0))},
      {"circle", Circle({0.5f, 0}, 0.75f), b2Transform({10, 10}, b2Rot(0))},
  };
  const std::vector<QueryShape> probes = {
      Circle({0, 0}, 0), Circle({0, 0}, 0.3f),
      Polygon({{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}})};
  // Offsets that land just inside, on, and just outside the outlines, as well as clear of them.
  const std::vector<float> nudges = {0, 1e-6f, -1e-6f, 9e-6f, -9e-6f, 2e-5f, 5e-4f, 2e-3f, -2e-3f};
  for (const Case& c : cases) {
    const b2AABB box = engine::detail::ComputeAABB(c.target, c.xf);
    for (const QueryShape& probe : probes) {
      // The grid covers the target's box grown by 1 on each side, in 61 columns and 9 rows. The
      // first box is 1 high, so its rows lie about 3 / 8 = 0.375 apart, and the nudge then shifts
      // y only.
      for (int i = 0; i <= 60; ++i) {
        for (int j = 0; j <= 8; ++j) {
          const float t = static_cast<float>(i) / 60.0f;
          for (float nudge : nudges) {
            b2Vec2 at(box.lowerBound.x - 1 + t * (box.upperBound.x - box.lowerBound.x + 2),
                      box.lowerBound.y - 1 +
                          static_cast<float>(j) * 0.125f * (box.upperBound.y - box.lowerBound.y + 2) + nudge);
            b2Transform xp(at, b2Rot(0));
            // ASSERT ends the test at the first mismatch; with 74115 positions, one broken rule
            // could otherwise print thousands of failures.
            ASSERT_EQ(Overlaps(c.target, c.xf, probe, xp), Exact(c.target, c.xf, probe, xp))
                << c.name << ", probe of " << probe.count << " at " << at.x << ", " << at.y;
            // Compared with the same Exact call as above, so swapping the arguments must not
            // change the answer.
            ASSERT_EQ(Overlaps(probe, xp, c.target, c.xf), Exact(c.target, c.xf, probe, xp))
                << c.name << " asked the other way round";
          }
        }
      }
    }
  }
}

TEST(GeometryTest, ContainsPoint_OnlyForSolidPiecesAndTheirOutline) {
  const QueryShape box = Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const b2Transform at({100, 0}, b2Rot(0));
  EXPECT_TRUE(ContainsPoint(box, at, {100.5f, 0.5f}));
  EXPECT_TRUE(ContainsPoint(box, at, {101, 0.5f})) << "on the outline";
  EXPECT_FALSE(ContainsPoint(box, at, {101.01f, 0.5f}));
  QueryShape edge = Polygon({{0, 0}, {1, 0}});
  // Without solidArea the shape is only a line, so even the point tested below, which lies on that
  // line, is not contained.
  edge.solidArea = false;
  EXPECT_FALSE(ContainsPoint(edge, at, {100.5f, 0})) << "an edge has no inside";
}

}  // namespace
}  // namespace physics_test
