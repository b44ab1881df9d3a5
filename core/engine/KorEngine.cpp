/*
 * Keeps the entities, the families and the root scenario in the current EngineState, and tells
 * each family what happens to a registered entity. Registering an entity offers it to the
 * families, subscribes to its component events and lists it; from then on the changes it announces
 * reach the families through the static handlers here. A family created later is filled from that
 * same list, so the order of creating families and registering entities does not matter. Phase
 * calls go to the root scenario.
 */
#include "core/engine/KorEngine.h"

#include <string>

#include "core/engine/EngineState.h"
#include "core/logger/A.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Korvel::Core {

namespace {

EngineState& State() {
    return Platform::Current<EngineState>::Get();
}

// Calls every family once. A handler reached from a family may create or drop families:
// the walk then carries on after the family it just called, wherever that now sits.
template <class Call>
void ForEachFamily(Call&& aCall) {
    auto& families = State().families;
    for (std::size_t i = 0; i < families.size();) {
        // The copied pointer keeps the family alive while its handler runs, even if that handler
        // releases it, and identifies it afterwards.
        const std::shared_ptr<IFamily> family = families[i].holder;
        aCall(*family);
        if (i < families.size() && families[i].holder == family) {
            ++i;
            continue;
        }
        // The list changed during the call. With A, B, C and i = 1, B's handler dropping A leaves
        // B, C: B is found at 0 and i becomes 1, which is C. If B drops itself instead, it is not
        // found and i stays 1, where C has moved.
        for (std::size_t at = 0; at < families.size(); ++at) {
            if (families[at].holder == family) {
                i = at + 1;
                break;
            }
        }
    }
}

// Visits a parent before its children, but never aParent itself. An active object without an
// entity is still descended into, so entities below plain grouping objects are reached.
template <class Visit>
void WalkHierarchy(Platform::Transform& aParent, Visit&& aVisit) {
    for (int i = 0; i < aParent.ChildCount(); ++i) {
        Platform::Transform& child = aParent.GetChild(i);
        if (!child.Object().ActiveSelf()) {
            continue;
        }
        if (auto* entity = child.Object().Get<KorEntity>()) {
            aVisit(*entity);
        }
        if (child.ChildCount() > 0) {
            WalkHierarchy(child, aVisit);
        }
    }
}

Platform::Transform* FindContainer(std::string_view aTransformName) {
    Platform::SceneObject* found = Platform::World::Find(aTransformName);
    A::Assert(found == nullptr, "Can't find `" + std::string(aTransformName) + "` object on scene.",
              "[KorEngine]", nullptr, true);
    return found ? &found->Transform() : nullptr;
}

}  // namespace

KorScenario& KorEngine::Scenario() {
    return *State().scenario;
}

void KorEngine::Scenario(std::shared_ptr<KorScenario> aScenario) {
    if (aScenario) {
        State().scenario = std::move(aScenario);
    }
}

void KorEngine::AddEntitiesFromHierarchy(std::string_view aTransformName) {
    if (Platform::Transform* container = FindContainer(aTransformName)) {
        AddEntitiesFromHierarchy(*container);
    }
}

void KorEngine::AddEntitiesFromHierarchy(Platform::Transform& aParent) {
    WalkHierarchy(aParent, [](KorEntity& aEntity) { AddEntity(aEntity); });
}

void KorEngine::RemoveEntitiesFromHierarchy(std::string_view aTransformName) {
    if (Platform::Transform* container = FindContainer(aTransformName)) {
        RemoveEntitiesFromHierarchy(*container);
    }
}

void KorEngine::RemoveEntitiesFromHierarchy(Platform::Transform& aParent) {
    WalkHierarchy(aParent, [](KorEntity& aEntity) { RemoveEntity(aEntity); });
}

void KorEngine::AddEntity(Platform::SceneObject& aObject, bool aIncludeChildren) {
    AddEntity(aObject.Transform(), aIncludeChildren);
}

// Unlike the hierarchy walk, this recursion ends at an object without an entity: whatever lies
// below it is not registered, even if it holds entities.
void KorEngine::AddEntity(Platform::Transform& aTransform, bool aIncludeChildren) {
    if (!aTransform.Object().ActiveSelf()) {
        return;
    }
    auto* entity = aTransform.Object().Get<KorEntity>();
    if (entity == nullptr) {
        return;
    }
    AddEntity(*entity);
    if (aIncludeChildren) {
        for (int i = 0; i < aTransform.ChildCount(); ++i) {
            AddEntity(aTransform.GetChild(i), true);
        }
    }
}

// The entity's own event comes last, so its handlers find the entity listed and already offered to
// the families.
void KorEngine::AddEntity(KorEntity& aEntity) {
    ForEachFamily([&](IFamily& aFamily) { aFamily.EntityAdded(aEntity); });
    aEntity.EventComponentAdded.Subscribe(&KorEngine::OnComponentAdded);
    aEntity.EventComponentRemoved.Subscribe(&KorEngine::OnComponentRemoved);
    State().entities.PushBack(&aEntity);
    aEntity.OnAddedToEngine();
}

