// Replaces the global allocation functions of a test program with counting ones. Not part
// of the support library: a test program that counts lists this file among its sources.
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so the count is ready before any static object's constructor allocates.
// Relaxed order is enough, because the total guards no other memory.
std::atomic<std::size_t> allocations{0};

// Counts the attempt before calling malloc, so a failed request is counted too. Null is passed
// back, and the caller decides whether that becomes an exception.
void* Allocate(std::size_t aSize) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which OrThrow would take for exhausted memory, so a zero-byte
    // request asks for one byte.
    return std::malloc(aSize == 0 ? 1 : aSize);
}

void* AllocateAligned(std::size_t aSize, std::align_val_t aAlignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(aAlignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc may demand: 20 bytes at alignment
    // 16 become 35 / 16 * 16 = 32. Zero stays zero and is raised to one whole alignment below.
    const std::size_t size = (aSize + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, size == 0 ? alignment : size);
}

// Separates the throwing forms of new from the nothrow ones, which skip this step and return null.
void* OrThrow(void* aMemory) {
    if (aMemory == nullptr) {
        throw std::bad_alloc();
    }
    return aMemory;
}

}  // namespace

namespace TestSupport {
// The total only grows, as frees don't lower it. To measure a piece of code, subtract a reading
// taken before it from one taken after.
std::size_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace TestSupport

void* operator new(std::size_t aSize) {
    return OrThrow(Allocate(aSize));
}
void* operator new[](std::size_t aSize) {
    return OrThrow(Allocate(aSize));
}
void* operator new(std::size_t aSize, const std::nothrow_t&) noexcept {
    return Allocate(aSize);
}
void* operator new[](std::size_t aSize, const std::nothrow_t&) noexcept {
    return Allocate(aSize);
}
void* operator new(std::size_t aSize, std::align_val_t aAlignment) {
    return OrThrow(AllocateAligned(aSize, aAlignment));
}
void* operator new[](std::size_t aSize, std::align_val_t aAlignment) {
    return OrThrow(AllocateAligned(aSize, aAlignment));
}
void* operator new(std::size_t aSize, std::align_val_t aAlignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(aSize, aAlignment);
}
void* operator new[](std::size_t aSize, std::align_val_t aAlignment,
                     const std::nothrow_t&) noexcept {
    return AllocateAligned(aSize, aAlignment);
}

// Memory from both malloc and aligned_alloc is released with free, so every form of delete can
// ignore its size and alignment arguments. Deleting null does nothing.
void operator delete(void* aMemory) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory) noexcept {
    std::free(aMemory);
}
void operator delete(void* aMemory, std::size_t) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory, std::size_t) noexcept {
    std::free(aMemory);
}
void operator delete(void* aMemory, const std::nothrow_t&) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory, const std::nothrow_t&) noexcept {
    std::free(aMemory);
}
void operator delete(void* aMemory, std::align_val_t) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory, std::align_val_t) noexcept {
    std::free(aMemory);
}
void operator delete(void* aMemory, std::size_t, std::align_val_t) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory, std::size_t, std::align_val_t) noexcept {
    std::free(aMemory);
}
void operator delete(void* aMemory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(aMemory);
}
void operator delete[](void* aMemory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(aMemory);
}
