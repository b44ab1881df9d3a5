#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Component.h"
#include "platform/time/Stopwatch.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

/// Loads and unloads level scenes additively next to the main scene, one operation at a
/// time, as routines on its own object: events and one-shot callbacks report begin,
/// progress and finish; each operation is timed and logged at the verbose level; the
/// last ten loaded scene names are kept.
class LevelLoader : public Platform::Component {
public:
    using LevelLoaderEvent = Korvel::Event<const std::string&, float>;
    using LevelLoaderCallback = std::function<void()>;
    static constexpr std::size_t HISTORY_LIMIT = 10;
    static constexpr float PRE_UNLOAD_WAIT = 0.1f;

    LevelLoaderEvent EventBeginLoading;
    LevelLoaderEvent EventProcessLoading;
    LevelLoaderEvent EventFinishLoading;
    LevelLoaderEvent EventBeginUnloading;
    LevelLoaderEvent EventProcessUnloading;
    LevelLoaderEvent EventFinishUnloading;
    Platform::ThreadPriority loadThreadPriority = Platform::ThreadPriority::Low;
    /// Seconds between the platform reporting the load done and the finish of the load.
    float delayAfterSceneLoading = 0.25f;
    /// Names of loaded scenes, oldest first.
    std::vector<std::string> scenesHistory;

    static void Describe(Platform::TypeBuilder<LevelLoader>& aType);

    LevelLoader& LoadScene(const std::string& aSceneName);
    LevelLoader& UnloadScene(const std::string& aSceneName);
    /// Unloads `CurrentScene`, then loads `aSceneName`; needs a current scene.
    LevelLoader& UnloadCurrentAndLoad(const std::string& aSceneName);

    LevelLoader& OnBeginLoading(LevelLoaderCallback aCallback);
    LevelLoader& OnFinishLoading(LevelLoaderCallback aCallback);
    LevelLoader& OnBeginUnloading(LevelLoaderCallback aCallback);
    LevelLoader& OnFinishUnloading(LevelLoaderCallback aCallback);

    /// A scene that was open before this loader ran becomes its current scene, as if it
    /// had loaded it (no events, no callbacks), so the next replacement unloads it.
    LevelLoader& AdoptScene(const std::string& aSceneName);

    /// The routines, built without running; run them on this loader.
    [[nodiscard]] Platform::Routine AsyncLoading(std::string aSceneName);
    [[nodiscard]] Platform::Routine AsyncUnloading(std::string aSceneName);

    /// The scene loaded last; empty after an unload.
    [[nodiscard]] const std::string& CurrentScene() const { return _currentScene; }
    /// True from a finished load until the next finished unload.
    [[nodiscard]] bool HasScene() const { return _hasScene; }

private:
    void UnloadedHandler(const std::string& aSceneName, float aProgress);
    void AddToHistory(const std::string& aSceneName);
    /// Reports a progress value that differs from the last one; allows activation at 0.9.
    void Poll(const std::string& aSceneName, LevelLoaderEvent& aProgressEvent);

    std::shared_ptr<Platform::AsyncOperation> _operation;
    Platform::Stopwatch _stopwatch;
    std::string _nextScene;
    float _progress = 0.0f;
    LevelLoaderCallback _beginLoadingCallback;
    LevelLoaderCallback _finishLoadingCallback;
    LevelLoaderCallback _beginUnloadingCallback;
    LevelLoaderCallback _finishUnloadingCallback;
    std::string _currentScene;
    bool _hasScene = false;
};

}  // namespace Tovrik
