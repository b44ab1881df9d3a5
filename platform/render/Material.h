#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace Platform {

template <class T>
class TypeBuilder;

class Shader;

/// How a material is drawn.
enum class ShaderKind {
    Lit,          ///< opaque, lit by the scene's lights with ambient and rim
    Unlit,        ///< opaque, its colour only
    Transparent,  ///< lit, blended by alpha after the opaque objects (glass)
    Additive,     ///< unlit, added onto what is behind (particles, glows)
};

/// Colour, texture and shader of a surface. Materials are shared: renderers hold them
/// by `MaterialPtr`, so changing one changes every surface that uses it.
class Material {
public:
    Material() = default;
    explicit Material(ShaderKind aKind, const glm::vec4& aColor = glm::vec4(1.0f))
        : kind(aKind), color(aColor) {}
    /// A material drawn through a named shader program (full-screen passes).
    explicit Material(std::shared_ptr<const Platform::Shader> aShader);

    std::string name;
    ShaderKind kind = ShaderKind::Lit;
    glm::vec4 color{1.0f};
    TexturePtr mainTexture;  // null: plain colour
    /// Shininess of the soft specular highlight, 0 (matte) to 1.
    float smoothness = 0.5f;
    /// A fresnel rim of sky light at the silhouette on top of the scene's rim (the ball,
    /// glass); a transparent surface also turns more opaque towards grazing angles.
    float rim = 0.0f;

    [[nodiscard]] const std::shared_ptr<const Platform::Shader>& Shader() const { return _shader; }
    /// Draws the material through a named shader program from now on (null: none).
    void Shader(std::shared_ptr<const Platform::Shader> aShader) { _shader = std::move(aShader); }

    // Named parameters of the shader program ("_Value", "_Color", "_MainTex2", ...).
    void SetFloat(std::string_view aName, float aValue);
    void SetVector(std::string_view aName, const glm::vec4& aValue);
    void SetColor(std::string_view aName, const glm::vec4& aValue) { SetVector(aName, aValue); }
    void SetTexture(std::string_view aName, TexturePtr aTexture);
    [[nodiscard]] float GetFloat(std::string_view aName) const;
    [[nodiscard]] glm::vec4 GetVector(std::string_view aName) const;
    [[nodiscard]] TexturePtr GetTexture(std::string_view aName) const;
    [[nodiscard]] bool HasProperty(std::string_view aName) const;

    [[nodiscard]] const std::map<std::string, float, std::less<>>& Floats() const {
        return _floats;
    }
    [[nodiscard]] const std::map<std::string, glm::vec4, std::less<>>& Vectors() const {
        return _vectors;
    }
    [[nodiscard]] const std::map<std::string, TexturePtr, std::less<>>& Textures() const {
        return _textures;
    }

    /// Fields of a material file: "kind", "color", "mainTexture", "smoothness", "rim".
    static void Describe(TypeBuilder<Material>& aType);

private:
    std::shared_ptr<const Platform::Shader> _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, glm::vec4, std::less<>> _vectors;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
