// The static toolbox: layer filter, arc root, child clean-up, shuffle, deep copy and dice.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/RewardInfo.h"
#include "game/foundation/Extended.h"
#include "tests/support/TestSupport.h"

namespace foundation_tests {
namespace {

using game::Extended;
using ExtendedTools = testing_support::WorldTest;

// The expected values follow from testing (1 << layer) & mask for greater than zero in signed
// 32-bit arithmetic. Layer 31 selects the sign bit, so its result is negative and counts as not in
// the mask, even for -1 with every bit set. Layer 30 with the same mask gives a positive number
// and passes. Layer 3 against 0b0100 gives 8 & 4 = 0.
TEST_F(ExtendedTools, IsInLayerMask_IsASignedTest) {
  struct Case {
    int layer;
    int32_t mask;
    bool expected;
  };
  const Case cases[] = {{0, 1, true},  {31, -1, false}, {31, std::numeric_limits<int32_t>::min(), false},
                        {5, 0, false}, {30, -1, true},  {3, 0b0100, false}};
  engine::GameObject* go = engine::GameObject::Create("Probe");
  for (const Case& c : cases) {
    go->SetLayer(c.layer);
    EXPECT_EQ(Extended::IsInLayerMask(go, engine::LayerMask{c.mask}), c.expected) << c.layer << " " << c.mask;
  }
  // A null object is accepted and belongs to no layer, even under a full mask.
  EXPECT_FALSE(Extended::IsInLayerMask(nullptr, engine::LayerMask{-1}));
}

TEST_F(ExtendedTools, ViewportToCanvasPosition_CentresOnTheCanvas) {
  engine::GameObject* go = engine::GameObject::Create("Canvas");
  auto* canvas = go->AddComponent<engine::Canvas>();
  // No RectTransform was added by hand: adding the Canvas must bring one, and the assertion stops
  // the test before the size is read through a null pointer.
  auto* rect = go->GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr);
  // The viewport's 0 to 1 range is shifted by a half and scaled by the canvas size: (0.5 - 0.5) *
  // size = 0, and for the corner (1 - 0.5) * width and (0 - 0.5) * height. The input z of 7 is
  // dropped.
  engine::Vector3 centre = Extended::ViewportToCanvasPosition(canvas, {0.5f, 0.5f, 7});
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  EXPECT_FLOAT_EQ(centre.z, 0);
  engine::Vector3 corner = Extended::ViewportToCanvasPosition(canvas, {1, 0, 0});
  engine::Vector2 size = rect->size();
  EXPECT_FLOAT_EQ(corner.x, size.x / 2);
  EXPECT_FLOAT_EQ(corner.y, -size.y / 2);
}

TEST(ExtendedMath, QuadraticEquation_PicksTheRootBySign_Unguarded) {
  // The discriminant is 0 + 16, so the roots are 4 / 2 and -4 / 2, and the last argument's sign
  // chooses between them.
  EXPECT_FLOAT_EQ(Extended::QuadraticEquation(1, 0, -4, 1), 2);
  EXPECT_FLOAT_EQ(Extended::QuadraticEquation(1, 0, -4, -1), -2);
  // The discriminant is -16, and its square root is NaN. Callers have to test the result
  // themselves.
  EXPECT_TRUE(std::isnan(Extended::QuadraticEquation(1, 0, 4, 1)));
  // With a = 0 the division by 2a is a division by zero, so a linear equation yields no usable
  // root.
  EXPECT_FALSE(std::isfinite(Extended::QuadraticEquation(0, 1, -4, 1)));
}

TEST_F(ExtendedTools, RemoveAllChild_DestroysTheMatchingChildren_KeepsTheOrderOfTheRest) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  for (const char* n : {"keep a", "drop b", "keep c", "drop d"})
    engine::GameObject::Create(n, root->transform());
  Extended::RemoveAllChild(root->transform(),
                           [](engine::GameObject* go) { return go->name.starts_with("drop"); });
  EXPECT_EQ(root->transform()->childCount(), 4) << "destruction waits for the end of the frame";
  Step();
  ASSERT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name, "keep a");
  EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->name, "keep c");
  // Without a predicate each remaining child goes. A null parent is accepted and does nothing.
  Extended::RemoveAllChild(root->transform());
  Extended::RemoveAllChild(nullptr);
  Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(ExtendedShuffle, TwoElementsDrawOnce_ShortListsDrawNothing) {
  for (int seed = 0; seed < 8; ++seed) {
    Extended::rng() = engine::RandomGenerator(seed);
    // A twin generator with the same seed foretells the shuffle's draw: 1 swaps the last element
    // with itself and leaves the list alone, 0 swaps the two.
    int k = engine::RandomGenerator(seed).Next(2);
    std::vector<int> list{1, 2};
    Extended::Shuffle(list);
    EXPECT_EQ(list, k == 1 ? std::vector<int>({1, 2}) : std::vector<int>({2, 1})) << seed;
    int after = Extended::rng().Next(1000);
    // Advancing the reference by one draw puts it where the shared generator should be. An extra
    // draw inside Shuffle would shift the two sequences apart.
    engine::RandomGenerator reference(seed);
    reference.Next(2);
    EXPECT_EQ(after, reference.Next(1000)) << "exactly one draw";
  }
  Extended::rng() = engine::RandomGenerator(3);
  std::vector<int> one{7};
  std::vector<int> none;
  Extended::Shuffle(one);
  Extended::Shuffle(none);
  // Matching the first draw of a fresh generator shows that lists of one and zero elements used up
  // no random numbers.
  EXPECT_EQ(Extended::rng().Next(1000), engine::RandomGenerator(3).Next(1000));

  std::vector<int> many{1, 2, 3, 4, 5, 6};
  Extended::Shuffle(many);
  // A lost or doubled element would shrink the set below six values.
  EXPECT_EQ(std::set<int>(many.begin(), many.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ExtendedClone, DeepCopiesThroughTheRecordForm) {
  game::WheelRewardInfo slot;
  slot.currency = game::Currency::Gem;
  slot.maxValue = 5;
  slot.percent = 2.5f;
  slot.rewards = std::vector<game::RewardData>{{game::Currency::Gem, 3}};
  game::WheelRewardInfo copy = Extended::Clone(slot);
  (*slot.rewards)[0].value = 99;
  EXPECT_EQ(copy.currency, game::Currency::Gem);
  EXPECT_EQ(copy.maxValue, 5);
  EXPECT_FLOAT_EQ(copy.percent, 2.5f);
  ASSERT_TRUE(copy.rewards.has_value());
  EXPECT_EQ((*copy.rewards)[0].value, 3) << "shares nothing with the source";
  // The pointer overload maps null to null.
  EXPECT_EQ(Extended::Clone(static_cast<const game::WheelRewardInfo*>(nullptr)), nullptr);
}

TEST(ExtendedDice, ReseedTheSharedGeneratorWithTheMillisecond) {
  // Freezing the clock at millisecond 123 makes the seed used inside the dice functions known, so
  // the expected values can be drawn beforehand from the same seed.
  engine::Clock::SetNow(engine::DateTime::FromYmdHms(2026, 5, 1, 10, 0, 0, 123));
  engine::Random::InitState(123);
  int expectedRoll = engine::Random::Range(1, 7);
  // Drawn second, after the roll, to match the order of the real calls below.
  int expectedNext = engine::Random::Range(0, 1000);
  EXPECT_EQ(Extended::RollADice(6), expectedRoll);
  EXPECT_EQ(engine::Random::Range(0, 1000), expectedNext) << "later draws follow the reseeded sequence";
  engine::Random::InitState(123);
  float expectedFloat = engine::Random::Range(2.0f, 3.0f);
  EXPECT_EQ(Extended::RandomFloat(2.0f, 3.0f), expectedFloat);
  EXPECT_EQ(Extended::RollADice(1), 1);
  // Zero sides still give 1, the same as a one-sided die.
  EXPECT_EQ(Extended::RollADice(0), 1);
  // The fixed clock is global and would otherwise stay in force for later tests.
  engine::Clock::UseSystemClock();
}

}  // namespace
}  // namespace foundation_tests
