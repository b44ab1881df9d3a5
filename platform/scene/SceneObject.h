#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ComponentKind.h"
#include "platform/scene/ComponentSlab.h"
#include "platform/scene/Trackable.h"

namespace Platform {

class Component;
class Scene;
class Transform;

/// An object of a scene: a name, a tag, a layer, an active flag, a transform and its
/// components. Owned by its scene (root objects) or by its parent's transform; an
/// object outside any scene is a template that never receives lifecycle calls.
class SceneObject final : public Trackable {
public:
    explicit SceneObject(std::string aName = "GameObject");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void Name(std::string aName) { _name = std::move(aName); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void Tag(std::string aTag) { _tag = std::move(aTag); }
    [[nodiscard]] bool CompareTag(std::string_view aTag) const { return _tag == aTag; }
    /// Physics and rendering layer, 0..31 (see `Layers`).
    [[nodiscard]] int Layer() const { return _layer; }
    void Layer(int aLayer);

    /// The object's own flag.
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    /// Its own flag and every ancestor's, in a loaded scene.
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool aActive);

    [[nodiscard]] Platform::Transform& Transform() const { return *_transform; }
    /// The scene the object's root lives in; null for templates.
    [[nodiscard]] Scene* GetScene() const;

    /// Attaches a new component; on an active object it is awoken and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... aArgs) {
        auto component = NewComponent<T>(std::forward<Args>(aArgs)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    Component& Attach(std::unique_ptr<Component> aComponent);

    /// First component that is a T (destroyed-but-pending components still count).
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] bool Has() const {
        return Get<T>() != nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                result.push_back(typed);
            }
        }
        return result;
    }
    [[nodiscard]] Component* Get(const ComponentKind& aKind) const;
    [[nodiscard]] bool Has(const ComponentKind& aKind) const { return Get(aKind) != nullptr; }
    /// First component of the kind that is not waiting to be destroyed, or null.
    [[nodiscard]] Component* GetRemaining(const ComponentKind& aKind) const;

    /// Depth-first over this object and its descendants; inactive ones only on request.
    template <class T>
    [[nodiscard]] T* GetInChildren(bool aIncludeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(bool aIncludeInactive = false) const;
    /// This object, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetInParent() const;

    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const {
        return _components;
    }
    /// Child objects in order (the transform's children).
    [[nodiscard]] std::span<const std::unique_ptr<SceneObject>> Children() const;
    /// The parent's object; null for a root.
    [[nodiscard]] SceneObject* Parent() const;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend class World;
    friend struct SceneInternals;

    template <class Visit>
    bool WalkDepthFirst(bool aIncludeInactive, Visit&& aVisit) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    Scene* _scene = nullptr;  // set on root objects only
    Platform::Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;  // [0] is the transform
};

}  // namespace Platform

#include "platform/scene/Transform.h"

namespace Platform {

template <class Visit>
bool SceneObject::WalkDepthFirst(bool aIncludeInactive, Visit&& aVisit) const {
    if (!aIncludeInactive && !_activeInHierarchy) {
        return false;
    }
    if (aVisit(*this)) {
        return true;
    }
    for (const auto& child : Children()) {
        if (child->WalkDepthFirst(aIncludeInactive, aVisit)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* SceneObject::GetInChildren(bool aIncludeInactive) const {
    T* found = nullptr;
    WalkDepthFirst(aIncludeInactive, [&](const SceneObject& aObject) {
        found = aObject.Get<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(bool aIncludeInactive) const {
    std::vector<T*> result;
    WalkDepthFirst(aIncludeInactive, [&](const SceneObject& aObject) {
        for (T* component : aObject.GetAll<T>()) {
            result.push_back(component);
        }
        return false;
    });
    return result;
}

template <class T>
T* SceneObject::GetInParent() const {
    for (const SceneObject* at = this; at != nullptr; at = at->Parent()) {
        if (T* found = at->Get<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Platform
