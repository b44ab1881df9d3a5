#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

/// The one door to the scene types' private state for the platform's own .cpp files
/// (world, scene manager, routines); game code never includes this.
struct SceneInternals {
    static std::vector<std::unique_ptr<SceneObject>>& Children(Transform& aTransform) {
        return aTransform._children;
    }
    static Transform*& Parent(Transform& aTransform) { return aTransform._parent; }
    static Scene*& OwnerScene(SceneObject& aObject) { return aObject._scene; }
    static std::vector<std::unique_ptr<Component>>& Components(SceneObject& aObject) {
        return aObject._components;
    }
    static std::vector<std::unique_ptr<SceneObject>>& Roots(Scene& aScene) { return aScene._roots; }
    static void MarkLoaded(Scene& aScene) { aScene._isLoaded = true; }
    static int& RoutineCount(Component& aComponent) { return aComponent._routineCount; }
    static void MarkDestroyPending(Component& aComponent) { aComponent._destroyPending = true; }
};

}  // namespace Platform
