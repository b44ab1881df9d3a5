/*
 * Loads and unloads scenes by name as routines that report through events, one-shot callbacks and
 * the log. Both directions take the same path: wait a frame, announce the start, let Begin start
 * the platform operation, let WaitDone poll it to the end, then update the state and announce the
 * finish. The operation, stopwatch and progress are single members shared by both directions, so
 * one operation should run at a time. UnloadCurrentAndLoad chains the two by listening for the end
 * of the unload.
 */
#include "framework/scene/SceneLoader.h"

#include "core/logger/A.h"
#include "platform/base/FloatCompare.h"
#include "platform/base/OneShot.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneManager.h"

namespace Korvel::Scene {

using Korvel::Core::A;
using Platform::FireOnce;

namespace {
constexpr const char* SENDER = "SceneLoader";
}

void SceneLoader::Describe(Platform::TypeBuilder<SceneLoader>& aType) {
    aType.Name("SceneLoader").Field("loadThreadPriority", &SceneLoader::loadThreadPriority);
}

SceneLoader& SceneLoader::LoadScene(const std::string& aSceneName) {
    StartRoutine(AsyncLoading(aSceneName));
    return *this;
}

SceneLoader& SceneLoader::UnloadScene(const std::string& aSceneName) {
    StartRoutine(AsyncUnloading(aSceneName));
    return *this;
}

SceneLoader& SceneLoader::UnloadCurrentAndLoad(const std::string& aSceneName) {
    // Kept in a member because the finish event passes the name of the unloaded scene, not of the
    // one to load next.
    _nextScene = aSceneName;
    if (!_hasScene) {
        return LoadScene(aSceneName);
    }
    // Subscribed before the unload starts, so its finish cannot be missed.
    EventFinishUnloading.Subscribe<&SceneLoader::UnloadedHandler>(*this);
    return UnloadScene(_currentScene);
}

SceneLoader& SceneLoader::OnBeginLoading(SceneLoaderCallback aCallback) {
    _beginLoadingCallback = std::move(aCallback);
    return *this;
}

SceneLoader& SceneLoader::OnFinishLoading(SceneLoaderCallback aCallback) {
    _finishLoadingCallback = std::move(aCallback);
    return *this;
}

SceneLoader& SceneLoader::OnBeginUnloading(SceneLoaderCallback aCallback) {
    _beginUnloadingCallback = std::move(aCallback);
    return *this;
}

SceneLoader& SceneLoader::OnFinishUnloading(SceneLoaderCallback aCallback) {
    _finishUnloadingCallback = std::move(aCallback);
    return *this;
}

void SceneLoader::UnloadedHandler(const std::string& /*aSceneName*/) {
    // Unsubscribes first, so that a later plain unload does not load this scene again.
    EventFinishUnloading.Unsubscribe<&SceneLoader::UnloadedHandler>(*this);
    LoadScene(_nextScene);
}

bool SceneLoader::Begin(const std::string& aSceneName, bool aLoad) {
    // Set before the operation is created, so that it applies to the load about to start.
    Platform::SceneManager::BackgroundLoadingPriority(loadThreadPriority);
    _operation = aLoad ? Platform::SceneManager::LoadSceneAsync(aSceneName)
                       : Platform::SceneManager::UnloadSceneAsync(aSceneName);
    if (_operation == nullptr) {
        A::Error("Scene `" + aSceneName + "` cannot be " + (aLoad ? "loaded." : "unloaded."),
                 SENDER);
        return false;
    }
    // Activation is held back here and allowed again by WaitDone, which must therefore follow each
    // successful Begin.
    _operation->AllowSceneActivation(false);
    return true;
}

// The name is taken by reference, which holds because the calling routine owns the string and
// stays suspended until this one returns.
Platform::Routine SceneLoader::WaitDone(const std::string& aSceneName,
                                        ProgressSceneLoaderEvent& aProgress) {
    for (;;) {
        co_await Platform::NextFrame();
        // Checked before the progress is read, so an operation that finishes between two polls
        // raises no last progress event.
        if (_operation->IsDone()) {
            _operation->AllowSceneActivation(true);
            co_await Platform::NextFrame();
            co_return;
        }
        const float progress = _operation->Progress();
        // Progress is raised only when it changes: polls of 0, 0.4, 0.4 and 0.9 after a reset to 0
        // raise 0.4 and 0.9, and the last also allows activation.
        if (!Platform::Approximately(progress, _progress)) {
            _progress = progress;
            aProgress.Raise(aSceneName, progress);
        }
        if (progress >= ACTIVATION_PROGRESS) {
            _operation->AllowSceneActivation(true);
        }
    }
}

// The name is taken by value because the routine outlives the call that started it.
Platform::Routine SceneLoader::AsyncLoading(std::string aSceneName) {
    A::Verbose("Start loading `" + aSceneName + "` scene.", SENDER);
    _stopwatch.Reset();
    // The frame's wait lets a caller chain callbacks after LoadScene and still have the begin
    // callback fire.
    co_await Platform::NextFrame();

    _stopwatch.Start();
    _progress = 0.0f;
    FireOnce(_beginLoadingCallback, aSceneName);
    EventBeginLoading.Raise(aSceneName);
    // A refused scene ends the routine here, with the current scene and the history unchanged.
    if (!Begin(aSceneName, true)) {
        co_return;
    }
    co_await WaitDone(aSceneName, EventProcessLoading);

    _progress = 1.0f;
    _hasScene = true;
    _currentScene = aSceneName;
    scenesHistory.push_back(aSceneName);
    _stopwatch.Stop();
    A::Verbose("Scene `" + aSceneName + "` loaded in " +
                   std::to_string(_stopwatch.ElapsedMilliseconds()) + " ms.",
               SENDER);
    EventFinishLoading.Raise(aSceneName);
    FireOnce(_finishLoadingCallback, aSceneName);
}

// The copy of the name matters here: UnloadCurrentAndLoad passes the current scene's name, which
// is cleared below before the log and the event use it.
Platform::Routine SceneLoader::AsyncUnloading(std::string aSceneName) {
    A::Verbose("Start unloading `" + aSceneName + "` scene.", SENDER);
    _stopwatch.Reset();
    co_await Platform::NextFrame();

    _stopwatch.Start();
    _progress = 0.0f;
    FireOnce(_beginUnloadingCallback, aSceneName);
    EventBeginUnloading.Raise(aSceneName);
    if (!Begin(aSceneName, false)) {
        co_return;
    }
    co_await WaitDone(aSceneName, EventProcessUnloading);

    _hasScene = false;
    _progress = 1.0f;
    _currentScene.clear();
    _stopwatch.Stop();
    A::Verbose("Scene `" + aSceneName + "` unloaded in " +
                   std::to_string(_stopwatch.ElapsedMilliseconds()) + " ms.",
               SENDER);
    // Raised after the state is updated and the time is logged, because a listener may start the
    // next load from here, and that resets the stopwatch.
    EventFinishUnloading.Raise(aSceneName);
    FireOnce(_finishUnloadingCallback, aSceneName);
}

void RegisterSceneTypes(Platform::ComponentRegistry& aRegistry) {
    aRegistry.AddComponent<SceneLoader>();
}

}  // namespace Korvel::Scene
