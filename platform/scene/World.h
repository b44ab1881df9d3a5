#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// Creation, cloning, destruction and lookup of scene objects across the loaded scenes.
class World {
public:
    /// A new object in the active scene (one named "Untitled" is made when none is
    /// loaded), or under `aParent`.
    static SceneObject& Create(std::string aName = "GameObject", Transform* aParent = nullptr);
    /// A new object outside any scene: a template for `Instantiate`, never alive itself.
    [[nodiscard]] static std::unique_ptr<SceneObject> CreateTemplate(std::string aName);

    /// Clones `aOriginal` with its whole subtree, components and their field values.
    /// References inside the tree are moved onto the clones; names stay as authored.
    static SceneObject& Instantiate(const SceneObject& aOriginal, Transform* aParent = nullptr);
    static SceneObject& Instantiate(const SceneObject& aOriginal, const glm::vec3& aPosition,
                                    const glm::quat& aRotation, Transform* aParent = nullptr);

    /// Destroys at the end of the frame (or after `aDelay` seconds of scaled time); the
    /// object is still found until then.
    static void Destroy(SceneObject& aObject, float aDelay = 0.0f);
    static void Destroy(Component& aComponent, float aDelay = 0.0f);
    /// Destroys now, with the usual disable and destroy calls.
    static void DestroyImmediate(SceneObject& aObject);

    /// Active object by name, or by a path from a root ("Canvas/Lobby").
    [[nodiscard]] static SceneObject* Find(std::string_view aNameOrPath);
    [[nodiscard]] static std::vector<SceneObject*> FindAllWithTag(std::string_view aTag);

    /// First component that is a T, on active objects (or any, on request), scenes in
    /// load order, objects depth-first.
    template <class T>
    [[nodiscard]] static T* FindFirst(bool aIncludeInactive = false) {
        for (SceneObject* root : Roots()) {
            if (T* found = root->GetInChildren<T>(aIncludeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] static std::vector<T*> FindAll(bool aIncludeInactive = false) {
        std::vector<T*> result;
        for (SceneObject* root : Roots()) {
            for (T* found : root->GetAllInChildren<T>(aIncludeInactive)) {
                result.push_back(found);
            }
        }
        return result;
    }
    /// Root objects of every loaded scene, in load order.
    [[nodiscard]] static std::vector<SceneObject*> Roots();

    /// Runs the destructions that are due; the frame loop calls it at the end of a frame.
    static void ProcessDestroyQueue();
};

}  // namespace Platform
