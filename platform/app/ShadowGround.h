#pragma once

#include <glm/glm.hpp>

#include "platform/render/Light.h"

namespace Platform {

/// The ground a blob shadow falls on: the nearest solid collider straight below `aFrom`
/// within `aMaxDistance`. Triggers and the shapes of the caster's own body (the ball's
/// sphere, which the ray starts inside) are passed through. The runtime installs it as
/// the shadows' ground probe.
bool FindShadowGround(const SceneObject& aCaster, const glm::vec3& aFrom, float aMaxDistance,
                      BlobShadow::GroundHit& aHit);

}  // namespace Platform
