#pragma once

#include "framework/filters/KorFilter.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

namespace Korvel::Filters {

/// Colour grading through a look-up table. `lutTexture` is a strip of N slices of N × N
/// (N² wide, N high; slice b holds blue b, red along x, green along y); without one, the
/// identity table of 16 × 16 × 16 is used. The table is converted on the first frame
/// that needs it.
class KorLutFilter final : public KorFilter {
public:
    static constexpr int IDENTITY_SIZE = 16;

    Platform::TexturePtr lutTexture;
    float blend = 1.0f;
    float originalIntensity = 1.0f;
    float resultIntensity = 0.0f;
    float finalIntensity = 0.0f;

    /// The converted N × N × N table, null before conversion or after a refused strip.
    /// It is kept as N slices of N × N stacked upward (N wide, N² high): entry (r, g, b)
    /// is the pixel at column r, row b × N + g, counted from the bottom.
    [[nodiscard]] const Platform::TexturePtr& Table() const { return _3Dlut; }

    /// The table of a strip as described above; null (after the warning naming it) when
    /// the strip's shape is not that of a table.
    [[nodiscard]] static Platform::TexturePtr Convert(const Platform::Texture& aStrip);
    [[nodiscard]] static Platform::TexturePtr IdentityTable();

    static void Describe(Platform::TypeBuilder<KorLutFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/LutFilter"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorLutFilter can't find `Korvel/LutFilter` shader!";
    }
    /// Makes the table when there is none yet; false when the strip was refused.
    bool PrepareFrame() override;
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;

private:
    Platform::TexturePtr _3Dlut;
    const Platform::Texture* _refused = nullptr;  // the strip already reported
};

}  // namespace Korvel::Filters
