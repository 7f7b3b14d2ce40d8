// The block pool: a dry size class takes several blocks from the heap at once, every block handed
// out is its own (no two overlap, past the first slab too), and released blocks serve again.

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

}  // namespace
