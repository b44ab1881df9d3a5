/*
 * Builds a node type's table of component kinds and their accessors: the constructor seeds the
 * entity slot, and every later slot goes through a linear lookup that keeps kinds unique.
 */
#include "core/engine/KorSlotTable.h"

#include <string>

#include "core/engine/Exception.h"
#include "core/engine/KorEntity.h"
#include "core/engine/KorNode.h"

namespace Korvel::Core {

KorSlotTable::KorSlotTable() {
    // The entity is itself the component of kind KorEntity: it always matches.
    _slots.push_back(
        KorSlot{&Platform::KindOf<KorEntity>(),
                [](KorNode<>& aNode, Platform::Component* aComponent) {
                    // A null component casts to null, so setting it clears the node's entity.
                    aNode.Entity(dynamic_cast<KorEntity*>(aComponent));
                },
                [](const KorNode<>& aNode) -> Platform::Component* { return aNode.Entity(); }});
}

void KorSlotTable::Add(const KorSlot& aSlot) {
    // The entity slot is already present, so a field of kind KorEntity is rejected too.
    if (Find(*aSlot.kind) != nullptr) {
        throw Exception(std::string("A node type has two slots of the component kind ") +
                        aSlot.kind->Name() + ".");
    }
    _slots.push_back(aSlot);
}

const KorSlot* KorSlotTable::Find(const Platform::ComponentKind& aKind) const {
    for (const KorSlot& slot : _slots) {
        if (*slot.kind == aKind) {
            // Points into the vector: a later Add may reallocate and leave it dangling.
            return &slot;
        }
    }
    return nullptr;
}

}  // namespace Korvel::Core
