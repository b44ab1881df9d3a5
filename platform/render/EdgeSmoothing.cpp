/*
 * Runs a full-screen shader pass that detects edges by their luma contrast and blends along them.
 * `Init` links the program, looks up its uniforms and creates the vertex array; it must succeed
 * before `Draw`, which reads the source texture and writes to whatever framebuffer is bound.
 * `Release` frees the GL objects, so it needs the context they were made in.
 */
#include "platform/render/EdgeSmoothing.h"

#include "platform/render/GlPrograms.h"

namespace Platform::Gl {

namespace {

// The four diagonal neighbours give the edge's direction; two taps along it and two farther out are averaged, the far ones only when
// their mix stays within the neighbourhood's luma range (else the edge was short).
const char* const SMOOTHING_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 uv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
const vec3 LUMA = vec3(0.299, 0.587, 0.114);
const float EDGE_MIN = 1.0 / 24.0;
const float EDGE_SHARE = 1.0 / 8.0;
const float REDUCE_SHARE = 1.0 / 8.0;
const float REDUCE_MIN = 1.0 / 128.0;
const float SPAN_MAX = 8.0;
void main() {
    vec4 centre = texture(uSource, uv);
    float lumaNW = dot(texture(uSource, uv + vec2(-1.0, 1.0) * uTexel).rgb, LUMA);
    float lumaNE = dot(texture(uSource, uv + vec2(1.0, 1.0) * uTexel).rgb, LUMA);
    float lumaSW = dot(texture(uSource, uv + vec2(-1.0, -1.0) * uTexel).rgb, LUMA);
    float lumaSE = dot(texture(uSource, uv + vec2(1.0, -1.0) * uTexel).rgb, LUMA);
    float lumaM = dot(centre.rgb, LUMA);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(EDGE_MIN, lumaMax * EDGE_SHARE)) {
        fragColor = centre;
        return;
    }
    // The gradient (right − left, top − bottom) turned a quarter: along the edge.
    vec2 direction = vec2((lumaNW + lumaNE) - (lumaSW + lumaSE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * REDUCE_SHARE, REDUCE_MIN);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, -SPAN_MAX, SPAN_MAX) * uTexel;
    vec3 near = 0.5 * (texture(uSource, uv - direction * (1.0 / 6.0)).rgb +
                       texture(uSource, uv + direction * (1.0 / 6.0)).rgb);
    vec3 wide = 0.5 * near + 0.25 * (texture(uSource, uv - direction * 0.5).rgb +
                                     texture(uSource, uv + direction * 0.5).rgb);
    float lumaWide = dot(wide, LUMA);
    fragColor = vec4(lumaWide < lumaMin || lumaWide > lumaMax ? near : wide, centre.a);
}
)";

}  // namespace

Result<void> EdgeSmoothing::Init() {
    // The shader copies a pixel when its neighbourhood's luma spread is below the larger of 1/24
    // and an eighth of the brightest luma: at a maximum of 0.8 the limit is 0.1, so a spread of
    // 0.08 stays untouched.
    Result<GLuint> linked = LinkProgram(FullScreenVertexSource(), SMOOTHING_FRAGMENT);
    if (!linked) {
        return Failure{"edge smoothing: " + linked.Error()};
    }
    _program = *linked;
    _source = glGetUniformLocation(_program, "uSource");
    _texel = glGetUniformLocation(_program, "uTexel");
    glGenVertexArrays(1, &_vao);
    return {};
}

void EdgeSmoothing::Release() {
    // A zero program means there is nothing to free, so repeated calls do nothing.
    if (_program != 0) {
        glDeleteProgram(_program);
        glDeleteVertexArrays(1, &_vao);
        _program = _vao = 0;
    }
}

void EdgeSmoothing::Draw(GLuint aSource, int aWidth, int aHeight) {
    glViewport(0, 0, aWidth, aHeight);
    glDisable(GL_DEPTH_TEST);
    // Blending would mix the result with the target's old content instead of replacing it.
    glDisable(GL_BLEND);
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, aSource);
    glUniform1i(_source, 0);
    // One texel in texture coordinates, 1/1280 across for a width of 1280; both sizes must be
    // above zero.
    glUniform2f(_texel, 1.0f / static_cast<float>(aWidth), 1.0f / static_cast<float>(aHeight));
    glBindVertexArray(_vao);
    // Three vertices without attribute arrays: the vertex shader makes the covering triangle
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth test is switched back on for later drawing, while blending stays off.
    glEnable(GL_DEPTH_TEST);
}

}  // namespace Platform::Gl
