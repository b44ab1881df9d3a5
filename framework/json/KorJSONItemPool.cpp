#include "framework/json/KorJSONItemPool.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace Korvel::Json::Detail {

namespace {

constexpr std::size_t GRANULE = 16;
constexpr std::size_t CLASS_COUNT = 8;  // blocks of 16 .. 128 bytes
constexpr std::size_t SLAB_SIZE = 64 * 1024;
// Empty slabs kept for the next document instead of going back to the system (8 MiB), so
// that loading one document after another does not fault in fresh pages every time.
constexpr std::size_t SPARE_SLABS = 128;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* bump = nullptr;
    char* bumpEnd = nullptr;
    std::size_t live = 0;
    std::vector<void*> slabs;
};

struct Pool {
    SizeClass classes[CLASS_COUNT];
    std::vector<void*> spare;
};

// Deliberately never destroyed: documents held in static storage may be released after
// the thread's own storage is gone.
Pool& ThisThreadPool() {
    static thread_local Pool* pool = new Pool;
    return *pool;
}

void Restart(Pool& aPool, SizeClass& aClass) {
    for (std::size_t i = 1; i < aClass.slabs.size(); ++i) {
        if (aPool.spare.size() < SPARE_SLABS) {
            aPool.spare.push_back(aClass.slabs[i]);
        } else {
            std::free(aClass.slabs[i]);
        }
    }
    aClass.slabs.resize(1);
    aClass.free = nullptr;
    aClass.bump = static_cast<char*>(aClass.slabs[0]);
    aClass.bumpEnd = aClass.bump + SLAB_SIZE;
}

}  // namespace

void* AllocateItem(std::size_t aSize) {
    const std::size_t index = (aSize + GRANULE - 1) / GRANULE - 1;
    if (index >= CLASS_COUNT) {
        return ::operator new(aSize);
    }
    Pool& pool = ThisThreadPool();
    SizeClass& sizeClass = pool.classes[index];
    ++sizeClass.live;
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockSize = (index + 1) * GRANULE;
    if (static_cast<std::size_t>(sizeClass.bumpEnd - sizeClass.bump) <
        blockSize) {  // also before the first slab
        void* slab = nullptr;
        if (!pool.spare.empty()) {
            slab = pool.spare.back();
            pool.spare.pop_back();
        } else {
            slab = std::malloc(SLAB_SIZE);
        }
        if (slab == nullptr) {
            --sizeClass.live;
            throw std::bad_alloc();
        }
        sizeClass.slabs.push_back(slab);
        sizeClass.bump = static_cast<char*>(slab);
        sizeClass.bumpEnd = sizeClass.bump + SLAB_SIZE;
    }
    void* block = sizeClass.bump;
    sizeClass.bump += blockSize;
    return block;
}

void FreeItem(void* aBlock, std::size_t aSize) noexcept {
    const std::size_t index = (aSize + GRANULE - 1) / GRANULE - 1;
    if (index >= CLASS_COUNT) {
        ::operator delete(aBlock);
        return;
    }
    Pool& pool = ThisThreadPool();
    SizeClass& sizeClass = pool.classes[index];
    auto* block = static_cast<FreeBlock*>(aBlock);
    block->next = sizeClass.free;
    sizeClass.free = block;
    if (--sizeClass.live == 0) {
        Restart(pool, sizeClass);
    }
}

}  // namespace Korvel::Json::Detail
