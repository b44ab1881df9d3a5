#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace Platform {

class Component;
class SceneObject;

/// Runtime side of components: activation walks, the per-frame dispatch list and
/// pending `Start` calls. Used by the scene types and the frame loop, not by game code.
class Lifecycle {
public:
    /// Recomputes active-in-hierarchy for a subtree and sends Awake/OnEnable/OnDisable
    /// for every change.
    static void RefreshActivation(SceneObject& aObject);
    static void OnAttached(Component& aComponent);
    static void OnEnabledChanged(Component& aComponent);
    /// Disable and destroy calls for a subtree about to be deleted.
    static void TearDown(SceneObject& aObject);
    static void TearDown(Component& aComponent);
    /// Drops a component from the dispatch list (it is being deleted).
    static void Forget(Component& aComponent);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();

    /// Forgets every live component and pending start; the scene state calls it when
    /// it drops the world.
    static void ForgetAll();

private:
    static void Awaken(Component& aComponent);
    static void GoLive(Component& aComponent);
    static void GoDead(Component& aComponent);
    static void Squeeze();
    template <class Call>
    static void Dispatch(Call aCall);
};

}  // namespace Platform
