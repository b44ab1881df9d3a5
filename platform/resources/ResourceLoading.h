#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/resources/Json.h"

namespace Platform {

class Resource;

/// The throwing side of resource loading, shared by `Resources` and by files that name
/// other resources (a scene naming a template, a settings asset naming its palettes).
/// Platform-internal.
struct ResourceLoading {
    /// The resource of that name and kind, loaded now or earlier; throws `ContentError`
    /// (with an empty file when the name itself is the problem).
    static Resource& Require(std::string_view aName, std::type_index aKind);
    /// Any resource of that name: a `.json` file first, then `.bytes`, then added kinds.
    static Resource& RequireAny(std::string_view aName);

    /// The most bytes a content file may hold.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{16} << 20;

    /// Reads a content file's bytes; throws `ContentError` when it is missing, is not a
    /// regular file, cannot be read or holds more than `MAX_FILE_BYTES`.
    static std::string ReadFile(const std::filesystem::path& aFile, const std::string& aShown);
    /// Parses JSON text (`ParseJson`); throws `ContentError` with the line and column of a
    /// syntax error, or with the number out of range or the nesting too deep.
    static Json Parse(const std::string& aText, const std::string& aShown);
    /// How a file is named in messages: from the assets folder on ("assets/scenes/Main.json").
    static std::string Shown(const std::filesystem::path& aRelative);

    static void SetName(Resource& aResource, std::string aName);
};

}  // namespace Platform
