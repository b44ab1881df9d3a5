#pragma once

#include "framework/filters/KorFilter.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Filters {

/// Red hit flashes from the picture's sides and blood splashes over it, masked by the
/// texture resource "BloodFadeTexture". It draws only while a hit field is above 0.
class KorBloodFilter final : public KorFilter {
public:
    static constexpr const char* TEXTURE_NAME = "BloodFadeTexture";

    float hitLeft = 1.0f;
    float hitUp = 0.0f;
    float hitRight = 0.0f;
    float hitDown = 0.0f;
    float bloodHitLeft = 0.0f;
    float bloodHitUp = 0.0f;
    float bloodHitRight = 0.0f;
    float bloodHitDown = 0.0f;
    float hitFull = 0.0f;
    float bloodHitFull1 = 0.0f;
    float bloodHitFull2 = 0.0f;
    float bloodHitFull3 = 0.0f;
    float lightReflect = 0.5f;

    /// Any hit field is above 0.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] float WarningLevel() const { return hitFull; }
    /// Stores the level (at most 1) in `hitFull` and a quarter of it in each side.
    void WarningLevel(float aValue);

    static void Describe(Platform::TypeBuilder<KorBloodFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/BloodFade"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorBloodFilter can't find `Korvel/BloodFade` shader!";
    }
    bool LoadResources() override;
    bool PrepareFrame() override { return IsActive(); }
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;

private:
    Platform::TexturePtr _texture;
};

}  // namespace Korvel::Filters
