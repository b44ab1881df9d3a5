/*
 * Creates a scene's root objects, which the scene owns, and lists them.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Scene::Scene(std::string aName, int aHandle) : _name(std::move(aName)), _handle(aHandle) {}

Scene::~Scene() = default;

// Returns a copy of the list, so a caller can walk it while callbacks add roots.
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

SceneObject& Scene::CreateObject(std::string aName) {
    auto object = std::make_unique<SceneObject>(std::move(aName));
    SceneObject& result = *object;
    // RefreshActivation finds the scene through this pointer, so it must be set first.
    object->_scene = this;
    _roots.push_back(std::move(object));
    Lifecycle::RefreshActivation(result);
    return result;
}

}  // namespace Platform
