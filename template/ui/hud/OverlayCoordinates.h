#pragma once

#include <glm/glm.hpp>

namespace Platform {
class Camera;
class UiRoot;
}  // namespace Platform

namespace Tovrik {

/// World to overlay coordinates, shared by the overlays that follow world points (health
/// bars, flying coins and labels): v = the camera's viewport point of `aWorldPosition`;
/// with H the root's active height, W' = ceil(H / screen height × screen width) and
/// H' = ceil(H): (v.x × W' − W'/2, v.y × H' − H'/2, 0). Without a camera, a root or a
/// screen the point is the overlay's centre.
[[nodiscard]] glm::vec3 ConvertToUICoordinates(const Platform::Camera* aCamera,
                                               const Platform::UiRoot* aRoot,
                                               const glm::vec3& aWorldPosition);

}  // namespace Tovrik
