#pragma once

#include <glm/glm.hpp>

#include "framework/filters/KorFilter.h"

namespace Platform {
template <class T>
class TypeBuilder;
}

// The film-look filters: arcade interference, movie blur, grain and wide-screen bars.

namespace Korvel::Filters {

/// Rolling interference bands and a contrast and brightness lift, as on an arcade screen.
class KorArcadeFilter final : public KorFilter {
public:
    float interferanceSize = 1.0f;
    float interferanceSpeed = 0.5f;
    float contrast = 1.0f;
    float value = 1.1f;

    static void Describe(Platform::TypeBuilder<KorArcadeFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/Arcade"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorArcadeFilter can't find the `Korvel/Arcade` shader!";
    }
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;
};

/// A soft blur, weighted toward the picture's edges. With `fastFilter` above 1 it draws
/// at a fraction of the size and scales the result up.
class KorBlurMovieFilter final : public KorFilter {
public:
    static constexpr int MAX_FAST_FILTER = 16;

    bool fixedResolution = false;
    glm::vec2 resolution{1024.0f, 768.0f};
    float radius = 150.0f;
    float factor = 200.0f;
    /// Divides the work size; values below 1 count as 1.
    int fastFilter = 2;

    static void Describe(Platform::TypeBuilder<KorBlurMovieFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/BlurMovie"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorBlurMovieFilter can't find Korvel/BlurMovie shader!";
    }
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;
    void Draw(Platform::RenderTexture& aSource, Platform::RenderTexture& aDestination) override;

private:
    [[nodiscard]] int Divider() const;
};

/// Film grain of strength `value`, moving with time.
class KorGrainFilter final : public KorFilter {
public:
    float value = 0.0f;

    static void Describe(Platform::TypeBuilder<KorGrainFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override { return "Korvel/Grain"; }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorGrainFilter can't find `Korvel/Grain` shader!";
    }
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;
};

/// Cinema bars at the top and bottom: the picture's middle `size` (a fraction of its
/// height) stays, the rest takes `color`, with a `smooth` edge.
class KorWideScreenFilter final : public KorFilter {
public:
    float size = 0.55f;
    float smooth = 0.01f;
    glm::vec4 color{1.0f};

    /// Counts time in unscaled frame time (on while the game is paused, say).
    void SetUpdate(bool aUnscaledTime) { _unscaledTime = aUnscaledTime; }

    static void Describe(Platform::TypeBuilder<KorWideScreenFilter>& aType);

protected:
    [[nodiscard]] std::string_view ShaderName() const override {
        return "Korvel/WideScreenHorizontal";
    }
    [[nodiscard]] std::string_view MissingShaderWarning() const override {
        return "KorWideScreenFilter can't find `Korvel/WideScreenHorizontal` shader!";
    }
    [[nodiscard]] float FrameTime() const override;
    void SetParameters(Platform::Material& aMaterial,
                       const Platform::RenderTexture& aSource) override;

private:
    bool _unscaledTime = false;
};

}  // namespace Korvel::Filters
