#pragma once

#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentKind.h"

namespace Korvel::Core {

template <class... Components>
class KorNode;

/// One component slot of a node type: the kind it holds and how to fill and read it.
struct KorSlot {
    using SetFn = void (*)(KorNode<>& aNode, Platform::Component* aComponent);
    using GetFn = Platform::Component* (*)(const KorNode<>& aNode);

    const Platform::ComponentKind* kind;
    SetFn set;
    GetFn get;
};

/// The slot table of a node type, keyed by component kind: always the node's `Entity`
/// first, then the node type's own slots in declaration order. A node type publishes it
/// as `static KorSlotTable Slots()`, written next to its fields:
///
///     static KorSlotTable Slots() {
///         return KorSlotTable::Of<&CrystalNode::_crystal, &CrystalNode::_obstacle>();
///     }
///
/// Building a table that repeats a kind throws `Korvel::Exception`.
class KorSlotTable {
public:
    /// A table with the `Entity` slot only.
    KorSlotTable();

    /// A table of the given pointer-to-component fields of a node type.
    template <auto... Fields>
    [[nodiscard]] static KorSlotTable Of() {
        KorSlotTable table;
        (table.Add(MakeSlot<Fields>()), ...);
        return table;
    }

    /// Appends a slot; throws `Korvel::Exception` when its kind is already in the table.
    void Add(const KorSlot& aSlot);

    [[nodiscard]] std::span<const KorSlot> Slots() const { return _slots; }
    [[nodiscard]] const KorSlot* Find(const Platform::ComponentKind& aKind) const;

private:
    template <class Field>
    struct FieldTraits;
    template <class Node, class Component>
    struct FieldTraits<Component * Node::*> {
        using NodeType = Node;
        using ComponentType = Component;
    };

    template <auto Field>
    static KorSlot MakeSlot() {
        using Traits = FieldTraits<decltype(Field)>;
        using Node = typename Traits::NodeType;
        using Component = typename Traits::ComponentType;
        return KorSlot{&Platform::KindOf<Component>(),
                       [](KorNode<>& aNode, Platform::Component* aComponent) {
                           static_cast<Node&>(aNode).*Field = dynamic_cast<Component*>(aComponent);
                       },
                       [](const KorNode<>& aNode) -> Platform::Component* {
                           return static_cast<const Node&>(aNode).*Field;
                       }};
    }

    std::vector<KorSlot> _slots;
};

}  // namespace Korvel::Core