// Mirrors AddEntity: the families drop their nodes first, and the entity is told once it is out of
// the list.
void KorEngine::RemoveEntity(KorEntity& aEntity) {
    ForEachFamily([&](IFamily& aFamily) { aFamily.EntityRemoved(aEntity); });
    // A delegate to the same static function compares equal to the one subscribed, so no handle
    // has to be stored.
    aEntity.EventComponentAdded.Unsubscribe(&KorEngine::OnComponentAdded);
    aEntity.EventComponentRemoved.Unsubscribe(&KorEngine::OnComponentRemoved);
    State().entities.Remove(&aEntity);
    aEntity.OnRemovedFromEngine();
}

int KorEngine::EntityCount() {
    return State().entities.Count();
}

KorEntity& KorEngine::EntityAt(int aIndex) {
    return *State().entities.AtChecked(aIndex);
}

int KorEngine::FamilyCount() {
    return static_cast<int>(State().families.size());
}

// The pointer points into the vector, so use it before any family is added or removed.
Detail::FamilyEntry* KorEngine::FindFamily(std::type_index aType) {
    for (auto& entry : State().families) {
        if (entry.type == aType) {
            return &entry;
        }
    }
    return nullptr;
}

// Listed before it is filled, so a request for the same type made during the filling finds this
// family instead of building a second one.
void KorEngine::AddFamily(std::type_index aType, std::shared_ptr<IFamily> aFamily, void* aNodes) {
    State().families.push_back({aType, aFamily, aNodes});
    // Filled at once from every registered entity, in registration order.
    const auto& entities = State().entities;
    for (int i = 0; i < entities.Count(); ++i) {
        aFamily->EntityAdded(*entities.At(i));
    }
}

// Erasing the entry drops only the engine's share. Lists handed out by GetNodes share ownership of
// the family and stay valid, but are no longer updated; the next GetNodes builds a new family.
void KorEngine::RemoveFamily(std::type_index aType) {
    auto& families = State().families;
    for (auto it = families.begin(); it != families.end(); ++it) {
        if (it->type == aType) {
            families.erase(it);
            return;
        }
    }
}

void KorEngine::OnComponentAdded(KorEntity& aEntity, const Platform::ComponentKind& aComponent) {
    ForEachFamily([&](IFamily& aFamily) { aFamily.ComponentAdded(aEntity, aComponent); });
}

void KorEngine::OnComponentRemoved(KorEntity& aEntity, const Platform::ComponentKind& aComponent) {
    ForEachFamily([&](IFamily& aFamily) { aFamily.ComponentRemoved(aEntity, aComponent); });
}

// KorEntity calls this directly rather than through an event, and passes the component itself, so
// a family can tell it from another of the same kind.
void KorEngine::OnComponentDestroyed(KorEntity& aEntity, const Platform::Component& aComponent) {
    ForEachFamily([&](IFamily& aFamily) { aFamily.ComponentDestroyed(aEntity, aComponent); });
}

std::shared_ptr<ISystem> KorEngine::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    return Scenario().Add(std::move(aSystem), aPriority);
}

std::shared_ptr<ISystem> KorEngine::Remove(ISystem& aSystem) {
    return Scenario().Remove(aSystem);
}

// Each phase is one call on the root scenario; the scenario is held for the call, so a
// system that replaces the root scenario does not destroy the one running.
#define KORVEL_ENGINE_PHASE(Phase)                                  \
    void KorEngine::Phase() {                                       \
        const std::shared_ptr<KorScenario> root = State().scenario; \
        root->Phase();                                              \
    }
KORVEL_ENGINE_PHASE(Initialize)
KORVEL_ENGINE_PHASE(Deinitialize)
KORVEL_ENGINE_PHASE(Execute)
KORVEL_ENGINE_PHASE(ExecuteFixed)
KORVEL_ENGINE_PHASE(ExecuteLate)
KORVEL_ENGINE_PHASE(Cleanup)
KORVEL_ENGINE_PHASE(Disable)
KORVEL_ENGINE_PHASE(Enable)
KORVEL_ENGINE_PHASE(Reset)
#undef KORVEL_ENGINE_PHASE

EngineState::EngineState() : scenario(std::make_shared<KorScenario>("Systems")) {}

EngineState::~EngineState() {
    // The systems go while the engine still stands, as they may release their families.
    std::shared_ptr<KorScenario> root = std::move(scenario);
    // Reset explicitly, because waiting for the end of the scope would release the scenario after
    // the families are gone.
    root.reset();
    families.clear();
    KorEngine::LetGoEntities();
}

void KorEngine::LetGoEntities() {
    auto& entities = State().entities;
    while (!entities.Empty()) {
        KorEntity& entity = *entities.At(entities.Count() - 1);
        entity.EventComponentAdded.Unsubscribe(&KorEngine::OnComponentAdded);
        entity.EventComponentRemoved.Unsubscribe(&KorEngine::OnComponentRemoved);
        entities.Remove(&entity);
        // Clearing the flag directly raises no event, and keeps the entity's later destruction
        // from calling RemoveEntity on an engine that is gone.
        entity._isAddedToEngine = false;
    }
}

}  // namespace Korvel::Core
