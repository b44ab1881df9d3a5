/*
 * Works out an explosion push and a collision strength from x–y components only; neither function
 * keeps state, and only the push acts on the body, through AddForce.
 */
#include "framework/extensions/KorPhysic.h"

#include <cmath>

namespace Korvel::Extensions {

void KorPhysic::AddExplosionForce(Platform::Rigidbody& aBody, glm::vec2 aPosition, float aForce,
                                  float aRadius) {
    // The negated test also turns away a NaN radius before anything is divided by it.
    if (!(aRadius > 0.0f)) {
        return;
    }
    const glm::vec3 position = aBody.Position();
    const glm::vec2 away = glm::vec2(position) - aPosition;
    const float distance = glm::length(away);
    if (!(distance > 0.0f) || distance > aRadius) {
        return;
    }
    // With force 10, radius 4 and distance 1 the push is 10 * (1 - 0.25) = 7.5.
    const glm::vec2 push = away / distance * (aForce * (1.0f - distance / aRadius));
    aBody.AddForce({push.x, push.y, 0.0f});
}

glm::vec2 KorPhysic::GetCollisionForce(const Platform::Rigidbody& aBody,
                                       const Platform::Collider& aCollider) {
    float otherMass = 1.0f;
    glm::vec2 otherVelocity(0.0f);
    if (const Platform::Rigidbody* other = aCollider.AttachedRigidbody()) {
        otherMass = other->Mass();
        otherVelocity = glm::vec2(other->Velocity());
    }
    const glm::vec2 relative = glm::abs(glm::vec2(aBody.Velocity()) - otherVelocity);
    return relative * (aBody.Mass() * otherMass);
}

}  // namespace Korvel::Extensions
