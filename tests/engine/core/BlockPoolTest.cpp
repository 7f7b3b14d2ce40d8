// The block pool: a dry size class takes several blocks from the heap at once, every block handed
// out is its own (no two overlap, past the first slab too), and released blocks serve again; a
// warmed pool serves what it was warmed for without reaching the heap.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "engine/core/BlockPool.h"

namespace {

using engine::BlockPool;

TEST(BlockPool, BlocksPastSeveralSlabsAreDistinctAndComeBackFromTheFreeList) {
  for (const size_t size : {200u, 1500u}) {  // several blocks to a slab, and one
    constexpr int LIVE = 40;
    const BlockPool::Stats before = BlockPool::stats(size);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < LIVE; ++i) {
      auto* block = static_cast<unsigned char*>(BlockPool::Allocate(size));
      std::memset(block, i, size);
      blocks.push_back(block);
    }
    for (int i = 0; i < LIVE; ++i) {
      const unsigned char* block = blocks[static_cast<size_t>(i)];
      EXPECT_EQ(block[0], i) << "size " << size << ", block " << i;
      EXPECT_EQ(block[size - 1], i) << "size " << size << ", block " << i;
    }
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    const BlockPool::Stats full = BlockPool::stats(size);
    EXPECT_GE(full.made + before.free, before.made + LIVE);
    EXPECT_EQ(full.made - full.free, before.made - before.free + LIVE) << "the rest wait on the free list";

    for (unsigned char* block : blocks) BlockPool::Release(block, size);
    for (int i = 0; i < LIVE; ++i)
      blocks[static_cast<size_t>(i)] = static_cast<unsigned char*>(BlockPool::Allocate(size));
    EXPECT_EQ(BlockPool::stats(size).made, full.made) << "size " << size << ": all served from the free list";
    for (unsigned char* block : blocks) BlockPool::Release(block, size);
  }
}

TEST(BlockPool, Warm_TopsUpTheSmallClassesOnly_AndTheirBlocksThenServeWithoutMakingMore) {
  constexpr size_t BLOCKS = 24;
  const size_t above = 3000;
  const BlockPool::Stats aboveBefore = BlockPool::stats(above);
  BlockPool::Warm(1024, BLOCKS);
  for (const size_t size : {1u, 33u, 500u, 1024u}) EXPECT_GE(BlockPool::stats(size).free, BLOCKS) << size;
  EXPECT_EQ(BlockPool::stats(above).made, aboveBefore.made) << "classes past the limit are left alone";

  const BlockPool::Stats warmed = BlockPool::stats(1000);
  BlockPool::Warm(1024, BLOCKS);
  EXPECT_EQ(BlockPool::stats(1000).made, warmed.made) << "a full class is not topped up again";
  std::vector<void*> blocks;
  for (size_t i = 0; i < BLOCKS; ++i) blocks.push_back(BlockPool::Allocate(1000));
  EXPECT_EQ(BlockPool::stats(1000).made, warmed.made) << "every block came from the warmed free list";
  EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), BLOCKS);
  for (void* block : blocks) BlockPool::Release(block, 1000);
}

}  // namespace
