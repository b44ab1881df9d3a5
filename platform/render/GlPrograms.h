#pragma once

#include <GLES3/gl3.h>
#include <string>

#include "platform/base/Result.h"

namespace Platform::Gl {

/// The built-in programs of the renderer but the lit ones (`LitPrograms`), and compiling
/// programs from source.
struct Programs {
    GLuint unlit = 0;      // unlit and additive surfaces, blob shadows (instanced)
    GLuint particles = 0;  // camera-facing particle quads (instanced)
    GLuint copy = 0;       // full-screen copy
    /// Sky gradient and far hills, behind everything, one program per band of rows: above
    /// the hills, across their ridges, below them.
    GLuint sky[3] = {};

    /// Compiles the built-in programs; the failure carries the compiler's log.
    Result<void> Build();
    void Release();
};

/// Links a program from vertex and fragment source; the failure carries the log.
Result<GLuint> LinkProgram(const std::string& aVertex, const std::string& aFragment);
/// Vertex shader of full-screen passes: a triangle covering the target, `out vec2 uv`.
[[nodiscard]] const std::string& FullScreenVertexSource();
/// Vertex shader of the built-in mesh programs: the instanced mesh vertex with world
/// position, normal, uv and colour out.
[[nodiscard]] const std::string& MeshVertexSource();
/// Vertex shader of meshes drawn through a named shader: the instanced mesh vertex with
/// the mesh's texture coordinates as `out vec2 uv` (and `uViewProjection`).
[[nodiscard]] const std::string& SurfaceVertexSource();
/// A user pass's fragment source made complete: the version line, precision, `uv`,
/// `fragColor` and `_MainTex` are added unless the source starts with its own #version.
[[nodiscard]] std::string CompletePassSource(const std::string& aSource);

/// Where the sky's bands meet, as fractions of the picture's height from its bottom: the
/// ridges (the horizon at 0.35 plus −0.02 to 0.162) lie between, with a margin.
constexpr float SKY_BELOW_HILLS = 0.32f;
constexpr float SKY_ABOVE_HILLS = 0.52f;

// Attribute locations shared by the mesh programs.
constexpr GLuint ATTR_POSITION = 0;
constexpr GLuint ATTR_NORMAL = 1;
constexpr GLuint ATTR_UV = 2;
constexpr GLuint ATTR_COLOR = 3;
constexpr GLuint ATTR_MODEL = 4;  // four columns: 4..7
constexpr GLuint ATTR_TINT = 8;
// Particle program.
constexpr GLuint ATTR_CORNER = 0;
constexpr GLuint ATTR_CENTER_SIZE = 1;
constexpr GLuint ATTR_PARTICLE_COLOR = 2;

}  // namespace Platform::Gl
