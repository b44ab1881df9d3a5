#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/engine/IFamily.h"
#include "core/engine/KorEntity.h"
#include "core/engine/KorFamily.h"
#include "core/engine/KorNodeList.h"
#include "core/systems/KorBaseScenario.h"

namespace Platform {
class SceneObject;
class Transform;
}  // namespace Platform

namespace Korvel::Core {

namespace Detail {
/// One family of the engine's map: the family (owner of its list) and its list.
struct FamilyEntry {
    std::type_index type;
    std::shared_ptr<IFamily> holder;
    void* nodes;  // the family's KorNodeList<T>
};
}  // namespace Detail

/// The hub of the entity-system core: the registry of entities and of the families of
/// each node type, and the holder of the root scenario "Systems" to which the phase calls
/// are forwarded. Class-level facade over the current `CoreRuntime`'s `EngineState`;
/// main thread only.
class KorEngine {
public:
    KorEngine() = default;

    // Root scenario ---------------------------------------------------------------------
    [[nodiscard]] static KorScenario& Scenario();
    /// Replaces the root scenario; a null scenario is refused (the old one stays).
    static void Scenario(std::shared_ptr<KorScenario> aScenario);

    // Entities --------------------------------------------------------------------------
    /// Registers the entities below the active object named `aTransformName` (not the
    /// object itself); a missing object is reported and nothing is registered.
    static void AddEntitiesFromHierarchy(std::string_view aTransformName);
    /// Depth-first over the descendants of `aParent`, skipping inactive subtrees.
    static void AddEntitiesFromHierarchy(Platform::Transform& aParent);
    static void RemoveEntitiesFromHierarchy(std::string_view aTransformName);
    static void RemoveEntitiesFromHierarchy(Platform::Transform& aParent);
    static void AddEntity(Platform::SceneObject& aObject, bool aIncludeChildren = false);
    /// Registers the transform's entity when its object is active and is an entity, and
    /// then, on request, the children's the same way.
    static void AddEntity(Platform::Transform& aTransform, bool aIncludeChildren = false);
    static void AddEntity(KorEntity& aEntity);
    static void RemoveEntity(KorEntity& aEntity);
    /// The registered entities, in registration order.
    [[nodiscard]] static int EntityCount();
    [[nodiscard]] static KorEntity& EntityAt(int aIndex);

    // Families --------------------------------------------------------------------------
    /// The node list of T's family, created (and filled from the registered entities) on
    /// first demand. Every caller gets the same list while the family exists; a holder
    /// keeps its list (and the nodes in it) alive after the family is released.
    template <class T>
    static std::shared_ptr<KorNodeList<T>> GetNodes() {
        const std::type_index type(typeid(T));
        if (auto* family = FindFamily(type)) {
            return std::shared_ptr<KorNodeList<T>>(family->holder,
                                                   static_cast<KorNodeList<T>*>(family->nodes));
        }
        auto family = std::make_shared<KorFamily<T>>();
        KorNodeList<T>* nodes = &family->Nodes();
        std::shared_ptr<IFamily> holder = family;
        AddFamily(type, holder, nodes);
        return std::shared_ptr<KorNodeList<T>>(std::move(holder), nodes);
    }
    /// Drops T's family, if there is one; the list given is not used.
    template <class T>
    static void ReleaseNodes(const std::shared_ptr<KorNodeList<T>>& /*aNodes*/ = nullptr) {
        RemoveFamily(std::type_index(typeid(T)));
    }
    [[nodiscard]] static int FamilyCount();

    // Systems (of the root scenario) ----------------------------------------------------
    template <class T>
    static T& Add(int aPriority = 0) {
        return Scenario().Add<T>(aPriority);
    }
    static std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority = 0);
    template <class T>
    static std::shared_ptr<T> Remove() {
        return Scenario().Remove<T>();
    }
    static std::shared_ptr<ISystem> Remove(ISystem& aSystem);
    template <class T>
    [[nodiscard]] static T* Get() {
        return Scenario().Get<T>();
    }

    // Phases (forwarded to the root scenario) -------------------------------------------
    static void Initialize();
    static void Deinitialize();
    static void Execute();
    static void ExecuteFixed();
    static void ExecuteLate();
    static void Cleanup();
    static void Disable();
    static void Enable();
    static void Reset();

private:
    friend class EngineState;
    friend class KorEntity;
    /// Unregisters every entity without events (the engine's state is going).
    static void LetGoEntities();

    static Detail::FamilyEntry* FindFamily(std::type_index aType);
    static void AddFamily(std::type_index aType, std::shared_ptr<IFamily> aFamily, void* aNodes);
    static void RemoveFamily(std::type_index aType);
    static void OnComponentAdded(KorEntity& aEntity, const Platform::ComponentKind& aComponent);
    static void OnComponentRemoved(KorEntity& aEntity, const Platform::ComponentKind& aComponent);
    /// From a registered entity whose component the platform is about to destroy.
    static void OnComponentDestroyed(KorEntity& aEntity, const Platform::Component& aComponent);
};

}  // namespace Korvel::Core
