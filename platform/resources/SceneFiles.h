#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

class SceneObject;

/// Scenes read from `<assets>/scenes/<Name>.json` (format in assets/README.md), so
/// `SceneManager` loads them by name. A file is read and checked whole before anything
/// enters a scene: a bad file is reported once with its place and problem, and the scene
/// is not loaded at all.
class SceneFiles {
public:
    [[nodiscard]] static std::filesystem::path PathOf(std::string_view aSceneName);
    /// A file name below `scenes/` without `.json`: not empty, no `/`, `\` or `..`.
    [[nodiscard]] static bool IsSceneName(std::string_view aSceneName);
    /// True when something is at the scene's path, even what cannot be read as a scene
    /// (a directory, a FIFO, a broken link): reading it says what is wrong.
    [[nodiscard]] static bool Exists(std::string_view aSceneName);
    /// The message for a name `IsSceneName` refuses.
    [[nodiscard]] static std::string NotASceneName(std::string_view aSceneName);

    /// The scene's root objects, detached (no scene, not alive); throws `ContentError`.
    [[nodiscard]] static std::vector<std::unique_ptr<SceneObject>> Read(
        std::string_view aSceneName);

    /// Reads the scene file whole; fails with `Read`'s message when it cannot be read.
    static Result<void> Check(std::string_view aSceneName);

    /// The builder `SceneManager` asks for: empty for a name without a file, and for a bad
    /// file (after reporting it).
    [[nodiscard]] static SceneBuilder Provide(std::string_view aSceneName);
    /// Makes `Provide` the scene manager's provider; `Resources::Reset` calls it.
    static void Install();
};

}  // namespace Platform
