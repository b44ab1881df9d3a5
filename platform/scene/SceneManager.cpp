/*
 * Loads and unloads scenes by name, at once or in stages, and keeps the scene list and the active
 * scene in the shared SceneState. Both kinds of load find a builder and end in Activate, while
 * single-mode loads and queued unloads remove scenes through DestroyScene. Asynchronous requests
 * only queue an operation, and Advance moves the queue on. A scene is already listed while it is
 * being built, so the lookups skip scenes that are not yet loaded.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/random/Random.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneInternals.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneState.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

using Operation = SceneState::Operation;

SceneState& S() {
    return Current<SceneState>::Get();
}

// A registered builder wins over the provider; the result is empty when neither has one.
SceneBuilder FindBuilder(std::string_view aName) {
    if (auto it = S().builders.find(aName); it != S().builders.end()) {
        return it->second;
    }
    return S().provider ? S().provider(aName) : SceneBuilder{};
}

/// The builder of a scene for loading; when there is none, says so unless the provider
/// has already reported why (a bad scene file).
SceneBuilder BuilderToLoad(std::string_view aName) {
    const unsigned errorsBefore = Diagnostics::ErrorCount();
    SceneBuilder builder = FindBuilder(aName);
    if (!builder && Diagnostics::ErrorCount() == errorsBefore) {
        Diagnostics::Error("scene `" + std::string(aName) + "` is not known; nothing was loaded");
    }
    return builder;
}

// Keeps the active scene if it is loaded; otherwise takes the first loaded one in list order, or
// none.
void PickActive() {
    if (S().active != nullptr && S().active->IsLoaded()) {
        return;
    }
    S().active = nullptr;
    for (const auto& scene : S().scenes) {
        if (scene->IsLoaded()) {
            S().active = scene.get();
            return;
        }
    }
}

// Teardown calls run while the scene still exists. The active pointer is cleared before the scene
// is freed, because PickActive would otherwise read through a dangling pointer.
void DestroyScene(Scene& aScene) {
    for (SceneObject* root : aScene.GetRootObjects()) {
        Lifecycle::TearDown(*root);
    }
    if (S().active == &aScene) {
        S().active = nullptr;
    }
    std::erase_if(S().scenes, [&aScene](const auto& aOwned) { return aOwned.get() == &aScene; });
    PickActive();
}

void UnloadAllBut(const Scene* aKeep) {
    // Collected first, because DestroyScene erases from the list this loop walks.
    std::vector<Scene*> doomed;
    for (const auto& scene : S().scenes) {
        if (scene.get() != aKeep && scene->IsLoaded()) {
            doomed.push_back(scene.get());
        }
    }
    for (Scene* scene : doomed) {
        DestroyScene(*scene);
    }
}

/// Builds the scene's objects, then brings them to life all at once.
Scene& Activate(const std::string& aName, const SceneBuilder& aBuilder, LoadSceneMode aMode) {
    auto owned = std::make_unique<Scene>(aName, S().nextHandle++);
    Scene& scene = *owned;
    // Listed before the old scenes go but not yet loaded, so PickActive passes over it while they
    // are unloaded.
    S().scenes.push_back(std::move(owned));
    if (aMode == LoadSceneMode::Single) {
        UnloadAllBut(&scene);
    }
    // A scene's content (and what it draws at random as it comes alive) is the same
    // however the run got here: a level recorded alone plays the same behind the menus.
    Random::Restart();
    aBuilder(scene);
    // Must come before the refresh: a root can be active only in a loaded scene, so the objects
    // the builder made have been inactive until now.
    SceneInternals::MarkLoaded(scene);
    for (SceneObject* root : scene.GetRootObjects()) {
        Lifecycle::RefreshActivation(*root);
    }
    // An additive load becomes active only when no other scene is.
    if (aMode == LoadSceneMode::Single || S().active == nullptr) {
        S().active = &scene;
    }
    if (aMode == LoadSceneMode::Single) {
        Time::MarkLevelLoaded();
    }
    return scene;
}

}  // namespace

void SceneManager::RegisterScene(std::string aName, SceneBuilder aBuilder) {
    S().builders[std::move(aName)] = std::move(aBuilder);
}

void SceneManager::SetSceneProvider(std::function<SceneBuilder(std::string_view)> aProvider) {
    S().provider = std::move(aProvider);
}

bool SceneManager::CanLoad(std::string_view aName) {
    return static_cast<bool>(FindBuilder(aName));
}

// Runs through Activate with an empty builder, so it also restarts Random; additive mode leaves
// the other scenes and the level time alone.
Scene& SceneManager::CreateScene(std::string aName) {
    return Activate(
        aName, [](Scene&) {}, LoadSceneMode::Additive);
}

Scene* SceneManager::LoadScene(std::string_view aName, LoadSceneMode aMode) {
    SceneBuilder builder = BuilderToLoad(aName);
    if (!builder) {
        return nullptr;
    }
    return &Activate(std::string(aName), builder, aMode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view aName,
                                                             LoadSceneMode aMode) {
    // The builder is fetched now and kept in the operation, so registering the name again later
    // does not affect this load.
    SceneBuilder builder = BuilderToLoad(aName);
    if (!builder) {
        return nullptr;
    }
    auto handle = std::make_shared<AsyncOperation>();
    handle->_priority = S().priority;
    S().operations.push_back(
        {Operation::Kind::Load, std::string(aName), aMode, std::move(builder), handle, 0});
    return handle;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view aName) {
    if (GetSceneByName(aName) == nullptr) {
        Diagnostics::Error("scene `" + std::string(aName) + "` is not loaded; nothing to unload");
        return nullptr;
    }
    auto handle = std::make_shared<AsyncOperation>();
    handle->_priority = S().priority;
    S().operations.push_back(
        {Operation::Kind::Unload, std::string(aName), LoadSceneMode::Additive, {}, handle, 0});
    return handle;
}

// A load needs at least three calls: progress 0.9, then activation and 1.0, then done. An unload
// needs two: the scene goes in the first, and the second reports it done.
void SceneManager::Advance() {
    // Each operation moves one stage per frame. Callbacks may start new operations,
    // which begin on the next frame.
    std::vector<Operation> operations;
    operations.swap(S().operations);
    std::vector<Operation> pending;
    for (Operation& op : operations) {
        AsyncOperation& handle = *op.handle;
        bool finished = false;
        if (op.kind == Operation::Kind::Load) {
            switch (op.stage) {
                case 0:  // content read, waiting for activation
                    handle._progress = 0.9f;
                    op.stage = 1;
                    break;
                case 1:
                    // While activation is not allowed, the operation stays at this stage with
                    // progress at 0.9.
                    if (handle._allowSceneActivation) {
                        Activate(op.name, op.builder, op.mode);
                        handle._progress = 1.0f;
                        op.stage = 2;
                    }
                    break;
                default:
                    finished = true;
                    break;
            }
        } else {
            if (op.stage == 0) {
                // Looked up again by name, as the scene may have gone since the request; the
                // operation then completes all the same.
                if (Scene* scene = GetSceneByName(op.name)) {
                    DestroyScene(*scene);
                }
                handle._progress = 1.0f;
                op.stage = 1;
            } else {
                finished = true;
            }
        }
        if (finished) {
            handle._isDone = true;
            // The callback is taken out of the handle before it runs, and finds _isDone already
            // true.
            if (auto completed = std::move(handle.completed)) {
                handle.completed = nullptr;
                completed();
            }
        } else {
            pending.push_back(std::move(op));
        }
    }
    // Keep operations begun during the callbacks behind the ones still running.
    for (Operation& op : S().operations) {
        pending.push_back(std::move(op));
    }
    S().operations = std::move(pending);
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

bool SceneManager::SetActiveScene(Scene& aScene) {
    if (!aScene.IsLoaded()) {
        return false;
    }
    S().active = &aScene;
    return true;
}

int SceneManager::SceneCount() {
    return static_cast<int>(std::count_if(S().scenes.begin(), S().scenes.end(),
                                          [](const auto& aScene) { return aScene->IsLoaded(); }));
}

Scene& SceneManager::GetSceneAt(int aIndex) {
    int index = 0;
    for (const auto& scene : S().scenes) {
        // Only loaded scenes advance the index: with A loaded, B being built and C loaded, index 1
        // is C. Negative and too large values reach the throw below.
        if (scene->IsLoaded() && index++ == aIndex) {
            return *scene;
        }
    }
    throw std::out_of_range("scene index " + std::to_string(aIndex) + " is out of range");
}

Scene* SceneManager::GetSceneByName(std::string_view aName) {
    for (const auto& scene : S().scenes) {
        // When two loaded scenes share a name, the one listed first is found.
        if (scene->IsLoaded() && scene->Name() == aName) {
            return scene.get();
        }
    }
    return nullptr;
}

ThreadPriority SceneManager::BackgroundLoadingPriority() {
    return S().priority;
}
void SceneManager::BackgroundLoadingPriority(ThreadPriority aPriority) {
    S().priority = aPriority;
}

SceneState::SceneState() = default;

SceneState::~SceneState() {
    DropWorld();
}

// Registered builders, the provider, the priority and the handle counter are kept, so scenes can
// be loaded again afterwards.
void SceneState::DropWorld() {
    operations.clear();
    active = nullptr;
    // Scenes go without lifecycle calls; the dispatch lists are reset alongside.
    scenes.clear();
    doomedObjects.clear();
    doomedComponents.clear();
    // This writes to each component still in the live list, so those freed above must have left it
    // through Forget.
    Lifecycle::ForgetAll();
}

}  // namespace Platform
