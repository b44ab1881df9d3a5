#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/AsyncOperation.h"

namespace Platform {

class Scene;

enum class LoadSceneMode { Single, Additive };

/// Builds a scene's content into the given scene (objects are created inactive-in-
/// hierarchy and come alive when the scene is activated).
using SceneBuilder = std::function<void(Scene&)>;

/// The loaded scenes, the active one, and synchronous and asynchronous loading by name.
class SceneManager {
public:
    /// Makes a scene loadable by name; replaces an earlier builder of that name.
    static void RegisterScene(std::string aName, SceneBuilder aBuilder);
    /// Fallback for names not registered (scene files); returns an empty builder for an
    /// unknown name.
    static void SetSceneProvider(std::function<SceneBuilder(std::string_view)> aProvider);
    [[nodiscard]] static bool CanLoad(std::string_view aName);

    /// A new, empty, loaded scene; it becomes active when it is the first.
    static Scene& CreateScene(std::string aName);
    /// Loads at once; null (and an error report) for an unknown name.
    static Scene* LoadScene(std::string_view aName, LoadSceneMode aMode = LoadSceneMode::Single);
    /// Starts a load that advances once per frame; null for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view aName, LoadSceneMode aMode = LoadSceneMode::Additive);
    /// Starts an unload; null when no loaded scene has that name.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view aName);

    [[nodiscard]] static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& aScene);
    /// Number of loaded scenes.
    [[nodiscard]] static int SceneCount();
    [[nodiscard]] static Scene& GetSceneAt(int aIndex);
    [[nodiscard]] static Scene* GetSceneByName(std::string_view aName);

    [[nodiscard]] static ThreadPriority BackgroundLoadingPriority();
    static void BackgroundLoadingPriority(ThreadPriority aPriority);

    /// Advances the pending operations; the frame loop calls it once at frame start.
    static void Advance();
};

}  // namespace Platform
