#pragma once

#include "framework/filters/KorFilter.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Filters {

/// Mixes the colour channels: each output channel is a weighted sum of the input's red,
/// green and blue plus its own constant, all in percent (100 = weight 1).
class KorAjustColorFilter final : public KorFilter {
public:
    float redR = 100.0f;
    float redG = 0.0f;
    float redB = 0.0f;
    float redContrast = 0.0f;
    float greenR = 0.0f;
    float greenG = 100.0f;
    float greenB = 0.0f;
    float greenContrast = 0.0f;
    float blueR = 0.0f;
    float blueG = 0.0f;
    float blueB = 100.0f;
    float blueContrast = 0.0f;

    static void Describe(Platform::TypeBuilder<KorAjustColorFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/AjustColorFull"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorAjustColorFilter can't find the `Korvel/AjustColorFull` shader!";
    }
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;
};

/// Shifts the red, green and blue channels and the brightness, in percent.
class KorAjustColorRGBFilter final : public KorFilter {
public:
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float brightness = 0.0f;

    static void Describe(Platform::TypeBuilder<KorAjustColorRGBFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/AdjustColorRGB"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorAjustColorRGBFilter can't find the `Korvel/AdjustColorRGB` Shader!";
    }
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;
};

}  // namespace Korvel::Filters
