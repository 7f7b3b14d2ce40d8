/*
 * Checks a callable wrapper with a fixed inline buffer: where targets are stored, how copies and
 * moves share or hand over captures, and which sources make it empty.
 */
#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace engine {
namespace {

using Small = InlineFunction<int(int), 32>;

TEST(InlineFunction, SmallTargetsStayInside_LargeOnesGoToTheHeap_BothCopyAndMoveAlike) {
  auto counter = std::make_shared<int>(0);
  std::array<int, 16> table{};
  table[3] = 30;
  Small small = [counter](int x) { return x + ++*counter; };
  // Sixteen four-byte ints take 64 bytes, more than the 32 available inside.
  Small large = [table](int x) { return table[static_cast<size_t>(x)]; };
  EXPECT_TRUE(small.IsInline());
  EXPECT_FALSE(large.IsInline());

  Small smallCopy = small;
  Small largeCopy = large;
  EXPECT_EQ(small(1), 2);
  EXPECT_EQ(smallCopy(1), 3);  // the copy shares what the capture points to
  // The owners are counter itself and the captures in small and smallCopy.
  EXPECT_EQ(counter.use_count(), 3);
  EXPECT_EQ(largeCopy(3), 30);

  Small moved = std::move(largeCopy);
  EXPECT_FALSE(largeCopy);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
  EXPECT_EQ(moved(3), 30);
  moved = small;
  // Both earlier calls raised the shared count to 2, so this one adds 3 to 0.
  EXPECT_EQ(moved(0), 3);
  small = nullptr;
  smallCopy = nullptr;
  moved = nullptr;
  EXPECT_EQ(counter.use_count(), 1);  // every copy released its capture
}

TEST(InlineFunction, EmptyStdFunctionsAndNullPointersMakeEmptyOnes) {
  // Wrapping these as ordinary targets would give a function that looks set but has nothing to
  // call.
  EXPECT_FALSE(Small(std::function<int(int)>()));
  EXPECT_FALSE(Small(static_cast<int (*)(int)>(nullptr)));
  EXPECT_FALSE(Small(nullptr));
  Small wrapped = std::function<int(int)>([](int x) { return x * 2; });
  ASSERT_TRUE(wrapped);
  EXPECT_TRUE(wrapped.IsInline());
  EXPECT_EQ(wrapped(21), 42);
}

}  // namespace
}  // namespace engine
