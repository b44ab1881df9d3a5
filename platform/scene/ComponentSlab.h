#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace Platform {

/// Memory for components, carved from 64 KiB chunks in the order they are asked for.
///
/// Every component kind made through `NewComponent<T>` (adding a component, cloning,
/// content loading) has a slab of its own, so the components of one kind made together
/// sit together in creation order and a walk over many of them reads memory in order.
/// A component made with a plain `new` takes a slab shared by its size. A freed slot is
/// reused by the next component of its slab; chunks are kept for the life of the process,
/// so a component's address never changes and freeing it never touches the heap.
/// Components too large for a slot, and every component in a sanitizer build (so the
/// sanitizer still sees each one), use the ordinary heap.
///
/// Components are made and freed on the main thread only, as the whole scene is.
class ComponentSlab {
public:
    /// Slots are at most this large; larger components use the heap.
    static constexpr std::size_t MAX_SLOT = 2048;

    ComponentSlab(const ComponentSlab&) = delete;
    ComponentSlab& operator=(const ComponentSlab&) = delete;

    /// The slab of the kind T.
    template <class T>
    [[nodiscard]] static ComponentSlab& Of() {
        static ComponentSlab& slab = Make(sizeof(T));
        return slab;
    }
    /// The slab shared by components of `aSize` bytes that have none of their own.
    [[nodiscard]] static ComponentSlab& OfSize(std::size_t aSize);

    [[nodiscard]] std::size_t SlotSize() const { return _slotSize; }
    /// False in sanitizer builds, where every component comes from the heap.
    [[nodiscard]] static bool UsesSlabs();

    /// A slot of this slab (or heap memory, as above).
    [[nodiscard]] void* Allocate();
    /// Frees memory `Allocate` of any slab gave for a component of `aSize` bytes.
    static void Free(void* aPointer, std::size_t aSize) noexcept;

private:
    struct Chunk;
    explicit ComponentSlab(std::size_t aSlotSize) : _slotSize(aSlotSize) {}
    static ComponentSlab& Make(std::size_t aSize);
    void* Carve();

    struct FreeSlot {
        FreeSlot* next;
    };

    std::size_t _slotSize;
    FreeSlot* _free = nullptr;
    std::byte* _next = nullptr;  // the next uncarved slot of the newest chunk
    std::byte* _end = nullptr;
};

/// A new T in the slab of its kind; `delete` (through `std::unique_ptr<Component>`) frees it.
template <class T, class... Args>
[[nodiscard]] std::unique_ptr<T> NewComponent(Args&&... aArgs) {
    if constexpr (sizeof(T) <= ComponentSlab::MAX_SLOT &&
                  alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        void* memory = ComponentSlab::Of<T>().Allocate();
        try {
            return std::unique_ptr<T>(::new (memory) T(std::forward<Args>(aArgs)...));
        } catch (...) {
            ComponentSlab::Free(memory, sizeof(T));
            throw;
        }
    } else {
        return std::make_unique<T>(std::forward<Args>(aArgs)...);
    }
}

}  // namespace Platform
