#pragma once

#include <cstddef>
#include <new>

namespace Korvel::Json::Detail {

/// Memory for items and their child lists: documents are made of many small blocks made
/// and dropped together, which a general allocator serves poorly. Blocks of up to 512
/// bytes come from 64 KiB slabs with a free list per size; when the last block of a size
/// is freed, its slabs are kept for reuse (up to 8 MiB per thread) and the rest go back to
/// the system. Larger blocks (the lists of long arrays, long texts) are rounded up to a
/// power of two, and one of each size is kept when freed (up to 8 MiB per thread), so that
/// a long list grown again does not fault in fresh pages at every step. Items belong to
/// the thread that made them (their reference counts are not atomic either), so the pool
/// is per thread.
void* AllocateItem(std::size_t aSize);
void FreeItem(void* aBlock, std::size_t aSize) noexcept;

/// Standard allocator over the item pool, for containers owned by items.
template <class T>
struct ItemAllocator {
    using value_type = T;
    ItemAllocator() = default;
    template <class U>
    ItemAllocator(const ItemAllocator<U>&) noexcept {}
    T* allocate(std::size_t aCount) { return static_cast<T*>(AllocateItem(aCount * sizeof(T))); }
    void deallocate(T* aBlock, std::size_t aCount) noexcept {
        FreeItem(aBlock, aCount * sizeof(T));
    }
    template <class U>
    bool operator==(const ItemAllocator<U>&) const noexcept {
        return true;
    }
};

// Under AddressSanitizer every block comes from the general allocator, so that a block
// used after it was freed is reported instead of hidden in a free list.
#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_JSON_PLAIN_ALLOCATION 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_JSON_PLAIN_ALLOCATION 1
#endif
#endif
#ifndef KORVEL_JSON_PLAIN_ALLOCATION
#define KORVEL_JSON_PLAIN_ALLOCATION 0
#endif

// The hot paths live here so that they inline into the item constructors and destructors.

inline constexpr std::size_t POOL_GRANULE = 16;
inline constexpr std::size_t POOL_CLASS_COUNT = 32;  // blocks of 16 .. 512 bytes

struct PoolFreeBlock {
    PoolFreeBlock* next;
};

struct PoolSizeClass {
    PoolFreeBlock* free = nullptr;
    char* bump = nullptr;
    char* bumpEnd = nullptr;
    std::size_t live = 0;
};

/// The per-thread free lists; plain data, so that it needs no construction or destruction
/// (documents held in static storage may be released late at exit).
struct PoolFreeLists {
    PoolSizeClass classes[POOL_CLASS_COUNT];
};
constinit inline thread_local PoolFreeLists tPoolFreeLists{};

void* AllocateFromNewSlab(std::size_t aIndex);
void RestartSizeClass(std::size_t aIndex) noexcept;
void* AllocateLarge(std::size_t aSize);
void FreeLarge(void* aBlock, std::size_t aSize) noexcept;

constexpr std::size_t PoolClassIndex(std::size_t aSize) {
    return aSize == 0 ? 0 : (aSize + POOL_GRANULE - 1) / POOL_GRANULE - 1;
}

inline void* AllocateItem(std::size_t aSize) {
    const std::size_t index = PoolClassIndex(aSize);
    if (KORVEL_JSON_PLAIN_ALLOCATION) {
        return ::operator new(aSize);
    }
    if (index >= POOL_CLASS_COUNT) {
        return AllocateLarge(aSize);
    }
    PoolSizeClass& sizeClass = tPoolFreeLists.classes[index];
    if (PoolFreeBlock* block = sizeClass.free) {
        ++sizeClass.live;
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t blockSize = (index + 1) * POOL_GRANULE;
    if (static_cast<std::size_t>(sizeClass.bumpEnd - sizeClass.bump) >= blockSize) {
        ++sizeClass.live;
        void* block = sizeClass.bump;
        sizeClass.bump += blockSize;
        return block;
    }
    return AllocateFromNewSlab(index);
}

inline void FreeItem(void* aBlock, std::size_t aSize) noexcept {
    const std::size_t index = PoolClassIndex(aSize);
    if (KORVEL_JSON_PLAIN_ALLOCATION) {
        ::operator delete(aBlock);
        return;
    }
    if (index >= POOL_CLASS_COUNT) {
        FreeLarge(aBlock, aSize);
        return;
    }
    PoolSizeClass& sizeClass = tPoolFreeLists.classes[index];
    auto* block = static_cast<PoolFreeBlock*>(aBlock);
    block->next = sizeClass.free;
    sizeClass.free = block;
    if (--sizeClass.live == 0) {
        RestartSizeClass(index);
    }
}

}  // namespace Korvel::Json::Detail
