/*
 * Draws UI lists with OpenGL ES 3 on top of a frame that is already rendered. Install registers an
 * overlay callback that builds and draws one root's list after another. Draw creates the GL
 * objects on first need through Prepare, refreshes the glyph texture when the font has changed,
 * and issues one draw call per command, while SavedState puts the renderer's state back at the
 * end. The objects live in g_gl, so these functions need the GL context to be current, and Release
 * resets g_gl so that a later Draw builds them again.
 */
#include "platform/ui/UiGlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Diagnostics.h"
#include "platform/render/GlPrograms.h"
#include "platform/render/Graphics.h"
#include "platform/render/StreamBuffers.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Font.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiRoot.h"

namespace Platform {

namespace {

// Positions arrive in root units with the origin at the centre, so dividing by half the list size
// gives clip coordinates from -1 to 1. In an 800 × 600 list, (200, -150) becomes (0.5, -0.5). The
// attribute locations must match the pointers set in Draw.
const char* const VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uHalfSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uHalfSize, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// One program serves both atlases. For glyphs the red channel becomes alpha, so the text colour
// comes entirely from the vertices.
const char* const FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGlyphs;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uGlyphs == 1) {
        texel = vec4(1.0, 1.0, 1.0, texel.r);  // the glyph atlas holds coverage only
    }
    fragColor = texel * vColor;
}
)";

// While ready and failed are both false, nothing has been tried yet. At most one of them becomes
// true, and it stays so until Release.
struct GlState {
    bool ready = false;
    bool failed = false;
    GLuint program = 0;
    GLint halfSize = -1;
    GLint texture = -1;
    GLint glyphs = -1;
    GLuint vao = 0;
    GLuint spriteTexture = 0;
    GLuint glyphTexture = 0;
    // The font revision last uploaded to glyphTexture.
    std::uint64_t glyphRevision = 0;
};

GlState g_gl;
// Each root's vertices and indices, in buffers of their own frame after frame.
Gl::StreamBuffers g_stream;
// Release leaves this set, because the overlay callbacks stay registered and can rebuild the GL
// objects.
bool g_installed = false;

// Leaves the new texture bound, and the callers rely on that to fill it right away. The linear
// minifying filter is required: GL's default expects mipmaps, and without them the texture would
// be incomplete. Clamping keeps the filter from blending in texels of the opposite edge.
GLuint MakeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool Prepare() {
    // A failed build is not tried again on each frame, which would also repeat the error message.
    if (g_gl.ready || g_gl.failed) {
        return g_gl.ready;
    }
    const Result<GLuint> program = Gl::LinkProgram(VERTEX, FRAGMENT);
    if (!program) {
        g_gl.failed = true;  // reported once; the game runs without a drawn UI
        Diagnostics::Error("The UI shader does not build: " + program.Error());
        return false;
    }
    g_gl.program = *program;
    g_gl.halfSize = glGetUniformLocation(g_gl.program, "uHalfSize");
    g_gl.texture = glGetUniformLocation(g_gl.program, "uTexture");
    g_gl.glyphs = glGetUniformLocation(g_gl.program, "uGlyphs");

    // The attributes point into each list's own buffer (`Draw`).
    glGenVertexArrays(1, &g_gl.vao);
    glBindVertexArray(g_gl.vao);
    // The enabled flags are stored in the vertex array object, so setting them once is enough.
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    glBindVertexArray(0);

    const UiImage& atlas = SpriteAtlas::Default().Image();
    g_gl.spriteTexture = MakeTexture();
    // The sprite atlas is uploaded just this once, unlike the glyph atlas, which is compared by
    // revision on each draw.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width, atlas.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, atlas.rgba.data());
    g_gl.glyphTexture = MakeTexture();
    g_gl.glyphRevision = 0;
    g_gl.ready = true;
    return true;
}

void UploadGlyphsIfChanged() {
    const Font& font = Font::Default();
    if (font.Revision() == g_gl.glyphRevision) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, g_gl.glyphTexture);
    // The glyph atlas has one byte per pixel, so its rows are read as tightly packed. The setting
    // is global to the context and goes back to 4, GL's default, for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::ATLAS_SIZE, Font::ATLAS_SIZE, 0, GL_RED,
                 GL_UNSIGNED_BYTE, font.AtlasPixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    g_gl.glyphRevision = font.Revision();
}

/// The state the UI changes, put back afterwards for the renderer's next frame.
struct SavedState {
    GLint program = 0;
    GLint vao = 0;
    GLboolean blend = GL_FALSE;
    GLboolean depthTest = GL_FALSE;
    GLboolean cullFace = GL_FALSE;
    GLboolean scissor = GL_FALSE;
    GLboolean depthMask = GL_TRUE;
    GLint blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0;

