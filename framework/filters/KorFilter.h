#pragma once

#include <string_view>

#include "platform/render/ImageEffect.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Korvel::Filters {

/// What every screen filter shares. Before the first frame the filter finds its shader by
/// name; found, it makes its material and (when its own resources load too) is
/// initialised; missing, it logs its warning and switches itself off. Each rendered frame
/// an initialised, active filter adds the frame time to `_time` (back to 0 once the sum
/// passes 100), sets its shader parameters and draws the picture through its material;
/// otherwise the picture goes through unchanged.
class KorFilter : public Platform::ImageEffect {
public:
    static constexpr float TIME_WRAP = 100.0f;

    /// The shader found before the first frame; null until then or when missing.
    Platform::ShaderPtr shader;

    /// The material made from `shader`: never saved, null until the filter is set up.
    [[nodiscard]] const Platform::MaterialPtr& Material() const { return _material; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] float Time() const { return _time; }

    void Start() override;
    void OnRenderImage(Platform::RenderTexture& aSource,
                       Platform::RenderTexture& aDestination) override;
    /// Initialised and with something to draw this frame.
    [[nodiscard]] bool ChangesPicture() override;

protected:
    [[nodiscard]] virtual std::string_view ShaderName() const = 0;
    /// The warning logged (without sender) when the shader is missing.
    [[nodiscard]] virtual std::string_view MissingShaderWarning() const = 0;
    /// Loads what the filter needs beside its shader; false (after its own warning)
    /// leaves the filter uninitialised, passing the picture through.
    virtual bool LoadResources() { return true; }
    /// Readies this frame's work; false (nothing to draw) passes the picture through.
    /// Asked before the camera draws and again when the filter runs: the same answer.
    virtual bool PrepareFrame() { return true; }
    [[nodiscard]] virtual float FrameTime() const;
    virtual void SetParameters(Platform::Material& aMaterial,
                               const Platform::RenderTexture& aSource) = 0;
    /// Draws `aSource` through the material into `aDestination`.
    virtual void Draw(Platform::RenderTexture& aSource, Platform::RenderTexture& aDestination);

    /// Loads a texture resource by name; null when it cannot be had.
    [[nodiscard]] static Platform::TexturePtr LoadTexture(std::string_view aName);

private:
    Platform::MaterialPtr _material;
    bool _isInitialized = false;
    float _time = 1.0f;
};

}  // namespace Korvel::Filters
