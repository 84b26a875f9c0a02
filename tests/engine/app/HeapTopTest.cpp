/*
 * Checks, under glibc, that memory freed after a frame stays with the heap for reuse until
 * Assets::UnloadUnused gives it back to the system.
 */
#include "engine/assets/Assets.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace velmora {
namespace {

#ifdef __GLIBC__

// sbrk(0) moves nothing and only reports where the heap ends.
uintptr_t HeapEnd() {
    return reinterpret_cast<uintptr_t>(sbrk(0));
}

/// What a drawn frame does to the heap: a few megabytes taken in blocks of 64 KB, written and freed again.
TEST(HeapTop, AFramesBlocksStayWithTheHeapUntilTheAssetsCleanUp) {
    constexpr size_t kBlock = 64 << 10;
    constexpr uintptr_t kFrameGrowth = 4 << 20;
    // Ends the loop if the blocks come from elsewhere and the heap's end never moves; 64 blocks
    // already make 4 MB.
    constexpr int kMostBlocks = 1000;
    malloc_trim(0);
    const uintptr_t start = HeapEnd();
    std::vector<std::unique_ptr<char[]>> blocks;
    while (HeapEnd() < start + kFrameGrowth && std::ssize(blocks) < kMostBlocks) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        std::fill_n(blocks.back().get(), kBlock, 'x');
    }
    const uintptr_t grown = HeapEnd();
    ASSERT_GE(grown, start + kFrameGrowth) << "the blocks came from elsewhere than the heap's top";
    // The newest block goes first, so the free space grows downwards from the top.
    while (!blocks.empty()) {
        blocks.pop_back();
    }
    EXPECT_EQ(HeapEnd(), grown) << "freed blocks were given back one by one, to be faulted in again";
    Assets::UnloadUnused();
    EXPECT_LT(HeapEnd(), start + kFrameGrowth / 2) << "the clean-up kept the free top";
}

#endif

} // namespace
} // namespace velmora
