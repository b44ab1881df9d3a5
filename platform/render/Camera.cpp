/*
 * Derives the view and projection matrices from a camera's transform and lens values, and converts
 * points between world, viewport and screen space. World points pass through both matrices to the
 * viewport, and the surface's pixel size then scales them to the screen; the way back undoes these
 * steps in reverse order. Rays join two such unprojected points. Matrices are worked out anew on
 * every call, so changed fields take effect at once. Enabling puts a camera on the live list that
 * `Main` searches.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/LiveList.h"
#include "platform/render/Surface.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

Camera* Camera::Main() {
    const auto& cameras = LiveList<Camera>::All();
    for (Camera* camera : cameras) {
        if (camera->Object().CompareTag(MAIN_CAMERA_TAG)) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::PixelWidth() const {
    return Surface::Width();
}

int Camera::PixelHeight() const {
    return Surface::Height();
}

float Camera::Aspect() const {
    // Both sizes count as at least one pixel, so an empty surface gives a finite ratio.
    return static_cast<float>(std::max(PixelWidth(), 1)) /
           static_cast<float>(std::max(PixelHeight(), 1));
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    if (_worldToCameraOverride) {
        return *_worldToCameraOverride;
    }
    // Only position and rotation enter the matrix; the transform's scale is left out.
    const Platform::Transform& transform = Transform();
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), transform.Position()) *
                                glm::mat4_cast(transform.Rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Keeps the depth range valid for the division by far − near: a near plane of 0 becomes
    // 0.0001, and far stays beyond near even when both are set equal.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), Aspect(),
                            nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& aWorld) const {
    const glm::vec4 eye = WorldToCameraMatrix() * glm::vec4(aWorld, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    // A point on the camera plane has no projection; keep the numbers finite.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& aViewport) const {
    const glm::mat4 projection = ProjectionMatrix();
    // Eye-space point at distance z in front: x_ndc = P00 · x / z, y_ndc = P11 · y / z.
    const float distance = aViewport.z;
    // With z = 10, x = 0.75 and P00 = 2 this gives eye x = 0.5 · 10 / 2 = 2.5.
    const glm::vec4 eye((aViewport.x * 2.0f - 1.0f) * distance / projection[0][0],
                        (aViewport.y * 2.0f - 1.0f) * distance / projection[1][1], -distance, 1.0f);
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * eye);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& aViewport) const {
    return {aViewport.x * static_cast<float>(PixelWidth()),
            aViewport.y * static_cast<float>(PixelHeight()), aViewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& aScreen) const {
    return {aScreen.x / static_cast<float>(std::max(PixelWidth(), 1)),
            aScreen.y / static_cast<float>(std::max(PixelHeight(), 1)), aScreen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& aWorld) const {
    return ViewportToScreenPoint(WorldToViewportPoint(aWorld));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& aScreen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(aScreen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& aViewport) const {
    // Two depths on one line of sight give the direction, so the z passed in has no influence.
    const glm::vec3 nearPoint = ViewportToWorldPoint({aViewport.x, aViewport.y, nearClipPlane});
    const glm::vec3 farPoint = ViewportToWorldPoint({aViewport.x, aViewport.y, nearClipPlane + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& aScreen) const {
    return ViewportPointToRay(ScreenToViewportPoint(aScreen));
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(this);
}

Camera::~Camera() {
    // Also covers destruction without a preceding `OnDisable`, which would leave a dangling
    // pointer for `Main`.
    LiveList<Camera>::Remove(this);
}

}  // namespace Platform
