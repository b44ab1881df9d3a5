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
class ComponentRegistry;
template <class T>
class TypeBuilder;
}  // namespace Platform

namespace Korvel::Scene {

/// The framework's general scene loader: additive loads and unloads by name as routines
/// on its own object, with events, one-shot callbacks, timing logs and an unbounded
/// history. (The game's levels use the template's level loader instead.)
class SceneLoader : public Platform::Component {
public:
    using SceneLoaderEvent = Korvel::Event<const std::string&>;
    using ProgressSceneLoaderEvent = Korvel::Event<const std::string&, float>;
    using SceneLoaderCallback = std::function<void(const std::string&)>;
    /// Activation is allowed from this progress on: the platform holds a load there while
    /// activation is held back, so waiting for "done" first would wait for ever.
    static constexpr float ACTIVATION_PROGRESS = 0.9f;

    SceneLoaderEvent EventBeginLoading;
    ProgressSceneLoaderEvent EventProcessLoading;
    SceneLoaderEvent EventFinishLoading;
    SceneLoaderEvent EventBeginUnloading;
    ProgressSceneLoaderEvent EventProcessUnloading;
    SceneLoaderEvent EventFinishUnloading;
    Platform::ThreadPriority loadThreadPriority = Platform::ThreadPriority::Normal;
    std::vector<std::string> scenesHistory;

    static void Describe(Platform::TypeBuilder<SceneLoader>& aType);

    SceneLoader& LoadScene(const std::string& aSceneName);
    SceneLoader& UnloadScene(const std::string& aSceneName);
    /// Unloads the current scene, if any, then loads `aSceneName`.
    SceneLoader& UnloadCurrentAndLoad(const std::string& aSceneName);

    SceneLoader& OnBeginLoading(SceneLoaderCallback aCallback);
    SceneLoader& OnFinishLoading(SceneLoaderCallback aCallback);
    SceneLoader& OnBeginUnloading(SceneLoaderCallback aCallback);
    SceneLoader& OnFinishUnloading(SceneLoaderCallback aCallback);

    [[nodiscard]] Platform::Routine AsyncLoading(std::string aSceneName);
    [[nodiscard]] Platform::Routine AsyncUnloading(std::string aSceneName);

    [[nodiscard]] const std::string& CurrentScene() const { return _currentScene; }
    [[nodiscard]] bool HasScene() const { return _hasScene; }

private:
    void UnloadedHandler(const std::string& aSceneName);
    /// Starts the platform operation; false (reported) when the platform refused it.
    bool Begin(const std::string& aSceneName, bool aLoad);
    /// Polls until done, then allows activation and waits one more frame.
    Platform::Routine WaitDone(const std::string& aSceneName, ProgressSceneLoaderEvent& aProgress);

    std::shared_ptr<Platform::AsyncOperation> _operation;
    Platform::Stopwatch _stopwatch;
    std::string _nextScene;
    float _progress = 0.0f;
    SceneLoaderCallback _beginLoadingCallback;
    SceneLoaderCallback _finishLoadingCallback;
    SceneLoaderCallback _beginUnloadingCallback;
    SceneLoaderCallback _finishUnloadingCallback;
    std::string _currentScene;
    bool _hasScene = false;
};

/// Adds the scene loader to the component registry.
void RegisterSceneTypes(Platform::ComponentRegistry& aRegistry);

}  // namespace Korvel::Scene
