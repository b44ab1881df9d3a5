#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/resources/FieldCodec.h"
#include "platform/resources/Resource.h"
// `Load<T>` reads T's description: its definition must be seen wherever it is called.
#include "platform/resources/TypeBuilder.h"

namespace Platform {

class SceneObject;
class Transform;

/// Named resources under `<assets>/resources/`: settings assets and templates (`.json`),
/// text assets (`.bytes`) and kinds other modules add. Each is loaded on first request and
/// kept until `Reset`. A resource that cannot be loaded is reported once per request
/// through `Diagnostics` with its file, place and problem, and the call returns null.
class Resources {
public:
    /// The resource of that name as a T ("Data/MainSettings" as `MainSettings`); null
    /// when missing, bad, or of another kind.
    template <class T>
    requires std::is_base_of_v<Resource, T>
    [[nodiscard]] static T* Load(std::string_view aName) {
        Resource* loaded = LoadKind(aName, ResourceKindOf<T>());
        if (loaded == nullptr) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(loaded);
        if (typed == nullptr) {
            ReportWrongKind(aName, *loaded, ResourceTypeName<T>());
        }
        return typed;
    }
    /// The resource of that name, whatever its kind.
    [[nodiscard]] static Resource* Load(std::string_view aName);

    /// A live copy of the template of that name, under `aParent` (or at the root of the
    /// active scene); null when the template cannot be loaded.
    static SceneObject* Instantiate(std::string_view aTemplateName, Transform* aParent = nullptr);

    /// Adds a resource kind (materials, meshes) read from `<name><aExtension>` by
    /// `aLoader`, which throws `ContentError` for bad content. Kinds outlive `Reset`.
    using Loader = std::function<std::unique_ptr<Resource>(const std::string& aName,
                                                           const std::filesystem::path& aFile,
                                                           const std::string& aShownFile)>;
    template <class T>
    requires std::is_base_of_v<Resource, T>
    static void RegisterKind(std::string aExtension, Loader aLoader) {
        RegisterKind(typeid(T), std::move(aExtension), std::move(aLoader));
    }
    static void RegisterKind(std::type_index aKind, std::string aExtension, Loader aLoader);

    /// The assets folder: `$KORVEL_ASSETS`, else an `assets/` beside or above the
    /// executable, else the source tree's.
    [[nodiscard]] static std::filesystem::path AssetsRoot();
    /// Points resource and scene loading at another assets folder (tests); clears the cache.
    static void SetAssetsRoot(std::filesystem::path aRoot);

    [[nodiscard]] static bool IsLoaded(std::string_view aName);
    /// Whether a resource of that name is loaded or has a file of any kind; reports
    /// nothing, so optional resources can be looked for quietly.
    [[nodiscard]] static bool Exists(std::string_view aName);

private:
    static Resource* LoadKind(std::string_view aName, std::type_index aKind);
    static void ReportWrongKind(std::string_view aName, const Resource& aLoaded,
                                const std::string& aWanted);
};

}  // namespace Platform
