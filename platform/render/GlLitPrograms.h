#pragma once

#include <GLES3/gl3.h>
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/base/Result.h"
#include "platform/render/Light.h"

namespace Platform::Gl {

/// The lit surface programs: one per combination of the shading steps a draw needs, so a
/// pixel runs only what its material and the scene use (a software rasteriser runs both
/// sides of every branch). Each program is compiled on first use; the camera's values
/// (eye, ambient, lights, rim, fog) reach a program once per camera, when it is bound.
class LitPrograms {
public:
    /// The steps a draw's pixels run.
    struct Features {
        bool texture = false;     // the material's main texture
        bool specular = false;    // a highlight (the material's smoothness above 0)
        bool sheen = false;       // the broad sheen beside it (specular and a material rim)
        bool reflection = false;  // the sky reflected (a live probe and a smooth material)
        bool fog = false;         // the camera's fog
        bool points = false;      // point lights
        int directional = 0;      // directional lights, 0 to `Light::MAX_DIRECTIONAL`

        static constexpr unsigned COUNT = 64 * (Light::MAX_DIRECTIONAL + 1);
        [[nodiscard]] unsigned Key() const;
        bool operator==(const Features&) const = default;
    };
    /// A camera's values shared by every lit draw it makes.
    struct Scene {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f};
        glm::vec3 sky{0.0f};
        glm::vec3 ground{0.0f};
        std::array<glm::vec3, Light::MAX_DIRECTIONAL> toLight{};  // unit, towards the light
        std::array<glm::vec3, Light::MAX_DIRECTIONAL> directionalColor{};
        int directionalCount = 0;
        std::array<glm::vec4, Light::MAX_POINT> pointPositionRange{};
        std::array<glm::vec3, Light::MAX_POINT> pointColor{};
        int pointCount = 0;
        float rim = 0.0f;
        float reflection = 0.0f;  // the probe's strength; 0 without one
        glm::vec3 fogColor{0.0f};
        glm::vec2 fog{0.0f};  // start, end; end 0 = no fog
        std::uint64_t serial = 0;  // a new value for each camera drawn
    };
    /// A material's values.
    struct Surface {
        float smoothness = 0.0f;
        float rim = 0.0f;
    };

    LitPrograms() = default;
    LitPrograms(const LitPrograms&) = delete;
    LitPrograms& operator=(const LitPrograms&) = delete;
    ~LitPrograms() { Release(); }

    /// The steps a material needs under `aScene`.
    [[nodiscard]] static Features For(const Scene& aScene, const Surface& aSurface,
                                      bool aTextured);
    /// Compiles the program of `aFeatures` (the failure carries the compiler's log).
    [[nodiscard]] static Result<GLuint> Link(const Features& aFeatures);

    /// Compiles the program most surfaces use, so a broken source fails at start.
    Result<void> Build();
    /// Binds the program of `aFeatures` with `aScene`'s and `aSurface`'s values; false
    /// (reported once) when it does not compile.
    bool Use(const Features& aFeatures, const Scene& aScene, const Surface& aSurface);
    void Release();

private:
    struct Variant {
        GLuint program = 0;
        bool failed = false;
        std::uint64_t serial = 0;  // of the scene whose values it holds
        GLint viewProjection, cameraPosition, skyColor, groundColor, toLight, directionalColor,
            pointCount, pointPositionRange, pointColor, rimColor, reflection, shininess,
            specular, sheen, materialRim, fogColor, fog;
    };
    void Locate(Variant& aVariant);
    static void Upload(const Variant& aVariant, const Scene& aScene);

    std::array<Variant, Features::COUNT> _variants{};
};

}  // namespace Platform::Gl
