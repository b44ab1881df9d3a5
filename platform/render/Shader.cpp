/*
 * Finds fragment shader sources by name in a map held by the current RenderState, and falls back
 * on a file whose text is then kept in that map. The map is asked before the name is checked, so a
 * registered name may have any form and hides a file of the same name. A failed lookup is not
 * stored, so the next one tries the disk again.
 */
#include "platform/render/Shader.h"

#include "platform/render/RenderState.h"
#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Platform {

namespace {

std::map<std::string, ShaderPtr, std::less<>>& Programs() {
    return Current<RenderState>::Get().shaders;
}

/// Names are paths below the shader folder; anything that could climb out of it is
/// refused rather than read.
bool IsSafeName(std::string_view aName) {
    if (aName.empty() || aName.front() == '/' || aName.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= aName.size()) {
        // "a/../b" is refused at its second part. A trailing slash is refused too: "a/" leaves
        // start equal to the size, and the last part is empty.
        const std::size_t end = std::min(aName.find('/', start), aName.size());
        const std::string_view part = aName.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

ShaderPtr Shader::Find(std::string_view aName) {
    auto& programs = Programs();
    if (const auto found = programs.find(aName); found != programs.end()) {
        return found->second;
    }
    if (!IsSafeName(aName)) {
        return nullptr;
    }
    const std::filesystem::path path =
        Resources::AssetsRoot() / "shaders" / (std::string(aName) + ".frag");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto shader = std::make_shared<const Shader>(std::string(aName), text.str());
    programs.emplace(std::string(aName), shader);
    return shader;
}

void Shader::Register(std::string aName, std::string aFragmentSource) {
    // Copies aName, because the next line moves it into the map.
    auto shader = std::make_shared<const Shader>(aName, std::move(aFragmentSource));
    Programs().insert_or_assign(std::move(aName), std::move(shader));
}

}  // namespace Platform
