#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A named full-screen shader program: GLSL ES 3.00 fragment source that reads the
/// source image as `uniform sampler2D _MainTex;` at `in vec2 uv;` and writes
/// `out vec4 fragColor;`. Its parameters are uniforms set through a material by name.
class Shader {
public:
    Shader(std::string aName, std::string aFragmentSource)
        : _name(std::move(aName)), _fragmentSource(std::move(aFragmentSource)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& FragmentSource() const { return _fragmentSource; }

    /// The program named `aName` ("Korvel/Grain"): one registered in code, else the file
    /// `shaders/<aName>.frag` of the assets folder (`Resources::AssetsRoot`), read once;
    /// null when there is neither, or the name would leave the shader folder.
    [[nodiscard]] static std::shared_ptr<const Shader> Find(std::string_view aName);
    /// Makes a program known by name (replacing one of the same name).
    static void Register(std::string aName, std::string aFragmentSource);

private:
    std::string _name;
    std::string _fragmentSource;
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace Platform
