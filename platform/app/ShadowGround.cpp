/*
 * Casts one downward ray and hands its point and normal to the shadow code.
 */
#include "platform/app/ShadowGround.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

bool FindShadowGround(const SceneObject& aCaster, const glm::vec3& aFrom, float aMaxDistance,
                      BlobShadow::GroundHit& aHit) {
    RaycastFilter filter;
    filter.hitTriggers = false;
    // Looked up through the parents, so a caster that is a child of a body still ignores that
    // body's shapes.
    filter.ignoredBody = aCaster.GetInParent<Rigidbody>();
    const auto hit = Physics::Raycast(aFrom, glm::vec3(0.0f, -1.0f, 0.0f), aMaxDistance, filter);
    if (!hit) {
        return false;
    }
    aHit = {hit->point, hit->normal};
    return true;
}

}  // namespace Platform
