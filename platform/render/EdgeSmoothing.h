#pragma once

#include <GLES3/gl3.h>

#include "platform/base/Result.h"

namespace Platform::Gl {

/// One full-screen pass that smooths the stair steps of geometric edges in a finished
/// picture, for devices without multisampling (FXAA-style): where the luma of a pixel's
/// neighbourhood changes sharply, it blends along the edge's direction, never across it;
/// flat areas are copied unchanged.
class EdgeSmoothing {
public:
    EdgeSmoothing() = default;
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;
    ~EdgeSmoothing() { Release(); }

    /// Compiles the pass; the failure carries the compiler's log.
    Result<void> Init();
    void Release();

    /// Draws the texture `aSource` (`aWidth` × `aHeight`, linear filtering) smoothed into
    /// the bound framebuffer.
    void Draw(GLuint aSource, int aWidth, int aHeight);

private:
    GLuint _program = 0;
    GLuint _vao = 0;
    GLint _source = -1;
    GLint _texel = -1;
};

}  // namespace Platform::Gl
