/*
 * Decides when components get their lifecycle calls and keeps the list that the per-frame passes
 * walk. Activation, attaching and enabling lead to GoLive or GoDead, which move a component in and
 * out of that list; GoLive also queues a first Start for RunStarts, and Dispatch skips components
 * not yet started. Removal leaves a null hole so that a running walk keeps its indices, and
 * Squeeze closes the holes between walks. Flags change before the matching callback, since
 * callbacks can re-enter these functions.
 */
#include "platform/scene/Lifecycle.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneState.h"

namespace Platform {

namespace {

SceneState& S() {
    return Current<SceneState>::Get();
}

void StopRoutines(Component& aComponent) {
    if (auto stop = S().stopRoutines) {
        stop(aComponent);
    }
}

// For a root the scene stands in for the parent: until it is loaded nothing under it becomes
// active, which holds back Awake and OnEnable during building.
bool ParentChainActive(const SceneObject& aObject) {
    if (const SceneObject* parent = aObject.Parent()) {
        return parent->ActiveInHierarchy();
    }
    const Scene* scene = aObject.GetScene();
    return scene != nullptr && scene->IsLoaded();
}

}  // namespace

// Closes the holes and renumbers the slots: [A, null, C] becomes [A, C], and C moves from slot 2
// to 1. It does nothing during a walk, because the shift would make the walk miss entries.
void Lifecycle::Squeeze() {
    if (S().walking > 0 || S().holes == 0) {
        return;
    }
    std::erase(S().live, nullptr);
    S().holes = 0;
    for (std::size_t i = 0; i < S().live.size(); ++i) {
        S().live[i]->_dispatchSlot = static_cast<int>(i);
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
    aComponent._dispatchSlot = static_cast<int>(S().live.size());
    S().live.push_back(&aComponent);
    // A component that has run Start is not queued again. One switched off and on before its Start
    // is queued twice, and RunStarts drops the second entry.
    if (!aComponent._started) {
        S().pendingStart.emplace_back(&aComponent);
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
    S().live[slot] = nullptr;
    ++S().holes;
}

void Lifecycle::RefreshActivation(SceneObject& aObject) {
    const bool active = aObject._activeSelf && ParentChainActive(aObject);
    // With no change here, nothing below can change through this object, so the walk ends.
    // Otherwise the new state is stored before the children are visited, as they read it in
    // ParentChainActive.
    if (active == aObject._activeInHierarchy) {
        return;
    }
    aObject._activeInHierarchy = active;
    // Callbacks may add components or children, or switch the object off again: walk
    // by index and re-check the object's state before each call.
    for (std::size_t i = 1; i < aObject._components.size(); ++i) {
        // Index 0 is the Transform, put there by SceneObject's constructor; these walks skip it.
        Component& component = *aObject._components[i];
        if (active) {
            if (!aObject._activeInHierarchy) {
                break;
            }
            Awaken(component);
            // Awake may have deactivated the object, disabled the component or already brought it
            // live, so each condition is read after it.
            if (aObject._activeInHierarchy && component._enabled && !component._isLive &&
                !component._destroyRequested) {
                GoLive(component);
            }
        } else {
            if (component._isLive) {
                GoDead(component);
            }
            // Disabling a component alone does not stop its routines, so one that is not live may
            // still have some to stop here.
            if (component._routineCount > 0) {
                StopRoutines(component);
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
    // Set first, so that enabling the component again from OnDisable cannot bring it back to life.
    aComponent._destroyRequested = true;
    if (aComponent._isLive) {
        GoDead(aComponent);
    }
    if (aComponent._routineCount > 0) {
        StopRoutines(aComponent);
    }
    // A component that never awoke gets no OnDestroy; clearing the flag before the call keeps a
    // nested teardown from sending it twice.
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
                StopRoutines(component);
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

// The count is fixed before the walk, so components that go live during it wait for the next pass;
// entries are read by index because the list may grow meanwhile. A nested walk leaves the holes
// alone, and the outermost one squeezes them at its end.
template <class Call>
void Lifecycle::Dispatch(Call aCall) {
    Squeeze();
    SceneState& s = S();
    ++s.walking;
    const std::size_t count = s.live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = s.live[i];
        if (component != nullptr && component->_started) {
            aCall(*component);
        }
    }
    --s.walking;
    Squeeze();
}

// Each batch is swapped out first, so starts queued by a Start call form a new batch that runs
// within the same call. A component that is not live by then is skipped, and its next GoLive
// queues it again.
void Lifecycle::RunStarts() {
    while (!S().pendingStart.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(S().pendingStart);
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

void Lifecycle::ForgetAll() {
    SceneState& s = S();
    for (Component* component : s.live) {
        if (component != nullptr) {
            component->_dispatchSlot = -1;
            component->_isLive = false;
        }
    }
    s.live.clear();
    s.holes = 0;
    s.walking = 0;
    s.pendingStart.clear();
}

}  // namespace Platform
