#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

class CloneContext;
class Component;
class Scene;
class SceneObject;

/// The scene module's state for one runtime: the scenes and their pending operations
/// (SceneManager), the live components and pending starts (Lifecycle), the pending
/// destructions (World), instance ids and the clone scope in progress.
struct SceneState : Current<SceneState> {
    struct Operation {
        enum class Kind { Load, Unload };
        Kind kind;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Additive;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation> handle;
        int stage = 0;
    };
    template <class T>
    struct PendingDestroy {
        Ref<T> target;
        double due;  // scaled clock; -infinity: end of this frame
    };

    SceneState();
    /// Destroys the scenes (see `DropWorld`).
    ~SceneState();

    /// Destroys every scene without lifecycle calls and forgets what was pending; the
    /// runtime calls it first when it ends, while every module the components reach lives.
    void DropWorld();

    // Trackable
    std::uint64_t nextInstanceId = 1;
    // CloneContext
    CloneContext* cloneScope = nullptr;
    // SceneManager
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::function<SceneBuilder(std::string_view)> provider;
    Scene* active = nullptr;
    std::vector<Operation> operations;
    int nextHandle = 1;
    ThreadPriority priority = ThreadPriority::Normal;
    // Lifecycle: live components (enabled, on an active object) in the order they went
    // live. Removal leaves a hole so a walk in progress stays valid; holes are squeezed
    // out between walks.
    std::vector<Component*> live;
    int holes = 0;
    int walking = 0;
    std::vector<Ref<Component>> pendingStart;  // went live before their first Start
    // World
    std::vector<PendingDestroy<SceneObject>> doomedObjects;
    std::vector<PendingDestroy<Component>> doomedComponents;
    /// Routines stopped when their component goes dead; set by the routine runner,
    /// which sits above the scene.
    void (*stopRoutines)(Component&) = nullptr;
    // Last, so its objects go first.
    std::vector<std::unique_ptr<Scene>> scenes;  // in load order, loading ones included
};

}  // namespace Platform
