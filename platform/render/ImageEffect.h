#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// An image the renderer draws into: a camera's picture on its way to the screen, or a
/// temporary work image. Owned by the renderer; valid during the call it is passed to.
struct RenderTexture {
    int width = 0;
    int height = 0;
    unsigned int id = 0;  // renderer's own handle; 0 for the screen or without GL
};

/// A full-screen step on a camera: after the camera draws, each enabled image effect on
/// its object (in component order) turns the picture so far (`aSource`) into the next
/// one (`aDestination`), usually through `Graphics::Blit`. It is called with or without
/// GL, so its own logic (time, parameters) always runs.
///
/// Before the camera draws, each effect says whether it changes the picture this frame.
/// One that does not still gets `OnRenderImage`, with the picture as both source and
/// destination (its `Blit` of one onto the other draws nothing), so it costs no pass;
/// when none changes it, the camera draws straight into the frame.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& aSource, RenderTexture& aDestination) = 0;
    /// Whether this frame's `OnRenderImage` draws a changed picture; asked once per frame,
    /// before it.
    [[nodiscard]] virtual bool ChangesPicture() { return true; }
};

/// The plain full-screen pass: draws the picture through the named shader program, with
/// the parameters set by name on `PassMaterial()`. A missing shader is reported once and
/// the pass disables itself (the picture then goes through unchanged).
class FullScreenPass final : public ImageEffect {
public:
    FullScreenPass() = default;
    explicit FullScreenPass(std::string aShaderName) : shaderName(std::move(aShaderName)) {}

    std::string shaderName;

    /// The pass's material, made from the shader before the first frame; null until then
    /// or when the shader is missing.
    [[nodiscard]] const MaterialPtr& PassMaterial() const { return _material; }
    void SetFloat(std::string_view aName, float aValue);
    void SetVector(std::string_view aName, const glm::vec4& aValue);

    void Start() override;
    void OnRenderImage(RenderTexture& aSource, RenderTexture& aDestination) override;

    static void Describe(TypeBuilder<FullScreenPass>& aType);

private:
    bool Prepare();
    MaterialPtr _material;
};

}  // namespace Platform
