/*
 * Keeps one object's components, name, layer and active flag. Parent and children are reached
 * through the Transform, which sits at index 0 of the component list from construction on.
 * Attaching a component or switching the object on or off hands over to Lifecycle, which makes the
 * callbacks.
 */
#include "platform/scene/SceneObject.h"

#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Lifecycle.h"

namespace Platform {

SceneObject::SceneObject(std::string aName) : _name(std::move(aName)) {
    auto transform = NewComponent<Platform::Transform>();
    _transform = transform.get();
    // Linked by hand rather than through Attach, so no lifecycle call is made for the Transform.
    transform->_object = this;
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    MarkDead();
    // Children first (they live in the transform), then the other components.
    _transform->_children.clear();
    // Frees the last attached first and stops at the Transform, which goes when the list itself is
    // destroyed.
    while (_components.size() > 1) {
        _components.pop_back();
    }
}

void SceneObject::Layer(int aLayer) {
    if (aLayer < 0 || aLayer >= Layers::COUNT) {
        Diagnostics::Error("layer " + std::to_string(aLayer) + " of `" + _name +
                           "` is outside 0..31; the layer is unchanged");
        return;
    }
    _layer = aLayer;
}

void SceneObject::SetActive(bool aActive) {
    if (_activeSelf == aActive) {
        return;
    }
    _activeSelf = aActive;
    Lifecycle::RefreshActivation(*this);
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (const SceneObject* parent = root->Parent()) {
        root = parent;
    }
    // Only the root's _scene is read; a value held by a child has no effect.
    return root->_scene;
}

Component& SceneObject::Attach(std::unique_ptr<Component> aComponent) {
    Component& component = *aComponent;
    // The owner and the list entry must be in place before OnAttached, which calls Object() and
    // may run Awake.
    component._object = this;
    _components.push_back(std::move(aComponent));
    Lifecycle::OnAttached(component);
    return component;
}

Component* SceneObject::Get(const ComponentKind& aKind) const {
    for (const auto& component : _components) {
        if (aKind.Matches(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

// Like Get, this takes the first match in list order, but it passes over components waiting to be
// destroyed.
Component* SceneObject::GetRemaining(const ComponentKind& aKind) const {
    for (const auto& component : _components) {
        if (aKind.Matches(*component) && !component->IsDestroyPending()) {
            return component.get();
        }
    }
    return nullptr;
}

std::span<const std::unique_ptr<SceneObject>> SceneObject::Children() const {
    return _transform->_children;
}

SceneObject* SceneObject::Parent() const {
    return _transform->_parent != nullptr ? &_transform->_parent->Object() : nullptr;
}

}  // namespace Platform
