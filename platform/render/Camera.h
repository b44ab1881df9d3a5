#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/geometry/Ray.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T>
class TypeBuilder;

/// A perspective camera at its object's transform, looking along the transform's
/// forward (+z) with its up (+y); +x appears on the right of the picture.
///
/// Camera space follows GL: x right, y up, looking along −z. The default world-to-camera
/// matrix is therefore scale(1, 1, −1) × the inverse of the camera's position and
/// rotation: the z flip turns the world's "forward is +z" into GL's "forward is −z"
/// without mirroring x, and the projection is the usual right-handed GL perspective.
///
/// Viewport points run 0..1 from the bottom-left; screen points are pixels of the drawing
/// surface with the origin bottom-left; the z of both is the distance in front of the
/// camera along its forward.
class Camera final : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Layers drawn (a mask of layer bits).
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;

    /// Instead of a flat background: a sky from the horizon colour (the background colour
    /// unless set) to a deeper zenith, far hill ranges, and lit surfaces fading into the
    /// horizon colour between the fog distances (from the eye).
    struct Sky {
        bool enabled = false;
        std::optional<glm::vec4> horizon;
        float fogStart = 30.0f;
        float fogEnd = 140.0f;
        [[nodiscard]] glm::vec3 Horizon(const glm::vec4& aBackground) const {
            return glm::vec3(horizon.value_or(aBackground));
        }
    };
    Sky sky;

    [[nodiscard]] glm::vec4 BackgroundColor() const { return _backgroundColor; }
    void BackgroundColor(const glm::vec4& aColor) { _backgroundColor = aColor; }

    /// The enabled camera on an object tagged "MainCamera"; failing that, the first live
    /// camera (a scene with one camera need not tag it). Null when there is none.
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] glm::mat4 WorldToCameraMatrix() const;
    /// Replaces the matrix derived from the transform (camera shake) until reset.
    void WorldToCameraMatrix(const glm::mat4& aMatrix) { _worldToCameraOverride = aMatrix; }
    void ResetWorldToCameraMatrix() { _worldToCameraOverride.reset(); }
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;

    [[nodiscard]] glm::vec3 WorldToViewportPoint(const glm::vec3& aWorld) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(const glm::vec3& aViewport) const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& aWorld) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& aScreen) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(const glm::vec3& aViewport) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(const glm::vec3& aScreen) const;
    /// The ray from the near plane through a screen point (its z is ignored).
    [[nodiscard]] Ray ScreenPointToRay(const glm::vec3& aScreen) const;
    [[nodiscard]] Ray ViewportPointToRay(const glm::vec3& aViewport) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    static void Describe(TypeBuilder<Camera>& aType);

private:
    glm::vec4 _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::optional<glm::mat4> _worldToCameraOverride;
};

}  // namespace Platform
