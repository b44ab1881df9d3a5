/*
 * Draws a picture through a named shader, whose material is made once, by Start or an earlier
 * setter call, and then reused.
 */
#include "platform/render/ImageEffect.h"

#include "platform/base/Diagnostics.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shader.h"

namespace Platform {

bool FullScreenPass::Prepare() {
    // Once the material exists, changing shaderName has no effect.
    if (_material) {
        return true;
    }
    ShaderPtr shader = Shader::Find(shaderName);
    if (!shader) {
        Diagnostics::Warning("FullScreenPass can't find the '" + shaderName + "' shader.");
        Enabled(false);
        return false;
    }
    _material = std::make_shared<Material>(std::move(shader));
    return true;
}

void FullScreenPass::Start() {
    Prepare();
}

void FullScreenPass::SetFloat(std::string_view aName, float aValue) {
    // Preparing here lets values be set before Start; without the shader the value is dropped.
    if (Prepare()) {
        _material->SetFloat(aName, aValue);
    }
}

void FullScreenPass::SetVector(std::string_view aName, const glm::vec4& aValue) {
    if (Prepare()) {
        _material->SetVector(aName, aValue);
    }
}

void FullScreenPass::OnRenderImage(RenderTexture& aSource, RenderTexture& aDestination) {
    // The material is null if no shader was found, which makes this a plain copy.
    Graphics::Blit(aSource, aDestination, _material.get());
}

}  // namespace Platform
