/*
 * Stores a material's named shader parameters in three maps, one per value type, which overwrite
 * on set and fall back to a zero value on a missing name. The maps are independent, so one name
 * can hold a float, a vector and a texture at once.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace Platform {

// A null shader is accepted and leaves the name empty.
Material::Material(std::shared_ptr<const Platform::Shader> aShader)
    : kind(ShaderKind::Unlit), _shader(std::move(aShader)) {
    if (_shader) {
        name = _shader->Name();
    }
}

void Material::SetFloat(std::string_view aName, float aValue) {
    _floats.insert_or_assign(std::string(aName), aValue);
}

void Material::SetVector(std::string_view aName, const glm::vec4& aValue) {
    _vectors.insert_or_assign(std::string(aName), aValue);
}

void Material::SetTexture(std::string_view aName, TexturePtr aTexture) {
    _textures.insert_or_assign(std::string(aName), std::move(aTexture));
}

// Zero also means "never set"; HasProperty tells the two apart.
float Material::GetFloat(std::string_view aName) const {
    const auto found = _floats.find(aName);
    return found == _floats.end() ? 0.0f : found->second;
}

glm::vec4 Material::GetVector(std::string_view aName) const {
    const auto found = _vectors.find(aName);
    return found == _vectors.end() ? glm::vec4(0.0f) : found->second;
}

TexturePtr Material::GetTexture(std::string_view aName) const {
    const auto found = _textures.find(aName);
    return found == _textures.end() ? nullptr : found->second;
}

bool Material::HasProperty(std::string_view aName) const {
    return _floats.contains(aName) || _vectors.contains(aName) || _textures.contains(aName);
}

}  // namespace Platform
