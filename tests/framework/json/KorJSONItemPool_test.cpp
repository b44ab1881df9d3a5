#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/json/KorJSONItemPool.h"

namespace {

using namespace Korvel::Json::Detail;

// A large block is rounded up to a power of two and one of each size is kept when freed,
// so a block asked for again at any size of that class is the same memory, whole.
TEST(KorJSONItemPool, LargeBlocksAreKeptPerPowerOfTwoAndReused) {
    struct Case {
        std::size_t first;
        std::size_t again;  // same power of two
    };
    for (const Case c : {Case{513, 1024}, Case{3000, 4096}, Case{600000, 1 << 20}}) {
        void* block = AllocateItem(c.first);
        std::memset(block, 0xAB, c.first);
        FreeItem(block, c.first);
        void* again = AllocateItem(c.again);
        std::memset(again, 0xCD, c.again);  // the whole rounded size is usable
        if (!KORVEL_JSON_PLAIN_ALLOCATION) {
            EXPECT_EQ(again, block) << c.first;
        }
        FreeItem(again, c.again);
    }
}

TEST(KorJSONItemPool, ManyLargeBlocksAtOnceAreDistinctAndFreedPastWhatIsKept) {
    std::vector<void*> blocks;
    for (int i = 0; i < 40; ++i) {
        const std::size_t size = 512 * 1024 + static_cast<std::size_t>(i);
        blocks.push_back(AllocateItem(size));
        std::memset(blocks.back(), i, size);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[1000], static_cast<unsigned char>(i));
        FreeItem(blocks[i], 512 * 1024 + i);
    }
    // Past the largest kept size: allocated as asked.
    const std::size_t huge = 9 * 1024 * 1024;
    void* block = AllocateItem(huge);
    std::memset(block, 1, huge);
    FreeItem(block, huge);
}

}  // namespace
