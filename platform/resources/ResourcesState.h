#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/Current.h"
#include "platform/geometry/Mesh.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"

namespace Platform {

/// The resources module's state for one runtime: the content types and resource kinds
/// the modules registered, the assets folder and the loaded resources.
struct ResourcesState : Current<ResourcesState> {
    struct Kind {
        std::string extension;
        Resources::Loader load;
    };

    /// Installs the scene-file provider in the scene manager.
    ResourcesState();
    ~ResourcesState();

    /// Destroys every loaded resource; the runtime calls it when it ends, while the
    /// modules their components reach are alive.
    void DropCache();

    static constexpr std::size_t BUILT_IN_MESHES = 7;

    ComponentRegistry registry;
    std::map<std::type_index, Kind> kinds;
    std::optional<std::filesystem::path> root;
    std::vector<std::string> loading;  // names being read, outermost first (cycle guard)
    std::map<std::string, std::unique_ptr<Resource>, std::less<>> cache;
    std::array<MeshPtr, BUILT_IN_MESHES> builtInMeshes;  // by builder, made on first use
};

}  // namespace Platform
