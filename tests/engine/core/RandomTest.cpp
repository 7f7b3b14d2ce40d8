/*
 * Checks the bounds, the evenness and the repeatability of the shared Random sequence and of
 * separate RandomGenerator objects. Bounds are asserted on every draw, while evenness is judged
 * from counts with a wide tolerance. Tests on Random seed it first, because its state is shared by
 * all callers and results would otherwise depend on which test ran before.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

constexpr int DRAWS = 20'000;

TEST(Random, IntRangeIncludesTheLowerAndExcludesTheUpperBound) {
  Random::InitState(1);
  struct Case {
    int min;
    int max;
  };
  for (const Case& c : std::vector<Case>{{0, 3}, {-5, -2}, {-2, 2}, {10, 11}}) {
    // One counter per possible value, indexed by its distance from min: for {-5, -2} there are
    // three, and -5 lands in slot 0. Each should then reach about 6667 of the 20,000 draws, give
    // or take 1000.
    std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
    for (int i = 0; i < DRAWS; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++hits[static_cast<size_t>(v - c.min)];
    }
    // Every value comes up about equally often.
    for (int h : hits) EXPECT_NEAR(h, DRAWS / static_cast<double>(hits.size()), DRAWS * 0.05) << c.min;
  }
  // The width of this range does not fit in an int, so computing max - min in int would overflow.
  for (int i = 0; i < DRAWS; ++i) {
    int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed int range gives back min, unlike the float version, which accepts its
  // bounds in either order.
  EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(Random, FloatDrawsIncludeBothEnds) {
  Random::InitState(2);
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < DRAWS; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);

    float r = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
    float reversed = Random::Range(4.0f, -2.5f);
    ASSERT_GE(reversed, -2.5f);
    ASSERT_LE(reversed, 4.0f);
  }
  // With 20,000 even draws about 20 fall this close to each end, so missing them all is very
  // unlikely.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, InsideUnitCircleIsEvenOverTheDisc) {
  Random::InitState(3);
  int inner = 0;
  std::array<int, 4> quadrants{};
  for (int i = 0; i < DRAWS; ++i) {
    Vector2 p = Random::insideUnitCircle();
    ASSERT_LE(p.magnitude(), 1.0f + 1e-6f);
    if (p.magnitude() < 0.5f) ++inner;
    // A negative x adds 1 and a negative y adds 2, so a point at (-0.3, 0.4) counts in slot 1.
    ++quadrants[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
  }
  // The inner half-radius disc is a quarter of the area.
  EXPECT_NEAR(inner, DRAWS / 4.0, DRAWS * 0.03);
  for (int q : quadrants) EXPECT_NEAR(q, DRAWS / 4.0, DRAWS * 0.03);
}

TEST(Random, ReseedingRepeatsTheSequence) {
  // Mixes int, float and disc draws, so reseeding must restore the state behind all three.
  auto sample = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Range(-1.0f, 1.0f));
      Vector2 p = Random::insideUnitCircle();
      out.push_back(p.x);
      out.push_back(p.y);
    }
    return out;
  };
  Random::InitState(742);
  std::vector<float> first = sample();
  sample();  // moves the sequence on
  Random::InitState(742);
  EXPECT_EQ(sample(), first);
  Random::InitState(743);
  EXPECT_NE(sample(), first);
}

TEST(RandomGenerator, DrawsStayInRangeAndRepeatPerSeed) {
  RandomGenerator a(99);
  RandomGenerator b(99);
  for (int i = 0; i < DRAWS; ++i) {
    int next = a.Next();
    ASSERT_GE(next, 0);
    ASSERT_LT(next, INT_MAX);
    ASSERT_EQ(next, b.Next());
    int below = a.Next(10);
    ASSERT_GE(below, 0);
    ASSERT_LT(below, 10);
    int between = a.Next(-3, 4);
    ASSERT_GE(between, -3);
    ASSERT_LT(between, 4);
    double d = a.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    // b repeats a's two bounded draws without checking them, to keep both generators in step for
    // the comparison below.
    b.Next(10);
    b.Next(-3, 4);
    ASSERT_EQ(d, b.NextDouble());
  }
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(-4), 0);
  EXPECT_EQ(a.Next(6, 6), 6);
  EXPECT_EQ(a.Next(6, 2), 6);
  EXPECT_NE(RandomGenerator(1).Next(), RandomGenerator(2).Next());
}

TEST(RandomGenerator, LeavesTheSharedSequenceAlone) {
  Random::InitState(5);
  int expected = Random::Range(0, 1'000'000);
  // Rewinds to the state before the expected draw; the 100 draws from the other generator must not
  // move it.
  Random::InitState(5);
  RandomGenerator other(5);
  for (int i = 0; i < 100; ++i) other.Next();
  EXPECT_EQ(Random::Range(0, 1'000'000), expected);
}

}  // namespace
}  // namespace engine
