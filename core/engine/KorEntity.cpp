/*
 * Ties an entity's lifetime to the engine: the added flag, set and cleared by the engine's calls,
 * decides whether destruction must unregister the entity and whether a dying sibling component is
 * reported to the families.
 */
#include "core/engine/KorEntity.h"

#include "core/engine/KorEngine.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"

namespace Korvel::Core {

KorEntity::~KorEntity() {
    // Covers entities destroyed without ever being awoken (OnDestroy not called).
    if (_isAddedToEngine) {
        KorEngine::RemoveEntity(*this);
    }
}

void KorEntity::DestroyComponent(Platform::Component& aComponent) {
    Platform::World::Destroy(aComponent);
}

// The flag changes before the event is raised, so handlers already see the new state.
void KorEntity::OnAddedToEngine() {
    _isAddedToEngine = true;
    if (EventEntityAddedToEngine.HasListeners()) {
        EventEntityAddedToEngine.Raise(*this);
    }
}

void KorEntity::OnRemovedFromEngine() {
    _isAddedToEngine = false;
    if (EventEntityRemovedFromEngine.HasListeners()) {
        EventEntityRemovedFromEngine.Raise(*this);
    }
}

// Unregistering clears the flag, so the destructor does not repeat it.
void KorEntity::OnDestroy() {
    if (_isAddedToEngine) {
        KorEngine::RemoveEntity(*this);
    }
}

void KorEntity::OnSiblingDestroy(Platform::Component& aSibling) {
    if (_isAddedToEngine) {
        KorEngine::OnComponentDestroyed(*this, aSibling);
    }
}

void KorEntity::Describe(Platform::TypeBuilder<KorEntity>& aType) {
    aType.Name("KorEntity");
}

}  // namespace Korvel::Core
