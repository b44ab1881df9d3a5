#pragma once

#include <GLES3/gl3.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Platform::Gl {

/// A mesh on the GPU: one interleaved vertex buffer (position, normal, uv, colour) and one
/// index buffer holding every sub-mesh.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    struct Range {
        GLsizei first = 0;  // index offset
        GLsizei count = 0;
    };
    std::vector<Range> submeshes;
    /// Bounding sphere in mesh space, for frustum culling.
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

/// A full-screen program made from a named shader, with its uniform locations by name.
struct GpuPass {
    GLuint program = 0;
    std::unordered_map<std::string, GLint> locations;
    [[nodiscard]] GLint Location(const std::string& aName);
};

/// GPU copies of CPU meshes, textures and shader programs, made on first use and remade
/// when the CPU object's version changes. Entries whose CPU object is gone are dropped by
/// `Collect`, so a new object at a freed address never meets a stale copy.
class Resources {
public:
    Resources() = default;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources() { Release(); }

    /// The GPU mesh for `aMesh`; null when the mesh is not valid (reported once).
    [[nodiscard]] const GpuMesh* Get(const MeshPtr& aMesh);
    [[nodiscard]] GLuint Get(const TexturePtr& aTexture);
    /// The pass program for `aShader`; null when it does not compile (reported once).
    [[nodiscard]] GpuPass* Get(const ShaderPtr& aShader);
    /// The program drawing meshes through `aShader`; null when it does not compile
    /// (reported once).
    [[nodiscard]] GpuPass* GetSurface(const ShaderPtr& aShader);
    /// Frees entries whose CPU object has been destroyed.
    void Collect();
    void Release();

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> owner;
        std::uint64_t version = 0;
        bool valid = false;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        GLuint texture = 0;
    };
    struct PassEntry {
        std::weak_ptr<const Shader> owner;
        bool valid = false;
        GpuPass gpu;
    };
    static void Upload(const Mesh& aMesh, MeshEntry& aEntry);
    static void Free(MeshEntry& aEntry);

    using PassMap = std::unordered_map<const Shader*, PassEntry>;
    static GpuPass* GetProgram(PassMap& aPrograms, const ShaderPtr& aShader,
                               const std::string& aVertex);

    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<const Texture*, TextureEntry> _textures;
    PassMap _passes;
    PassMap _surfaces;
};

}  // namespace Platform::Gl
