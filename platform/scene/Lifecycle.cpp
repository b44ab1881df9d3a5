#include "platform/scene/Lifecycle.h"

#include <algorithm>

#include "platform/routines/Routines.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

// Live components (enabled, on an active object) in the order they went live. Removal
// leaves a hole so a walk in progress stays valid; holes are squeezed out between walks.
std::vector<Component*> g_live;
int g_holes = 0;
int g_walking = 0;
// Components that went live before their first Start.
std::vector<Ref<Component>> g_pendingStart;

bool ParentChainActive(const SceneObject& aObject) {
    if (const SceneObject* parent = aObject.Parent()) {
        return parent->ActiveInHierarchy();
    }
    const Scene* scene = aObject.GetScene();
    return scene != nullptr && scene->IsLoaded();
}

}  // namespace

void Lifecycle::Squeeze() {
    if (g_walking > 0 || g_holes == 0) {
        return;
    }
    std::erase(g_live, nullptr);
    g_holes = 0;
    for (std::size_t i = 0; i < g_live.size(); ++i) {
        g_live[i]->_dispatchSlot = static_cast<int>(i);
    }
}

void Lifecycle::Awaken(Component& aComponent) {
    if (!aComponent._awoken) {
        aComponent._awoken = true;
        aComponent.Awake();
    }
}

void Lifecycle::GoLive(Component& aComponent) {
    aComponent._isLive = true;
    aComponent._dispatchSlot = static_cast<int>(g_live.size());
    g_live.push_back(&aComponent);
    if (!aComponent._started) {
        g_pendingStart.emplace_back(&aComponent);
    }
    aComponent.OnEnable();
}

void Lifecycle::GoDead(Component& aComponent) {
    aComponent._isLive = false;
    Forget(aComponent);
    aComponent.OnDisable();
}

void Lifecycle::Forget(Component& aComponent) {
    const int slot = aComponent._dispatchSlot;
    if (slot < 0) {
        return;
    }
    aComponent._dispatchSlot = -1;
    g_live[slot] = nullptr;
    ++g_holes;
}

void Lifecycle::RefreshActivation(SceneObject& aObject) {
    const bool active = aObject._activeSelf && ParentChainActive(aObject);
    if (active == aObject._activeInHierarchy) {
        return;
    }
    aObject._activeInHierarchy = active;
    // Callbacks may add components or children, or switch the object off again: walk
    // by index and re-check the object's state before each call.
    for (std::size_t i = 1; i < aObject._components.size(); ++i) {
        Component& component = *aObject._components[i];
        if (active) {
            if (!aObject._activeInHierarchy) {
                break;
            }
            Awaken(component);
            if (aObject._activeInHierarchy && component._enabled && !component._isLive &&
                !component._destroyRequested) {
                GoLive(component);
            }
        } else {
            if (component._isLive) {
                GoDead(component);
            }
            if (component._routineCount > 0) {
                Routines::StopAll(component);
            }
        }
    }
    const auto& children = aObject.Transform()._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RefreshActivation(*children[i]);
    }
}

void Lifecycle::OnAttached(Component& aComponent) {
    SceneObject& object = aComponent.Object();
    if (!object._activeInHierarchy) {
        return;
    }
    Awaken(aComponent);
    if (object._activeInHierarchy && aComponent._enabled && !aComponent._isLive &&
        !aComponent._destroyRequested) {
        GoLive(aComponent);
    }
}

void Lifecycle::OnEnabledChanged(Component& aComponent) {
    if (!aComponent.Object()._activeInHierarchy || aComponent._destroyRequested) {
        return;
    }
    if (aComponent._enabled && !aComponent._isLive) {
        Awaken(aComponent);
        GoLive(aComponent);
    } else if (!aComponent._enabled && aComponent._isLive) {
        GoDead(aComponent);
    }
}

void Lifecycle::TearDown(Component& aComponent) {
    aComponent._destroyRequested = true;
    if (aComponent._isLive) {
        GoDead(aComponent);
    }
    if (aComponent._routineCount > 0) {
        Routines::StopAll(aComponent);
    }
    if (aComponent._awoken) {
        aComponent._awoken = false;
        aComponent.OnDestroy();
    }
}

void Lifecycle::TearDown(SceneObject& aObject) {
    // First every disable call of the subtree, then every destroy call.
    auto disable = [](auto& aSelf, SceneObject& aAt) -> void {
        aAt._destroyRequested = true;
        for (std::size_t i = 1; i < aAt._components.size(); ++i) {
            Component& component = *aAt._components[i];
            component._destroyRequested = true;
            if (component._isLive) {
                GoDead(component);
            }
            if (component._routineCount > 0) {
                Routines::StopAll(component);
            }
        }
        aAt._activeInHierarchy = false;
        const auto& children = aAt.Transform()._children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            aSelf(aSelf, *children[i]);
        }
    };
    auto destroy = [](auto& aSelf, SceneObject& aAt) -> void {
        for (std::size_t i = 1; i < aAt._components.size(); ++i) {
            Component& component = *aAt._components[i];
            if (component._awoken) {
                component._awoken = false;
                component.OnDestroy();
            }
        }
        const auto& children = aAt.Transform()._children;
        for (std::size_t i = 0; i < children.size(); ++i) {
            aSelf(aSelf, *children[i]);
        }
    };
    disable(disable, aObject);
    destroy(destroy, aObject);
}

template <class Call>
void Lifecycle::Dispatch(Call aCall) {
    Squeeze();
    ++g_walking;
    const std::size_t count = g_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = g_live[i];
        if (component != nullptr && component->_started) {
            aCall(*component);
        }
    }
    --g_walking;
    Squeeze();
}

void Lifecycle::RunStarts() {
    while (!g_pendingStart.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(g_pendingStart);
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (component != nullptr && component->_isLive && !component->_started) {
                component->_started = true;
                component->Start();
            }
        }
    }
}

void Lifecycle::RunFixedUpdate() {
    Dispatch([](Component& aComponent) { aComponent.FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    Dispatch([](Component& aComponent) { aComponent.Update(); });
}

void Lifecycle::RunLateUpdate() {
    Dispatch([](Component& aComponent) { aComponent.LateUpdate(); });
}

void Lifecycle::Reset() {
    for (Component* component : g_live) {
        if (component != nullptr) {
            component->_dispatchSlot = -1;
            component->_isLive = false;
        }
    }
    g_live.clear();
    g_holes = 0;
    g_walking = 0;
    g_pendingStart.clear();
}

}  // namespace Platform