    // Reads the state on construction, so the object must be created before Draw makes its first
    // change. A new kind of state change in Draw needs a field here and a line in the destructor.
    SavedState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        blend = glIsEnabled(GL_BLEND);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        cullFace = glIsEnabled(GL_CULL_FACE);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
    }
    ~SavedState() {
        auto set = [](GLenum aCap, GLboolean aOn) { aOn ? glEnable(aCap) : glDisable(aCap); };
        set(GL_BLEND, blend);
        set(GL_DEPTH_TEST, depthTest);
        set(GL_CULL_FACE, cullFace);
        set(GL_SCISSOR_TEST, scissor);
        glDepthMask(depthMask);
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vao));
    }
    // A copy would restore the same state a second time when it is destroyed.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
};

}  // namespace

void UiGlRenderer::Install() {
    if (g_installed) {
        return;
    }
    g_installed = true;
    Graphics::SetOverlay({[](int aWidth, int aHeight) {
                              // Runs once per frame, ahead of the uploads of the roots that
                              // follow.
                              g_stream.NextFrame();
                              UiDrawList list;
                              // Roots are drawn in list order, so a later one covers an earlier
                              // one. The list is reused, which works because each root is drawn
                              // before the next one builds.
                              for (UiRoot* root : UiRoot::All()) {
                                  root->BuildDrawList(list);
                                  Draw(list, aWidth, aHeight);
                              }
                          },
                          [] { Release(); }});
}

void UiGlRenderer::Draw(const UiDrawList& aList, int aWidth, int aHeight) {
    // An empty size is turned away because the shader and the pixel scale below both divide by it.
    // Prepare comes last, so no GL objects are made until there is something to draw.
    if (aList.Commands().empty() || aList.size.x <= 0.0f || aList.size.y <= 0.0f || !Prepare()) {
        return;
    }
    SavedState saved;
    UploadGlyphsIfChanged();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Straight alpha in, and the destination's alpha kept meaningful for read-backs.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(g_gl.program);
    // Uniforms go to the program in use, so these calls must follow glUseProgram.
    glUniform2f(g_gl.halfSize, aList.size.x / 2.0f, aList.size.y / 2.0f);
    glUniform1i(g_gl.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g_gl.vao);
    // An attribute pointer records the buffer bound at the time of its call, so the vertices must
    // be uploaded before the pointers are set.
    g_stream.Upload(GL_ARRAY_BUFFER, aList.Vertices().data(),
                    aList.Vertices().size() * sizeof(UiVertex));
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    // The index buffer binding belongs to the bound vertex array, so this has to come after
    // glBindVertexArray.
    g_stream.Upload(GL_ELEMENT_ARRAY_BUFFER, aList.Indices().data(),
                    aList.Indices().size() * sizeof(std::uint32_t));
    // Pixels per root unit on each axis; an 800 × 600 list on a 1600 × 1200 target gives 2.
    const glm::vec2 toPixels = glm::vec2(aWidth, aHeight) / aList.size;
    for (const UiDrawCommand& command : aList.Commands()) {
        const bool glyphs = command.texture == UiTexture::Glyphs;
        glBindTexture(GL_TEXTURE_2D, glyphs ? g_gl.glyphTexture : g_gl.spriteTexture);
        glUniform1i(g_gl.glyphs, glyphs ? 1 : 0);
        if (command.clip.enabled) {
            // Adding half the size moves the origin from the centre to the bottom-left corner,
            // where glScissor counts from. With a width of 800 and a scale of 2, a left edge of
            // -100 becomes 300 units, or 600 pixels.
            const glm::vec2 low =
                (glm::vec2(command.clip.rect.left, command.clip.rect.bottom) + aList.size / 2.0f) *
                toPixels;
            const glm::vec2 high =
                (glm::vec2(command.clip.rect.right, command.clip.rect.top) + aList.size / 2.0f) *
                toPixels;
            const GLint x = static_cast<GLint>(std::floor(low.x));
            const GLint y = static_cast<GLint>(std::floor(low.y));
            glEnable(GL_SCISSOR_TEST);
            // The box grows outward to whole pixels: edges at 10.4 and 20.2 give x = 10 and a
            // width of 11. The floor of zero matters for inverted clips, since GL rejects a
            // negative size and would keep the previous box.
            glScissor(x, y, std::max(0, static_cast<GLint>(std::ceil(high.x)) - x),
                      std::max(0, static_cast<GLint>(std::ceil(high.y)) - y));
        } else {
            // An earlier command, or the renderer itself, may have left the scissor test on.
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes, so firstIndex 6 becomes 24. No base vertex is added, so indices
        // count from the start of the whole list's vertices.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.firstIndex) *
                                          sizeof(std::uint32_t)));
    }
}

void UiGlRenderer::Release() {
    // After a failed build there is nothing to delete here, but the reset below still clears
    // failed, so the next Draw tries again.
    if (g_gl.ready) {
        glDeleteProgram(g_gl.program);
        glDeleteVertexArrays(1, &g_gl.vao);
        glDeleteTextures(1, &g_gl.spriteTexture);
        glDeleteTextures(1, &g_gl.glyphTexture);
    }
    g_stream.Release();
    g_gl = {};
}

}  // namespace Platform
