#pragma once

#include <glm/glm.hpp>

#include "framework/filters/KorFilter.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Filters {

/// Darkens the picture toward its edges into `vignettingColor`, through the mask of the
/// texture resource "VignettingTexture" (red: the edge fall-off, green: lens dirt).
class KorVignettingFilter final : public KorFilter {
public:
    static constexpr const char* TEXTURE_NAME = "VignettingTexture";

    float vignetting = 1.0f;
    float vignettingFull = 0.0f;
    float vignettingDirt = 0.0f;
    glm::vec4 vignettingColor{0.0f, 0.0f, 0.0f, 1.0f};

    [[nodiscard]] const Platform::TexturePtr& Texture() const { return _texture; }

    static void Describe(Platform::TypeBuilder<KorVignettingFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/Vignetting"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorVignettingFilter can't `Korvel/Vignetting` not found!";
    }
    bool LoadResources() override;
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;

private:
    Platform::TexturePtr _texture;
};

}  // namespace Korvel::Filters
