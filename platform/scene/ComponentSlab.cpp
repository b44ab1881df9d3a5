#include "platform/scene/ComponentSlab.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_HEAP_COMPONENTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_HEAP_COMPONENTS 1
#endif
#endif

namespace Platform {

namespace {

constexpr std::size_t CHUNK_SIZE = std::size_t{64} * 1024;
constexpr std::size_t CHUNK_HEADER = 64;  // the owner, then padding to a cache line
constexpr std::size_t SLOT_GRAIN = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

constexpr std::size_t RoundToGrain(std::size_t aSize) {
    return (aSize + SLOT_GRAIN - 1) / SLOT_GRAIN * SLOT_GRAIN;
}

}  // namespace

// Chunks are aligned to their size, so a slot's chunk (and so its slab) is found from
// the slot's address alone.
struct ComponentSlab::Chunk {
    ComponentSlab* owner;
};

ComponentSlab& ComponentSlab::Make(std::size_t aSize) {
    // Never destroyed: components may be freed by other static destructors.
    return *new ComponentSlab(RoundToGrain(aSize == 0 ? 1 : aSize));
}

ComponentSlab& ComponentSlab::OfSize(std::size_t aSize) {
    static std::array<ComponentSlab*, MAX_SLOT / SLOT_GRAIN> shared{};
    ComponentSlab*& slab = shared[RoundToGrain(aSize == 0 ? 1 : aSize) / SLOT_GRAIN - 1];
    if (slab == nullptr) {
        slab = &Make(aSize);
    }
    return *slab;
}

bool ComponentSlab::UsesSlabs() {
#ifdef KORVEL_HEAP_COMPONENTS
    return false;
#else
    return true;
#endif
}

void* ComponentSlab::Allocate() {
#ifdef KORVEL_HEAP_COMPONENTS
    return ::operator new(_slotSize);
#else
    if (_free != nullptr) {
        FreeSlot* slot = _free;
        _free = slot->next;
        return slot;
    }
    return Carve();
#endif
}

void* ComponentSlab::Carve() {
    if (_next == _end) {
        void* memory = std::aligned_alloc(CHUNK_SIZE, CHUNK_SIZE);
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        auto* chunk = static_cast<Chunk*>(memory);
        chunk->owner = this;
        auto* base = static_cast<std::byte*>(memory);
        _next = base + CHUNK_HEADER;
        _end = _next + (CHUNK_SIZE - CHUNK_HEADER) / _slotSize * _slotSize;
    }
    void* slot = _next;
    _next += _slotSize;
    return slot;
}

void ComponentSlab::Free(void* aPointer, std::size_t aSize) noexcept {
    if (aPointer == nullptr) {
        return;
    }
    // The unsized global form throughout: clang declares the sized one only with
    // -fsized-deallocation, and the global heap needs no size.
    if (aSize > MAX_SLOT) {
        ::operator delete(aPointer);
        return;
    }
#ifdef KORVEL_HEAP_COMPONENTS
    ::operator delete(aPointer);
#else
    const auto address = reinterpret_cast<std::uintptr_t>(aPointer);
    ComponentSlab* owner = reinterpret_cast<Chunk*>(address & ~(CHUNK_SIZE - 1))->owner;
    auto* slot = static_cast<FreeSlot*>(aPointer);
    slot->next = owner->_free;
    owner->_free = slot;
#endif
}

}  // namespace Platform
