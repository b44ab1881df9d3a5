#pragma once

#include <GLES3/gl3.h>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GlLitPrograms.h"
#include "platform/render/GlPrograms.h"
#include "platform/render/GlResources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/StreamBuffers.h"

namespace Platform {
class Camera;
class Material;
struct FrameStats;
struct RenderSettings;
}  // namespace Platform

namespace Platform::Gl {

/// Draws one camera's view of the live renderers, blob shadows and particles into the
/// bound framebuffer, and full-screen passes. Opaque sub-meshes that share a mesh and a
/// material are drawn as one instanced batch; transparent ones, those a renderer fades and
/// those whose material names a shader program, one by one after them, back to front by
/// view depth (a glass shell's far side before its near side).
class FrameRenderer {
public:
    FrameRenderer() = default;
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    Result<void> Init();
    void Release();

    /// A new frame begins: its per-frame buffers are not the ones the frames before it
    /// may still be drawn from.
    void BeginFrame() { _stream.NextFrame(); }

    /// Draws `aCamera` into the bound framebuffer of `aWidth` × `aHeight`; clears colour
    /// to the camera's background when `aClearColor`, else only depth.
    void DrawCamera(const Camera& aCamera, int aWidth, int aHeight, bool aClearColor,
                    const RenderSettings& aSettings, FrameStats& aStats);
    /// Draws the texture `aSource` over the bound framebuffer through `aMaterial`'s shader.
    void Blit(GLuint aSource, const Material* aMaterial, int aWidth, int aHeight,
              FrameStats& aStats);

    [[nodiscard]] Resources& GetResources() { return _resources; }

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 tint;
    };
    struct BatchKey {
        const GpuMesh* mesh;
        int submesh;
        const Material* material;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& aKey) const;
    };
    struct Placed {
        float depth;  // view depth of the object's origin
        Instance instance;
    };
    struct Batch {
        BatchKey key;
        std::vector<Placed> instances;
        std::size_t firstInstance = 0;  // in the frame's instance buffer
        float nearest = 0.0f;           // view depth of the nearest instance this frame
    };
    struct Single {
        float depth;
        BatchKey key;
        std::size_t instance;  // in the frame's instance buffer
    };
    struct Uniforms {
        struct Sky {
            GLint inverseViewProjection, horizon, zenith, hills, travel;
        } sky[3];
        GLint unlitViewProjection, unlitUseTexture, unlitTexture, unlitBlob;
        GLint particleViewProjection, particleRight, particleUp;
    };

    /// The frame's batches, transparent draws and shadows for `aCamera`; a mesh's distant
    /// stand-in where it looks small in a picture `aHeight` pixels high.
    void Collect(const Camera& aCamera, int aHeight, const glm::vec3& aCameraPosition,
                 const glm::mat4& aView, const glm::mat4& aViewProjection);
    /// The camera's values for the lit programs.
    void SetLights(const Camera& aCamera, const RenderSettings& aSettings, const glm::vec3& aEye,
                   const glm::mat4& aViewProjection);
    void UploadInstances();
    /// The camera's sky over every pixel no surface has covered yet.
    void DrawSky(const Camera& aCamera, const glm::mat4& aViewProjection, const glm::vec3& aEye,
                 int aWidth, int aHeight, const RenderSettings& aSettings, FrameStats& aStats);
    /// Binds the material's program and values; false when its program cannot be had.
    bool UseMaterial(const Material& aMaterial, bool aLit);
    /// Binds the program drawing meshes through the material's named shader, with its
    /// parameters and `aColor` (the material's, faded by the renderer) as `_Color`; false
    /// when that program cannot be had.
    bool UseNamedShader(const Material& aMaterial, const glm::vec4& aColor,
                        const glm::mat4& aViewProjection);
    /// Sets a named program's parameters from the material; its textures from unit 1 on.
    void SetParameters(GpuPass& aPass, const Material& aMaterial);
    void DrawInstanced(const BatchKey& aKey, std::size_t aFirst, std::size_t aCount,
                       FrameStats& aStats);
    void DrawParticles(const Camera& aCamera, const glm::mat4& aView, FrameStats& aStats);

    Programs _programs;
    LitPrograms _lit;
    LitPrograms::Scene _scene;  // the camera being drawn
    Resources _resources;
    Uniforms _u{};
    StreamBuffers _stream;
    GLuint _instanceBuffer = 0;  // this camera's instances, from `_stream`
    GLuint _particleVao = 0;
    GLuint _cornerBuffer = 0;
    GLuint _emptyVao = 0;
    MeshPtr _shadowQuad;
    std::shared_ptr<Material> _defaultMaterial;
    std::shared_ptr<Material> _shadowMaterial;
    TexturePtr _whiteTexture;  // `_MainTex` of surfaces without a texture

    // Per-frame work lists, kept to reuse their memory.
    std::vector<Batch> _batches;
    std::vector<std::size_t> _batchOrder;  // front to back
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> _batchIndex;
    std::vector<Single> _transparent;
    std::vector<Single> _shadows;
    std::vector<Instance> _singles;
    std::vector<Instance> _upload;
    std::vector<float> _particleData;
    std::vector<Particle> _sourceParticles;  // scratch, kept to avoid per-frame allocation
};

}  // namespace Platform::Gl
