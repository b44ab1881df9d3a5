#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "core/engine/IFamily.h"
#include "core/engine/KorEntity.h"
#include "core/engine/KorNode.h"
#include "core/engine/KorNodeList.h"
#include "core/engine/KorNodePool.h"
#include "core/engine/KorSlotTable.h"
#include "core/engine/PointerMap.h"

namespace Korvel::Core {

/// Keeps one node of type T for every registered entity that holds all of T's component
/// kinds, and publishes them in its node list. Created and driven by the engine.
template <class T>
class KorFamily final : public IFamily {
public:
    /// Builds the slot table once; throws `Korvel::Exception` when T repeats a kind.
    explicit KorFamily(std::unique_ptr<KorNodePool<T>> aPool = nullptr)
        : _components(T::Slots()),
          _pool(aPool ? std::move(aPool) : std::make_unique<KorNodePool<T>>()) {}

    [[nodiscard]] KorNodeList<T>& Nodes() { return _nodes; }

    /// A family that does not hold the entity checks it again; the kind is not consulted.
    void ComponentAdded(KorEntity& aEntity, const Platform::ComponentKind&) override {
        if (_entities.Find(&aEntity) == nullptr) {
            TryAdd(aEntity);
        }
    }

    /// Drops the entity's node when the removed kind is one of the slot kinds, or when a
    /// slot holds a component of the removed kind (a slot of a base kind holding it).
    void ComponentRemoved(KorEntity& aEntity,
                          const Platform::ComponentKind& aComponentType) override {
        T* node = _entities.Find(&aEntity);
        if (node == nullptr) {
            return;
        }
        for (const KorSlot& slot : _components.Slots()) {
            const Platform::Component* held = slot.get(*node);
            if (*slot.kind == aComponentType ||
                (held != nullptr && aComponentType.Matches(*held))) {
                Remove(aEntity, *node);
                return;
            }
        }
    }

    void EntityAdded(KorEntity& aEntity) override {
        if (_entities.Find(&aEntity) == nullptr) {
            TryAdd(aEntity);
        }
    }

    void EntityRemoved(KorEntity& aEntity) override {
        if (T* node = _entities.Find(&aEntity)) {
            Remove(aEntity, *node);
        }
    }

    /// A node that holds the component (still whole) is dropped, and the entity matched
    /// again from the components that remain.
    void ComponentDestroyed(KorEntity& aEntity, const Platform::Component& aComponent) override {
        T* node = _entities.Find(&aEntity);
        if (node == nullptr) {
            return;
        }
        for (const KorSlot& slot : _components.Slots()) {
            if (slot.get(*node) == &aComponent) {
                Remove(aEntity, *node);
                TryAdd(aEntity);
                return;
            }
        }
    }

private:
    // One lookup per slot: found components are kept until the match is certain. What is
    // waiting to be destroyed is never matched, so that no node outlives what it holds:
    // the lookups pass over such components, and such an entity gets no new node.
    void TryAdd(KorEntity& aEntity) {
        constexpr std::size_t INLINE_SLOTS = 16;
        if (aEntity.IsDestroyPending()) {
            return;
        }
        const Platform::SceneObject& object = aEntity.Object();
        const std::span<const KorSlot> slots = _components.Slots();
        Platform::Component* found[INLINE_SLOTS];
        for (std::size_t i = 1; i < slots.size(); ++i) {
            Platform::Component* component = object.GetRemaining(*slots[i].kind);
            if (component == nullptr) {
                return;
            }
            if (i < INLINE_SLOTS) {
                found[i] = component;
            }
        }
        T& node = _pool->Get();
        _entities.Set(&aEntity, &node);
        node.Entity(&aEntity);  // slot 0: the entity is its own KorEntity component
        for (std::size_t i = 1; i < slots.size(); ++i) {
            slots[i].set(node, i < INLINE_SLOTS ? found[i] : object.GetRemaining(*slots[i].kind));
        }
        _nodes.Add(node);
    }

    // The node goes back to the pool before it leaves the list, so under a lock it can be
    // refilled and re-added before the unlock; replaying Remove then Add leaves it once.
    void Remove(KorEntity& aEntity, T& aNode) {
        _pool->Add(aNode);
        _entities.Erase(&aEntity);
        _nodes.Remove(aNode);
    }

    KorNodeList<T> _nodes;
    PointerMap<KorEntity, T> _entities;
    KorSlotTable _components;
    std::unique_ptr<KorNodePool<T>> _pool;
};

}  // namespace Korvel::Core
