#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

#include "core/engine/KorSlotTable.h"
#include "core/engine/OrderedList.h"

namespace Korvel::Core {

class KorEntity;

/// The base of every node type: a small record bundling the components of one entity
/// that a system needs. Game node types derive from `KorNode<>`, hold one pointer field
/// per component kind with a getter named after it, and publish their slot table:
///
///     class CrystalNode : public Korvel::Core::KorNode<> {
///     public:
///         ::Crystal* Crystal() const { return _crystal; }
///         static Korvel::Core::KorSlotTable Slots() {
///             return Korvel::Core::KorSlotTable::Of<&CrystalNode::_crystal>();
///         }
///     private:
///         ::Crystal* _crystal = nullptr;
///     };
///
/// Nodes are created and owned by their family; the pointers stay valid while the
/// entity is registered (a pooled node keeps pointing at its last entity's components).
template <>
class KorNode<> {
public:
    KorNode() = default;
    KorNode(const KorNode&) = delete;
    KorNode& operator=(const KorNode&) = delete;

    [[nodiscard]] KorEntity* Entity() const { return _entity; }
    void Entity(KorEntity* aEntity) { _entity = aEntity; }

    /// Only the `Entity` slot: such a node type matches every registered entity.
    [[nodiscard]] static KorSlotTable Slots() { return {}; }

private:
    template <class, class>
    friend class OrderedList;

    KorEntity* _entity = nullptr;
    ListHint _listHint;
};

/// A ready-made node type with one to six component slots, `Component1()` to
/// `Component6()` in order; what the simple systems walk.
template <class... Components>
class KorNode : public KorNode<> {
    static_assert(sizeof...(Components) >= 1 && sizeof...(Components) <= 6,
                  "a ready-made node has one to six component slots");

public:
    template <std::size_t I>
    [[nodiscard]] auto* Component() const {
        return std::get<I>(_components);
    }

    [[nodiscard]] auto* Component1() const { return std::get<0>(_components); }
    [[nodiscard]] auto* Component2() const requires(sizeof...(Components) >= 2) {
        return std::get<1>(_components);
    }
    [[nodiscard]] auto* Component3() const requires(sizeof...(Components) >= 3) {
        return std::get<2>(_components);
    }
    [[nodiscard]] auto* Component4() const requires(sizeof...(Components) >= 4) {
        return std::get<3>(_components);
    }
    [[nodiscard]] auto* Component5() const requires(sizeof...(Components) >= 5) {
        return std::get<4>(_components);
    }
    [[nodiscard]] auto* Component6() const requires(sizeof...(Components) >= 6) {
        return std::get<5>(_components);
    }

    [[nodiscard]] static KorSlotTable Slots() {
        KorSlotTable table;
        AddSlots(table, std::index_sequence_for<Components...>{});
        return table;
    }

    /// The node's component pointers as its node list keeps them beside the node, for
    /// walks that read a dense array instead of following a pointer to each node.
    struct Walked {
        explicit Walked(const KorNode& aNode) : components(aNode._components) {}
        std::tuple<Components*...> components;
    };

private:
    template <std::size_t... I>
    static void AddSlots(KorSlotTable& aTable, std::index_sequence<I...>) {
        (aTable.Add(SlotAt<I>()), ...);
    }
    template <std::size_t I>
    static KorSlot SlotAt() {
        using Kind = std::tuple_element_t<I, std::tuple<Components...>>;
        return KorSlot{&Platform::KindOf<Kind>(),
                       [](KorNode<>& aNode, Platform::Component* aComponent) {
                           std::get<I>(static_cast<KorNode&>(aNode)._components) =
                               dynamic_cast<Kind*>(aComponent);
                       },
                       [](const KorNode<>& aNode) -> Platform::Component* {
                           return std::get<I>(static_cast<const KorNode&>(aNode)._components);
                       }};
    }

    std::tuple<Components*...> _components{};
};

}  // namespace Korvel::Core
