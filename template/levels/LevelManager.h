#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/engine/Event.h"
#include "platform/scene/Component.h"

class LevelSettings;

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Tovrik {

class LevelLoader;

/// Turns level numbers into level scenes, has them loaded and unloaded by the level
/// loader on the same object, and ties each level's entities (below its "Stage" object)
/// into the entity-system engine: registered and initialised after a load, removed and
/// cleaned up before an unload.
class LevelManager : public Platform::Component {
public:
    using LevelManagerDelegate = std::function<void()>;

    /// Raised each time a level has been loaded and its entities registered.
    Korvel::Event<> EventFinishLoading;
    std::string entityContainerName = "Stage";
    bool setLoadedSceneAsActive = false;

    static void Describe(Platform::TypeBuilder<LevelManager>& aType);

    void Awake() override;

    /// The list of level scenes; authored on the object, or set by code that builds it.
    [[nodiscard]] const ::LevelSettings* LevelSettings() const { return _levelSettings; }
    void LevelSettings(::LevelSettings* aSettings) { _levelSettings = aSettings; }
    /// The last loaded scene name; empty when nothing was loaded yet.
    [[nodiscard]] std::string LastScene() const;
    [[nodiscard]] const std::vector<std::string>& ScenesHistory() const;
    [[nodiscard]] bool IsLevelLoaded() const;

    /// Loads `levels[aLevelIndex mod N]`.
    LevelManager& LoadLevel(int aLevelIndex);
    LevelManager& LoadLevel(const std::string& aLevelName);
    LevelManager& UnloadLevel(const std::string& aLevelName);
    LevelManager& UnloadCurrentAndLoad(int aLevelIndex);
    LevelManager& UnloadCurrentAndLoad(const std::string& aLevelName);

    LevelManager& OnLoaded(LevelManagerDelegate aCallback);
    LevelManager& OnUnloaded(LevelManagerDelegate aCallback);

private:
    /// The scene of a level number; empty (and reported) when there is none.
    [[nodiscard]] std::string SceneOf(int aLevelIndex) const;
    void InstallFinishLoading(const std::string& aLevelName);
    void InstallBeginUnloading();

    Platform::Ref<LevelLoader> _loader;
    LevelManagerDelegate _loadedCallback;
    LevelManagerDelegate _unloadedCallback;
    ::LevelSettings* _levelSettings = nullptr;
};

}  // namespace Tovrik
