/*
 * Sits between level numbers and the scene loader, and keeps the entity engine in step with the
 * scene that is open. A level number becomes a scene name, the loader is started, and callbacks
 * placed in the loader's slots do the engine work: registering entities when a load finishes,
 * removing them when an unload begins. Without a loader, requests to load or unload do nothing.
 * Those slots belong to this class while it drives the loader, since a callback set elsewhere
 * would replace its own.
 */
#include "template/levels/LevelManager.h"

#include "core/engine/KorEngine.h"
#include "core/logger/A.h"
#include "platform/base/OneShot.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneManager.h"
#include "template/levels/LevelLoader.h"
#include "template/levels/LevelSettings.h"

namespace Tovrik {

using Korvel::Core::A;
using Korvel::Core::KorEngine;

namespace {
constexpr const char* SENDER = "[LevelManager]";
// `ScenesHistory` returns a reference, so the case without a loader needs an empty list that
// outlives the call.
const std::vector<std::string> NO_HISTORY;
}  // namespace

void LevelManager::Describe(Platform::TypeBuilder<LevelManager>& aType) {
    aType.Name("LevelManager")
        .Field("entityContainerName", &LevelManager::entityContainerName)
        .Field("setLoadedSceneAsActive", &LevelManager::setLoadedSceneAsActive)
        .Field("_levelSettings", &LevelManager::_levelSettings);
}

void LevelManager::Awake() {
    _loader = Get<LevelLoader>();
    A::Assert(!_loader, "LevelLoader component is missing.", SENDER);
}

std::string LevelManager::LastScene() const {
    const auto& history = ScenesHistory();
    return history.empty() ? std::string() : history.back();
}

const std::vector<std::string>& LevelManager::ScenesHistory() const {
    return _loader ? _loader->scenesHistory : NO_HISTORY;
}

bool LevelManager::IsLevelLoaded() const {
    return _loader && _loader->HasScene();
}

std::string LevelManager::SceneOf(int aLevelIndex) const {
    const std::size_t count = _levelSettings ? _levelSettings->levels.size() : 0;
    // An empty list has no remainder and a negative index none that is valid: the call
    // fails visibly instead of indexing out of range.
    if (count == 0 || aLevelIndex < 0) {
        A::Error("No level for index " + std::to_string(aLevelIndex) + " in a list of " +
                     std::to_string(count) + " levels.",
                 SENDER);
        return {};
    }
    // Levels repeat from the start once the list is used up: with 5 levels, index 7 gives 7 % 5 =
    // 2, the third scene.
    return _levelSettings->levels[static_cast<std::size_t>(aLevelIndex) % count];
}

LevelManager& LevelManager::LoadLevel(int aLevelIndex) {
    const std::string scene = SceneOf(aLevelIndex);
    // An empty name means `SceneOf` has already reported the problem, so nothing is started.
    return scene.empty() ? *this : LoadLevel(scene);
}

LevelManager& LevelManager::LoadLevel(const std::string& aLevelName) {
    if (!_loader) {
        return *this;
    }
    _loader->LoadScene(aLevelName);
    // Can follow the start of the load, because the loader reaches its finish callback only after
    // waiting.
    InstallFinishLoading(aLevelName);
    return *this;
}

LevelManager& LevelManager::UnloadLevel(const std::string& aLevelName) {
    if (!_loader) {
        return *this;
    }
    _loader->UnloadScene(aLevelName);
    // Still in time: the unload routine pauses before it fires the begin callback.
    InstallBeginUnloading();
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(int aLevelIndex) {
    const std::string scene = SceneOf(aLevelIndex);
    return scene.empty() ? *this : UnloadCurrentAndLoad(scene);
}

LevelManager& LevelManager::UnloadCurrentAndLoad(const std::string& aLevelName) {
    if (!_loader) {
        return *this;
    }
    _loader->UnloadCurrentAndLoad(aLevelName);
    InstallBeginUnloading();
    InstallFinishLoading(aLevelName);
    return *this;
}

LevelManager& LevelManager::OnLoaded(LevelManagerDelegate aCallback) {
    _loadedCallback = std::move(aCallback);
    return *this;
}

LevelManager& LevelManager::OnUnloaded(LevelManagerDelegate aCallback) {
    _unloadedCallback = std::move(aCallback);
    return *this;
}

void LevelManager::InstallFinishLoading(const std::string& aLevelName) {
    // The name is captured by value, as the callback runs long after this call. `_loadedCallback`
    // is read when it fires, so `OnLoaded` may be chained after `LoadLevel`.
    _loader->OnFinishLoading([this, aLevelName] {
        if (setLoadedSceneAsActive) {
            if (Platform::Scene* scene = Platform::SceneManager::GetSceneByName(aLevelName)) {
                Platform::SceneManager::SetActiveScene(*scene);
            }
        }
        // Entities are registered before the engine initialises, and both come before the event
        // and the callback, so listeners meet a level that is ready.
        KorEngine::AddEntitiesFromHierarchy(entityContainerName);
        KorEngine::Initialize();
        EventFinishLoading.Raise();
        Platform::FireOnce(_loadedCallback);
    });
}

void LevelManager::InstallBeginUnloading() {
    _loader->OnBeginUnloading([this] {
        // Done at the beginning of the unload, while the container's objects still exist to be
        // found. The unloaded callback therefore also runs before the scene itself is gone.
        KorEngine::RemoveEntitiesFromHierarchy(entityContainerName);
        KorEngine::Cleanup();
        Platform::FireOnce(_unloadedCallback);
    });
}

}  // namespace Tovrik
