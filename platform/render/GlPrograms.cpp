#include "platform/render/GlPrograms.h"

#include <string>
#include <vector>

namespace Platform::Gl {

namespace {

const char* const MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Exact for rotation and uniform scale, which is what the game's objects use.
    vNormal = mat3(model) * aNormal;
    vUv = aUv;
    vColor = aColor * iTint;
    gl_Position = uViewProjection * world;
}
)";

const char* const UNLIT_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform bool uUseTexture;
uniform sampler2D uTexture;
uniform bool uBlob;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if (uUseTexture) color *= texture(uTexture, vUv);
    if (uBlob) color.a *= 1.0 - smoothstep(0.15, 1.0, length(vUv * 2.0 - 1.0));
    fragColor = color;
}
)";

const char* const PARTICLE_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = iCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * iCenterSize.w;
    vCorner = aCorner * 2.0;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const PARTICLE_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float soft = 1.0 - smoothstep(0.4, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * soft);
}
)";

const char* const FULL_SCREEN_VERTEX = R"(#version 300 es
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The mesh vertex for named shaders: their fragment code reads `uv` as passes do.
const char* const SURFACE_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProjection;
out vec2 uv;
void main() {
    uv = aUv;
    gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// A full-screen triangle on the far plane (drawn after the opaque surfaces, so the depth
// test leaves only the empty pixels), with the world direction of each corner's view ray
// and its height on the screen.
const char* const SKY_VERTEX = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vRay;
out float vScreenY;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    vScreenY = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The horizon sits at a fixed height of the picture, whatever the camera's pitch, so a
// camera looking down on the track still has sky above it: a gradient from the horizon
// up to the zenith with a soft glow at the horizon, two ranges of far hills (shaped by
// the view's heading, sliding by with the eye's travel) fading into the haze, and a hazy
// valley below them. The picture is drawn in three bands of rows (`BAND`): above the
// highest ridge only the gradient shows, below the lowest only the hills and the valley,
// so only the middle band computes the ridges; each band's colour is exactly what the
// whole computation gives there.
const char* const SKY_FRAGMENT = R"(
precision highp float;
in vec3 vRay;
in float vScreenY;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uHills;
uniform float uTravel;  // the eye's x: the ranges slide by at different speeds
out vec4 fragColor;
const float HORIZON = 0.35;
float Ridge(float a, float seed) {
    return 0.035 * sin(a * 3.0 + seed) + 0.022 * sin(a * 7.0 + seed * 2.3) +
           0.012 * sin(a * 17.0 + seed * 4.1);
}
void main() {
    float up = vScreenY - HORIZON;
#if BAND != 2
    vec3 color = mix(uHorizon, uZenith, pow(clamp(up / (1.0 - HORIZON), 0.0, 1.0), 0.8));
    color += uHorizon * 0.12 * exp(-abs(up) * 30.0);
#endif
#if BAND == 1
    vec3 d = normalize(vRay);
    float a = atan(d.z, d.x) * 3.0;
    float farRidge = 0.09 + Ridge(a + uTravel * 0.01, 0.0);
    float nearRidge = 0.035 + Ridge(a + uTravel * 0.03, 2.7) * 0.7;
    float edge = 0.003;
    color = mix(color, mix(uHills, uHorizon, 0.5), smoothstep(farRidge + edge, farRidge - edge, up));
    color = mix(color, uHills, smoothstep(nearRidge + edge, nearRidge - edge, up));
#elif BAND == 2
    vec3 color = uHills;
#endif
#if BAND != 0
    color = mix(color, mix(uHills, uHorizon, 0.6), smoothstep(-0.02, -HORIZON, up));
#endif
    fragColor = vec4(color, 1.0);
}
)";

std::string SkySource(int aBand) {
    return "#version 300 es\n#define BAND " + std::to_string(aBand) + "\n" + SKY_FRAGMENT;
}

const char* const COPY_FRAGMENT = R"(void main() { fragColor = texture(_MainTex, uv); }
)";

Result<GLuint> Compile(GLenum aType, const std::string& aSource) {
    const GLuint shader = glCreateShader(aType);
    const char* text = aSource.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        return Failure{std::string(aType == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                       " shader does not compile: " + log.data()};
    }
    return shader;
}

}  // namespace

Result<GLuint> LinkProgram(const std::string& aVertex, const std::string& aFragment) {
    const Result<GLuint> compiledVertex = Compile(GL_VERTEX_SHADER, aVertex);
    if (!compiledVertex) {
        return compiledVertex;
    }
    const GLuint vertex = *compiledVertex;
    const Result<GLuint> compiledFragment = Compile(GL_FRAGMENT_SHADER, aFragment);
    if (!compiledFragment) {
        glDeleteShader(vertex);
        return compiledFragment;
    }
    const GLuint fragment = *compiledFragment;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        return Failure{std::string("program does not link: ") + log.data()};
    }
    return program;
}

const std::string& FullScreenVertexSource() {
    static const std::string source = FULL_SCREEN_VERTEX;
    return source;
}

const std::string& MeshVertexSource() {
    static const std::string source = MESH_VERTEX;
    return source;
}

const std::string& SurfaceVertexSource() {
    static const std::string source = SURFACE_VERTEX;
    return source;
}

std::string CompletePassSource(const std::string& aSource) {
    if (aSource.rfind("#version", 0) == 0) {
        return aSource;
    }
    return "#version 300 es\nprecision highp float;\nin vec2 uv;\nout vec4 fragColor;\n"
           "uniform sampler2D _MainTex;\n#line 1\n" +
           aSource;
}

Result<void> Programs::Build() {
    const struct {
        GLuint* program;
        std::string vertex;
        std::string fragment;
    } all[] = {
        {&unlit, MESH_VERTEX, UNLIT_FRAGMENT},
        {&particles, PARTICLE_VERTEX, PARTICLE_FRAGMENT},
        {&copy, FULL_SCREEN_VERTEX, CompletePassSource(COPY_FRAGMENT)},
        {&sky[0], SKY_VERTEX, SkySource(0)},
        {&sky[1], SKY_VERTEX, SkySource(1)},
        {&sky[2], SKY_VERTEX, SkySource(2)},
    };
    for (const auto& each : all) {
        Result<GLuint> linked = LinkProgram(each.vertex, each.fragment);
        if (!linked) {
            Release();
            return Failure{linked.Error()};
        }
        *each.program = *linked;
    }
    return {};
}

void Programs::Release() {
    for (GLuint* program : {&unlit, &particles, &copy, &sky[0], &sky[1], &sky[2]}) {
        if (*program != 0) {
            glDeleteProgram(*program);
            *program = 0;
        }
    }
}

}  // namespace Platform::Gl
