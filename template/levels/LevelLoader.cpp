/*
 * Runs scene loads and unloads as routines that start a platform operation, poll it once a frame
 * and then report the finish. A replacement chains the two: the finish event of the unload starts
 * the load of the remembered scene. Both routines share the operation, the progress value and the
 * stopwatch, so one has to end before the next begins. Callbacks are held in single slots, where a
 * later one replaces an earlier one.
 */
#include "template/levels/LevelLoader.h"

#include "core/logger/A.h"
#include "platform/base/FloatCompare.h"
#include "platform/base/OneShot.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneManager.h"

namespace Tovrik {

using Korvel::Core::A;
using Platform::FireOnce;

namespace {
constexpr const char* SENDER = "[LevelLoader]";
constexpr float ACTIVATION_PROGRESS = 0.9f;
}  // namespace

void LevelLoader::Describe(Platform::TypeBuilder<LevelLoader>& aType) {
    aType.Name("LevelLoader")
        .Field("loadThreadPriority", &LevelLoader::loadThreadPriority)
        .Field("delayAfterSceneLoading", &LevelLoader::delayAfterSceneLoading);
}

// The routine takes its own copy of the name, since it outlives the reference passed in here.
LevelLoader& LevelLoader::LoadScene(const std::string& aSceneName) {
    StartRoutine(AsyncLoading(aSceneName));
    return *this;
}

LevelLoader& LevelLoader::UnloadScene(const std::string& aSceneName) {
    StartRoutine(AsyncUnloading(aSceneName));
    return *this;
}

// The next scene and the subscription are set before the unload starts, so `UnloadedHandler` finds
// both ready when the finish event comes.
LevelLoader& LevelLoader::UnloadCurrentAndLoad(const std::string& aSceneName) {
    _nextScene = aSceneName;
    EventFinishUnloading.Subscribe<&LevelLoader::UnloadedHandler>(*this);
    return UnloadScene(_currentScene);
}

LevelLoader& LevelLoader::OnBeginLoading(LevelLoaderCallback aCallback) {
    _beginLoadingCallback = std::move(aCallback);
    return *this;
}

LevelLoader& LevelLoader::OnFinishLoading(LevelLoaderCallback aCallback) {
    _finishLoadingCallback = std::move(aCallback);
    return *this;
}

LevelLoader& LevelLoader::OnBeginUnloading(LevelLoaderCallback aCallback) {
    _beginUnloadingCallback = std::move(aCallback);
    return *this;
}

LevelLoader& LevelLoader::OnFinishUnloading(LevelLoaderCallback aCallback) {
    _finishUnloadingCallback = std::move(aCallback);
    return *this;
}

void LevelLoader::UnloadedHandler(const std::string& /*aSceneName*/, float /*aProgress*/) {
    // Unsubscribing first keeps a later plain unload from loading `_nextScene` again.
    EventFinishUnloading.Unsubscribe<&LevelLoader::UnloadedHandler>(*this);
    LoadScene(_nextScene);
}

LevelLoader& LevelLoader::AdoptScene(const std::string& aSceneName) {
    _hasScene = true;
    _currentScene = aSceneName;
    AddToHistory(aSceneName);
    return *this;
}

void LevelLoader::AddToHistory(const std::string& aSceneName) {
    scenesHistory.push_back(aSceneName);
    // Names are added first and trimmed after: the eleventh pushes out the oldest. Loading a scene
    // twice records it twice.
    if (scenesHistory.size() > HISTORY_LIMIT) {
        scenesHistory.erase(scenesHistory.begin());
    }
}

void LevelLoader::Poll(const std::string& aSceneName, LevelLoaderEvent& aProgressEvent) {
    const float progress = _operation->Progress();
    // `_progress` starts each operation at 0, so a reading of 0 raises nothing. Readings of 0,
    // 0.4, 0.4 and 0.9 raise two events, for 0.4 and 0.9, and the last one also allows activation.
    if (!Platform::Approximately(progress, _progress)) {
        _progress = progress;
        aProgressEvent.Raise(aSceneName, progress);
    }
    if (progress >= ACTIVATION_PROGRESS) {
        _operation->AllowSceneActivation(true);
    }
}

Platform::Routine LevelLoader::AsyncLoading(std::string aSceneName) {
    A::Verbose("Start loading `" + aSceneName + "` scene.", SENDER);
    _stopwatch.Restart();
    _progress = 0.0f;
    // Runs before the routine's first wait, so a begin callback has to be set before the load is
    // started.
    FireOnce(_beginLoadingCallback);
    EventBeginLoading.Raise(aSceneName, 0.0f);
    Platform::SceneManager::BackgroundLoadingPriority(loadThreadPriority);
    _operation = Platform::SceneManager::LoadSceneAsync(aSceneName);
    if (_operation == nullptr) {
        // The platform has reported the unknown name; waiting would wait for ever.
        A::Error("Scene `" + aSceneName + "` cannot be loaded.", SENDER);
        co_return;
    }
    // Activation is held back until `Poll` sees enough progress.
    _operation->AllowSceneActivation(false);
    while (!_operation->IsDone()) {
        Poll(aSceneName, EventProcessLoading);
        co_await Platform::NextFrame();
    }
    // This pause counts towards the logged time, as the stopwatch is still running. It also gives
    // callers time to set a finish callback after starting the load.
    co_await Platform::WaitForSeconds(delayAfterSceneLoading);

    _progress = 1.0f;
    EventProcessLoading.Raise(aSceneName, 1.0f);
    _hasScene = true;
    _currentScene = aSceneName;
    AddToHistory(aSceneName);
    _stopwatch.Stop();
    A::Verbose("Scene `" + aSceneName + "` loaded in " +
                   std::to_string(_stopwatch.ElapsedMilliseconds()) + " ms.",
               SENDER);
    // A copy is passed because a listener may start an unload, and that clears `_currentScene`
    // while the event may still be using its argument.
    EventFinishLoading.Raise(std::string(_currentScene), 1.0f);
    FireOnce(_finishLoadingCallback);
}

Platform::Routine LevelLoader::AsyncUnloading(std::string aSceneName) {
    A::Verbose("Start unloading `" + aSceneName + "` scene.", SENDER);
    _stopwatch.Restart();
    // The wait comes before the begin callback fires, so a callback set right after `UnloadScene`
    // is still heard; `LevelManager` depends on this order. The logged time includes the 0.1 s.
    co_await Platform::WaitForSeconds(PRE_UNLOAD_WAIT);

    _progress = 0.0f;
    FireOnce(_beginUnloadingCallback);
    EventBeginUnloading.Raise(aSceneName, 0.0f);
    Platform::SceneManager::BackgroundLoadingPriority(loadThreadPriority);
    _operation = Platform::SceneManager::UnloadSceneAsync(aSceneName);
    if (_operation == nullptr) {
        A::Error("Scene `" + aSceneName + "` cannot be unloaded.", SENDER);
        co_return;
    }
    _operation->AllowSceneActivation(false);
    while (!_operation->IsDone()) {
        Poll(aSceneName, EventProcessUnloading);
        co_await Platform::NextFrame();
    }

    _progress = 1.0f;
    EventProcessUnloading.Raise(aSceneName, 1.0f);
    // The scene state is cleared before the finish event, because a listener may start the next
    // load from inside it.
    _hasScene = false;
    _currentScene.clear();
    _stopwatch.Stop();
    A::Verbose("Scene `" + aSceneName + "` unloaded in " +
                   std::to_string(_stopwatch.ElapsedMilliseconds()) + "ms.",
               SENDER);
    // The scene loaded last is the one just unloaded; with no history, the unloaded
    // scene's own name stands in.
    const std::string finished = scenesHistory.empty() ? aSceneName : scenesHistory.back();
    EventFinishUnloading.Raise(finished, 1.0f);
    FireOnce(_finishUnloadingCallback);
}

}  // namespace Tovrik
