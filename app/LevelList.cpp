/*
 * Turns the level settings asset into printable text, one numbered line per level that also tells
 * whether a `.replay` file lies beside the level's scene file.
 */
#include "app/LevelList.h"

#include <filesystem>

#include "app/Runtime.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"
#include "template/levels/LevelSettings.h"

namespace App {

namespace {
constexpr const char* LEVEL_LIST = "Data/LevelSettings";
}  // namespace

Platform::Result<std::string> LevelList() {
    // Made before the load and destroyed after the text is built, so it outlives the use of
    // `settings`.
    const Runtime runtime;
    const auto* settings = Platform::Resources::Load<LevelSettings>(LEVEL_LIST);
    if (settings == nullptr) {
        return Platform::Failure{std::string("the level list `") + LEVEL_LIST + "` cannot be read"};
    }
    if (settings->levels.empty()) {
        return Platform::Failure{std::string("the level list `") + LEVEL_LIST + "` holds no level"};
    }
    std::string text;
    int number = 1;
    for (const std::string& level : settings->levels) {
        // The name is checked first, so no path is built for an entry that is not a scene name;
        // such an entry is listed as not recorded.
        const bool recorded = Platform::SceneFiles::IsSceneName(level) &&
                              std::filesystem::exists(
                                  Platform::SceneFiles::PathOf(level).replace_extension(".replay"));
        text += std::to_string(number++) + "  " + level + "  " +
                (recorded ? "recorded" : "not recorded") + "\n";
    }
    return text;
}

}  // namespace App
