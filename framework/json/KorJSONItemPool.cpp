#include "framework/json/KorJSONItemPool.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace Korvel::Json::Detail {

namespace {

constexpr std::size_t SLAB_SIZE = 64 * 1024;
// Empty slabs kept for the next document instead of going back to the system (8 MiB), so
// that loading one document after another does not fault in fresh pages every time.
constexpr std::size_t SPARE_SLABS = 128;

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
    lists.slabs[aIndex].push_back(slab);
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

}  // namespace Korvel::Json::Detail
