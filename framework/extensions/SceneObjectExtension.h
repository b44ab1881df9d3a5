#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Korvel::Extensions {

/// Searches of an object's parents and children, for a tag or a component kind.
class SceneObjectExtension {
public:
    /// Activates then deactivates at once, so that the object runs its creation step.
    static void AwakeAndDeactivate(Platform::SceneObject& aObject) {
        aObject.SetActive(true);
        aObject.SetActive(false);
    }
    /// Whether a parent (not the object itself) carries the tag.
    [[nodiscard]] static bool IsChildOfTag(const Platform::SceneObject& aObject,
                                           std::string_view aTag) {
        for (const auto* at = aObject.Parent(); at != nullptr; at = at->Parent()) {
            if (at->CompareTag(aTag)) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] static bool HasOrIsChildOfTag(const Platform::SceneObject& aObject,
                                                std::string_view aTag) {
        return aObject.CompareTag(aTag) || IsChildOfTag(aObject, aTag);
    }
    template <class T>
    [[nodiscard]] static bool IsChildOfComponent(const Platform::SceneObject& aObject) {
        for (const auto* at = aObject.Parent(); at != nullptr; at = at->Parent()) {
            if (at->Has<T>()) {
                return true;
            }
        }
        return false;
    }
    template <class T>
    [[nodiscard]] static bool HasOrIsChildOfComponent(const Platform::SceneObject& aObject) {
        return aObject.Has<T>() || IsChildOfComponent<T>(aObject);
    }
    /// The first T on the object or a parent; inactive objects only when asked.
    template <class T>
    [[nodiscard]] static T* GetComponentInParentExtended(const Platform::SceneObject& aObject,
                                                         bool aIncludeInactive = false) {
        for (const auto* at = &aObject; at != nullptr; at = at->Parent()) {
            if (!aIncludeInactive && !at->ActiveInHierarchy()) {
                continue;
            }
            if (T* found = at->Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    /// The first T below the object, its own components left out.
    template <class T>
    [[nodiscard]] static T* GetOnlyComponentInChildren(const Platform::SceneObject& aObject,
                                                       bool aIncludeInactive = false) {
        auto& transform = aObject.Transform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            if (T* found = transform.GetChild(i).Object().GetInChildren<T>(aIncludeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Every T below the object, its own components left out.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetOnlyComponentsInChildren(
        const Platform::SceneObject& aObject, bool aIncludeInactive = false) {
        std::vector<T*> result;
        auto& transform = aObject.Transform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            for (T* found : transform.GetChild(i).Object().GetAllInChildren<T>(aIncludeInactive)) {
                result.push_back(found);
            }
        }
        return result;
    }
};

/// How `CopyTo` finds the target component.
enum class CopyMode { Add, AddIfMissing };

/// The same searches from a component, and copying a component to another object.
class ComponentExtension {
public:
    /// A component of the same kind on `aTo` holding a copy of its fields (as `Instantiate`
    /// copies them): a new one, or with `AddIfMissing` the one already there when the kind
    /// can be assigned (scene components cannot, so they always get a fresh copy). The
    /// source is destroyed if asked. A kind that cannot be cloned (see `Component::Clone`)
    /// leaves both objects as they are and gives back the source.
    template <class T>
    static T& CopyTo(T& aComponent, Platform::SceneObject& aTo, CopyMode aCopyMode = CopyMode::Add,
                     bool aRemoveOriginalComponent = false) {
        T* target = nullptr;
        if constexpr (std::is_copy_assignable_v<T>) {
            if (aCopyMode == CopyMode::AddIfMissing) {
                target = aTo.Get<T>();
                if (target != nullptr && target != &aComponent) {
                    *target = aComponent;
                }
            }
        }
        if (target == nullptr) {
            std::unique_ptr<Platform::Component> copy = aComponent.Clone();
            if (copy == nullptr) {
                return aComponent;  // a kind that cannot be cloned (reported); nothing moves
            }
            target = &static_cast<T&>(aTo.Attach(std::move(copy)));
        }
        if (aRemoveOriginalComponent && target != &aComponent) {
            Platform::World::Destroy(aComponent);
        }
        return *target;
    }
    template <class T>
    [[nodiscard]] static bool IsChildOfComponent(const Platform::Component& aComponent) {
        return SceneObjectExtension::IsChildOfComponent<T>(aComponent.Object());
    }
    template <class T>
    [[nodiscard]] static bool HasOrIsChildOfComponent(const Platform::Component& aComponent) {
        return SceneObjectExtension::HasOrIsChildOfComponent<T>(aComponent.Object());
    }
    template <class T>
    [[nodiscard]] static T* GetComponentInParentExtended(const Platform::Component& aComponent,
                                                         bool aIncludeInactive = false) {
        return SceneObjectExtension::GetComponentInParentExtended<T>(aComponent.Object(),
                                                                     aIncludeInactive);
    }
};

}  // namespace Korvel::Extensions
