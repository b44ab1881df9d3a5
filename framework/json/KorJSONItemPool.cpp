#include "framework/json/KorJSONItemPool.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <vector>

namespace Korvel::Json::Detail {

namespace {

constexpr std::size_t SLAB_SIZE = 64 * 1024;
// Empty slabs kept for the next document instead of going back to the system (8 MiB), so
// that loading one document after another does not fault in fresh pages every time.
constexpr std::size_t SPARE_SLABS = 128;

// Large blocks: one kept per power-of-two size from 1 KiB, up to LARGE_KEPT_BYTES in all;
// larger ones are neither rounded up nor kept.
constexpr std::size_t LARGE_CLASS_COUNT = 14;  // 1 KiB .. 8 MiB
constexpr std::size_t LARGE_FIRST_SHIFT = 10;
constexpr std::size_t LARGE_KEPT_BYTES = 8 * 1024 * 1024;

struct LargeBlocks {
    void* kept[LARGE_CLASS_COUNT];
    std::size_t keptBytes;
};
// Plain data like the free lists; blocks kept at thread exit stay with the process.
constinit thread_local LargeBlocks tLargeBlocks{};

// The class of a block of more than 512 bytes: its size rounded up to 2^(shift).
std::size_t LargeClass(std::size_t aSize) {
    const auto shift = static_cast<std::size_t>(std::bit_width(aSize - 1));
    return shift - LARGE_FIRST_SHIFT;
}

struct SlabLists {
    std::vector<void*> slabs[POOL_CLASS_COUNT];
    std::vector<void*> spare;
};

// Deliberately never destroyed: documents held in static storage may be released after
// the thread's own storage is gone.
SlabLists& ThisThreadSlabs() {
    static thread_local SlabLists* slabs = new SlabLists;
    return *slabs;
}

}  // namespace

void* AllocateFromNewSlab(std::size_t aIndex) {
    SlabLists& lists = ThisThreadSlabs();
    // Room first: a slab taken and then not kept for want of it would be lost.
    std::vector<void*>& kept = lists.slabs[aIndex];
    if (kept.size() == kept.capacity()) {
        kept.reserve(std::max<std::size_t>(8, kept.capacity() * 2));
    }
    void* slab = nullptr;
    if (!lists.spare.empty()) {
        slab = lists.spare.back();
        lists.spare.pop_back();
    } else {
        slab = std::malloc(SLAB_SIZE);
        if (slab == nullptr) {
            throw std::bad_alloc();
        }
    }
    kept.push_back(slab);
    PoolSizeClass& sizeClass = tPoolFreeLists.classes[aIndex];
    const std::size_t blockSize = (aIndex + 1) * POOL_GRANULE;
    sizeClass.bump = static_cast<char*>(slab) + blockSize;
    sizeClass.bumpEnd = static_cast<char*>(slab) + SLAB_SIZE;
    ++sizeClass.live;
    return slab;
}

void RestartSizeClass(std::size_t aIndex) noexcept {
    SlabLists& lists = ThisThreadSlabs();
    std::vector<void*>& slabs = lists.slabs[aIndex];
    // `spare` never grows past SPARE_SLABS and was reserved for that, so this cannot throw.
    if (lists.spare.capacity() < SPARE_SLABS) {
        try {
            lists.spare.reserve(SPARE_SLABS);
        } catch (...) {
        }
    }
    for (std::size_t i = 1; i < slabs.size(); ++i) {
        if (lists.spare.size() < lists.spare.capacity() && lists.spare.size() < SPARE_SLABS) {
            lists.spare.push_back(slabs[i]);
        } else {
            std::free(slabs[i]);
        }
    }
    slabs.resize(1);
    PoolSizeClass& sizeClass = tPoolFreeLists.classes[aIndex];
    sizeClass.free = nullptr;
    sizeClass.bump = static_cast<char*>(slabs[0]);
    sizeClass.bumpEnd = sizeClass.bump + SLAB_SIZE;
}

void* AllocateLarge(std::size_t aSize) {
    const std::size_t index = LargeClass(aSize);
    if (index >= LARGE_CLASS_COUNT) {
        return ::operator new(aSize);
    }
    LargeBlocks& blocks = tLargeBlocks;
    if (void* block = blocks.kept[index]) {
        blocks.kept[index] = nullptr;
        blocks.keptBytes -= std::size_t{1} << (index + LARGE_FIRST_SHIFT);
        return block;
    }
    return ::operator new(std::size_t{1} << (index + LARGE_FIRST_SHIFT));
}

void FreeLarge(void* aBlock, std::size_t aSize) noexcept {
    const std::size_t index = LargeClass(aSize);
    if (index < LARGE_CLASS_COUNT) {
        LargeBlocks& blocks = tLargeBlocks;
        const std::size_t blockSize = std::size_t{1} << (index + LARGE_FIRST_SHIFT);
        if (blocks.kept[index] == nullptr && blocks.keptBytes + blockSize <= LARGE_KEPT_BYTES) {
            blocks.kept[index] = aBlock;
            blocks.keptBytes += blockSize;
            return;
        }
    }
    ::operator delete(aBlock);
}

}  // namespace Korvel::Json::Detail
