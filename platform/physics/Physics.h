#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "platform/scene/Layers.h"

namespace Platform {

class Collider;
class Rigidbody;

/// The nearest collider a ray met.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

/// Which colliders a ray may meet: those on the layers of `layerMask`, triggers only when
/// asked, and none of `ignoredBody` (a ray cast from inside a body passes out of it).
struct RaycastFilter {
    std::uint32_t layerMask = Layers::ALL;
    bool hitTriggers = true;
    const Rigidbody* ignoredBody = nullptr;
};

/// The simulation as a whole: gravity and scene queries. Bodies and colliders take part
/// while they are live (enabled, on an active object of a loaded scene); the world is
/// stepped in the frame loop's fixed step, after the fixed updates.
class Physics {
public:
    [[nodiscard]] static glm::vec3 DefaultGravity() { return {0.0f, -9.81f, 0.0f}; }
    [[nodiscard]] static glm::vec3 Gravity();
    static void Gravity(const glm::vec3& aGravity);
    /// Whether the fixed step moves the bodies (on at start). Off, the world holds
    /// still: the bodies keep their poses and nothing touches, while queries still answer.
    /// Turned on again, the simulation starts afresh from the bodies as they are: how
    /// long it held and what came and went meanwhile do not change what follows.
    [[nodiscard]] static bool AutoSimulation();
    static void AutoSimulation(bool aOn);

    /// Colliders (triggers included) on the layers of `aLayerMask` that touch or lie in
    /// the sphere, in the order they joined the simulation.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        const glm::vec3& aCenter, float aRadius, std::uint32_t aLayerMask = Layers::ALL);
    /// The same into `aFound` (cleared first), which the caller keeps between frames so
    /// that a query a frame allocates nothing.
    static void OverlapSphere(const glm::vec3& aCenter, float aRadius, std::uint32_t aLayerMask,
                              std::vector<Collider*>& aFound);
    /// Whether any collider on the layers of `aLayerMask` touches or lies in the sphere.
    [[nodiscard]] static bool CheckSphere(const glm::vec3& aCenter, float aRadius,
                                          std::uint32_t aLayerMask = Layers::ALL);
    /// The nearest collider (triggers included) on the layers of `aLayerMask` along the
    /// ray, within `aMaxDistance`; nothing for a zero direction.
    [[nodiscard]] static std::optional<RaycastHit> Raycast(
        const glm::vec3& aOrigin, const glm::vec3& aDirection,
        float aMaxDistance = std::numeric_limits<float>::infinity(),
        std::uint32_t aLayerMask = Layers::ALL);
    /// The nearest collider along the ray, within `aMaxDistance`, that `aFilter` lets meet it.
    [[nodiscard]] static std::optional<RaycastHit> Raycast(const glm::vec3& aOrigin,
                                                           const glm::vec3& aDirection,
                                                           float aMaxDistance,
                                                           const RaycastFilter& aFilter);
};

}  // namespace Platform
