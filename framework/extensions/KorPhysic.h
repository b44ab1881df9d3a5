#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Korvel::Extensions {

/// Plane physics helpers: they treat a body as moving in the x–y plane and leave its z
/// alone.
class KorPhysic {
public:
    /// Pushes the body away from `aPosition` with `aForce` scaled by 1 − distance / radius
    /// (a force over the next step). Nothing beyond the radius, nothing for a radius that
    /// is not positive, and nothing for a body exactly at the point, which gives no
    /// direction to push in.
    static void AddExplosionForce(Platform::Rigidbody& aBody, glm::vec2 aPosition, float aForce,
                                  float aRadius);

    /// How hard the body meets the collider: each component of the absolute relative
    /// velocity times both masses. A collider without a body counts as mass 1 at rest.
    [[nodiscard]] static glm::vec2 GetCollisionForce(const Platform::Rigidbody& aBody,
                                                     const Platform::Collider& aCollider);
};

}  // namespace Korvel::Extensions
